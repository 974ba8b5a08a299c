/*
 * Adds a focus mark and a key press signal to a QLabel; other keys, and Space or Enter with a
 * modifier such as Ctrl, go on to QLabel.
 */
#include "platform/widgets/PictureButton.h"

#include <QKeyEvent>
#include <QPainter>

#include "platform/widgets/FocusMark.h"

namespace lumivane {

PictureButton::PictureButton(QWidget* parent) : QLabel(parent) { setFocusPolicy(Qt::TabFocus); }

void PictureButton::paintEvent(QPaintEvent* event) {
    // The label paints first, or its picture would cover the mark.
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    // Inside the raised edge, around the symbol.
    paintFocusMark(painter, rect().adjusted(2, 2, -2, -2));
}

void PictureButton::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        emit keyPressed();
        return;
    }
    QLabel::keyPressEvent(event);
}

}  // namespace lumivane
