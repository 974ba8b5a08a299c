#pragma once
#include <QPointF>
#include <array>
#include <cstdint>

#include "model/AppState.h"
#include "picture/LabelMoves.h"

namespace lumivane {

class PictureDisplay;
class TextLabel;

// The picture window's labels as the user moves them: a press selects one,
// a drag shows its outline over the picture and drops it on the picture or
// on a label, and the arrow keys nudge the selected one. Each move goes to
// the selected item's position and stands its label there.
class LabelDragging {
public:
    LabelDragging(AppState& state, PictureDisplay& display, const std::array<TextLabel*, textItemCount>& labels)
        : state_(state), display_(display), labels_(labels) {}

    // An arrow key (with its modifiers) on the picture.
    void nudge(int key, Qt::KeyboardModifiers modifiers);
    // Label `index` took the keyboard: the arrows move it from now on.
    void select(int index);
    // Label `index` was pressed at `at`, logical pixels inside it.
    void labelPressed(int index, QPointF at);
    // The dragged label's outline, held where the label was pressed, with
    // the pointer at `at` in the display.
    void dragOutlineAt(QPointF at);
    // The dragged label dropped on label `target` at `at`, logical pixels inside it.
    void droppedOnLabel(int target, QPointF at);
    // The dragged label dropped on the picture at `at`, logical pixels of the display.
    void droppedOnPicture(QPointF at);

private:
    LabelGrip pictureGrip() const;
    void moveSelectedLabel(std::int16_t x, std::int16_t y);

    AppState& state_;
    PictureDisplay& display_;
    const std::array<TextLabel*, textItemCount>& labels_;
    // Where in the pressed label the pointer went down, twips.
    double gripXTwips_ = 0;
    double gripYTwips_ = 0;
};

}  // namespace lumivane
