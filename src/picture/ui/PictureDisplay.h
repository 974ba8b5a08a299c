#pragma once
#include <functional>

#include "model/TwipScale.h"
#include "platform/widgets/PictureBox.h"

namespace lumivane {

// The picture window's display surface: a borderless picture box that
// takes drops of text labels everywhere but where `refuses` says.
class PictureDisplay : public PictureBox {
    Q_OBJECT
public:
    explicit PictureDisplay(QWidget* parent);

    // Points (pixels of the display) where a label may not be dropped.
    void setDropRefusal(std::function<bool(QPoint)> refuses) { refuses_ = std::move(refuses); }
    // The dotted outline of a dragged label, drawn over the picture, not into it.
    void showDragOutline(const QRect& outline);
    void hideDragOutline();
    // While held, paints leave the screen as it was: a rebuild in progress
    // shows the last picture rather than the cleared one.
    void holdPainting(bool hold);
    // Shows the pixels of the picture in `pixels` on the screen again, and
    // nothing else of it: a change to a few strips repaints those alone.
    void showPixels(const PixelRect& pixels);

signals:
    void labelDropped(QPointF at);
    // A dragged label is over the picture at `at`.
    void draggedOver(QPointF at);

protected:
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    // Over the user's picture the mark shows only when the keyboard brought
    // the focus (Tab, the window keys); a click leaves the picture clean.
    bool focusMarked() const override;

private:
    bool takes(const QDropEvent& event) const;

    std::function<bool(QPoint)> refuses_;
    QRect outline_;
    bool held_ = false;
    bool keyboardFocus_ = false;
};

}  // namespace lumivane
