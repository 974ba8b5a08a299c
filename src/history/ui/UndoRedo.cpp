#include "history/ui/UndoRedo.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTextEdit>
#include <QTimer>

#include "designfiles/ui/DesignFiles.h"
#include "history/HistoryKeys.h"
#include "platform/widgets/KeyShortcut.h"

namespace lumivane {
namespace {

// An editable text field: its keys are its own.
bool isTextField(const QObject* object) {
    if (auto* line = qobject_cast<const QLineEdit*>(object)) return !line->isReadOnly();
    if (auto* text = qobject_cast<const QTextEdit*>(object)) return !text->isReadOnly();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(object)) return !plain->isReadOnly();
    if (auto* spin = qobject_cast<const QAbstractSpinBox*>(object)) return !spin->isReadOnly();
    return false;
}

// The text field that has the keyboard, if any.
QWidget* focusedTextField() {
    QWidget* focus = QApplication::focusWidget();
    return isTextField(focus) ? focus : nullptr;
}

// A key that goes to a text field, or that one passes on to its window.
bool typedInTextField(QObject* receiver) {
    if (!receiver->isWidgetType()) return true;  // the window hears of it before its widget
    const QWidget* widget = static_cast<QWidget*>(receiver);
    return isTextField(widget) || isTextField(widget->window()->focusWidget());
}

// Hands Undo or Redo to the field; false when it is no field that keeps its own.
bool fieldStep(QWidget* field, bool undo) {
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(field)) field = spin->findChild<QLineEdit*>();
    if (auto* line = qobject_cast<QLineEdit*>(field)) {
        undo ? line->undo() : line->redo();
    } else if (auto* text = qobject_cast<QTextEdit*>(field)) {
        undo ? text->undo() : text->redo();
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(field)) {
        undo ? plain->undo() : plain->redo();
    } else {
        return false;
    }
    return true;
}

QShortcut* everywhere(const char* keys, QWidget& owner) {
    QShortcut* shortcut = keyShortcut(keys, &owner);
    shortcut->setContext(Qt::ApplicationShortcut);
    return shortcut;
}

}  // namespace

UndoRedo::UndoRedo(AppState& state, DesignFiles& files, QWidget& keysOwner)
    : state_(state), files_(files), settled_(state.design) {
    connect(everywhere(kUndoKeys, keysOwner), &QShortcut::activated, this, [this] {
        if (QWidget* field = focusedTextField(); !field || !fieldStep(field, true)) undo();
    });
    for (const char* keys : kRedoKeys) {
        connect(everywhere(keys, keysOwner), &QShortcut::activated, this, [this] {
            if (QWidget* field = focusedTextField(); !field || !fieldStep(field, false)) redo();
        });
    }
    qApp->installEventFilter(this);
}

UndoRedo::~UndoRedo() { qApp->removeEventFilter(this); }

void UndoRedo::start() {
    settled_ = state_.design;
    started_ = true;
}

void UndoRedo::settle() {
    if (!started_ || applying_) return;
    if (history_.record(settled_, state_.design)) settled_ = state_.design;
}

void UndoRedo::undo() {
    settle();
    if (const auto earlier = history_.undo(state_.design)) showDesign(*earlier);
}

void UndoRedo::redo() {
    settle();
    if (const auto later = history_.redo(state_.design)) showDesign(*later);
}

void UndoRedo::showDesign(const Design& design) {
    applying_ = true;
    files_.restoreDesign(design);
    applying_ = false;
    // The windows may have brought a value into range on the way: what they
    // show is where the next change starts.
    settled_ = state_.design;
}

void UndoRedo::settleSoon() { QTimer::singleShot(0, this, [this] { settle(); }); }

// A gesture's start closes whatever changed before it; its end, once the
// event has done its work, closes what it changed.
bool UndoRedo::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::Drop:
            settle();
            if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick) settleSoon();
            break;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton) settleSoon();
            break;
        case QEvent::KeyPress:
            if (!typedInTextField(watched)) {
                settle();
                settleSoon();
            }
            break;
        default: break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace lumivane
