#pragma once
class QPainter;
class QWidget;

namespace lumivane {

// Fills a borderless tool window with its face colour and draws the raised
// one-pixel frame that a dialog frame would give it: light at the top and
// left, shadow at the bottom and right.
void paintRaisedFrame(QPainter& painter, const QWidget& window);

}  // namespace lumivane
