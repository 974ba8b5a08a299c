#pragma once
#include <QLabel>

#include "picture/TextLabels.h"

namespace lumivane {

// One text item's label over the picture: transparent, sized to its
// caption, "&" shown as it is, the caption drawn as the export will print
// it, with the program's own pointer over it. A press selects it; moving
// with a button held drags it (the picture draws its outline), and a release
// short of the drag distance is reported as a drop on itself; it takes drops
// of any text label. A label with a caption is reached by Tab, shows the
// focus mark then and is the one the arrow keys nudge; it passes those keys
// on to the picture.
class TextLabel : public QLabel {
    Q_OBJECT
public:
    TextLabel(int index, QWidget* parent);

    int index() const { return index_; }
    void apply(const TextLabelLook& look);
    // Stands the label at a text position in picture pixels, which are the
    // screen's own: at (x, y) ÷ the picture's pixel ratio, in logical pixels.
    void placeAt(int x, int y);
    void setPixelRatio(double ratio) { ratio_ = ratio; }
    // An empty caption; place, font and colour stay.
    void clearCaption();

    // What a drag carries: the dragged label's index.
    static const QString& dragFormat();

signals:
    void pressed(int index, QPointF at);
    void droppedOn(int targetIndex, QPointF at);
    // A dragged label is over this one at `at`, pixels of this label.
    void draggedOver(QPointF at);
    // The drag this label started has ended, dropped or not.
    void dragEnded();
    // The keyboard came to the label.
    void focused(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showCaption(const QString& caption);
    void startDrag();

    int index_;
    double ratio_ = 1;
    QPoint pressAt_;
    bool armed_ = false;
};

}  // namespace lumivane
