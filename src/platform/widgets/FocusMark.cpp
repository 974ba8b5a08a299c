#include "platform/widgets/FocusMark.h"

#include <QPainter>
#include <QWidget>

namespace lumivane {

// Dot by dot, each a logical pixel: on a scaled screen the dots grow with
// everything else and stay as plain to see, with no pen rounding between them.
void paintFocusMark(QPainter& painter, const QRect& area) {
    if (area.width() < 2 || area.height() < 2) return;
    const auto dot = [&painter, &area](int x, int y) {
        const bool black = ((x - area.left()) + (y - area.top())) % 2 == 0;
        painter.fillRect(QRect(x, y, 1, 1), black ? Qt::black : Qt::white);
    };
    for (int x = area.left(); x <= area.right(); ++x) {
        dot(x, area.top());
        dot(x, area.bottom());
    }
    for (int y = area.top() + 1; y < area.bottom(); ++y) {
        dot(area.left(), y);
        dot(area.right(), y);
    }
}

namespace {
constexpr const char* kKeyboardActivation = "lumivaneKeyboardActivation";
}  // namespace

void noteKeyboardActivation(QWidget& window) { window.setProperty(kKeyboardActivation, true); }

bool takeKeyboardActivation(QWidget& window) {
    const bool byKeyboard = window.property(kKeyboardActivation).toBool();
    window.setProperty(kKeyboardActivation, QVariant());
    return byKeyboard;
}

}  // namespace lumivane
