/*
 * Gives widgets that draw themselves an interface for screen readers. The role and whether the
 * control can be pressed are kept as dynamic properties on the widget, where a factory registered
 * with QAccessible finds them when Qt asks for the widget's interface. The resulting DrawnControl
 * adds the checked state and a press action to what QAccessibleWidget offers, and turns a press
 * into Space key events.
 */
#include "platform/widgets/AccessibleControl.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace lumivane {
namespace {

constexpr const char* kRoleProperty = "lumivaneAccessibleRole";
constexpr const char* kPressProperty = "lumivaneAccessiblePress";

class DrawnControl : public QAccessibleWidget {
public:
    DrawnControl(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    // A button that keeps a state says whether it is on.
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget()); button && button->isCheckable()) {
            s.checkable = true;
            s.checked = button->isChecked();
        }
        return s;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        // Read afresh on each call, so a control disabled later no longer lists the press.
        if (widget()->property(kPressProperty).toBool() && widget()->isEnabled()) names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& action) override {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // Posted: the screen reader's call returns before the command runs,
        // which may open a window of its own.
        QCoreApplication::postEvent(widget(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")));
        // Queued after the press, as a Qt button clicks only when Space is released. The event
        // queue owns both events and deletes them.
        QCoreApplication::postEvent(widget(), new QKeyEvent(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")));
    }

    QStringList keyBindingsForAction(const QString& action) const override {
        if (action == pressAction()) return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(action);
    }
};

QAccessibleInterface* drawnControlFactory(const QString&, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    const QVariant role = object->property(kRoleProperty);
    // Widgets without the role property are declined, which leaves them to Qt's other factories.
    if (!role.isValid()) return nullptr;
    return new DrawnControl(static_cast<QWidget*>(object), static_cast<QAccessible::Role>(role.toInt()));
}

}  // namespace

void makeAccessible(QWidget& control, QAccessible::Role role, const QString& name, bool pressable) {
    static const bool installed = [] {
        QAccessible::installFactory(drawnControlFactory);
        return true;
    }();
    (void)installed;
    // An interface already made keeps the role it was constructed with.
    control.setProperty(kRoleProperty, static_cast<int>(role));
    control.setProperty(kPressProperty, pressable);
    control.setAccessibleName(name);
}

}  // namespace lumivane
