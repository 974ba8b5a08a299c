/*
 * Turns presses, drags, drops and arrow keys into new positions for the selected text item. A
 * press stores the selection in the working values and the grip in twips; the outline and both
 * drop handlers read them back, so a press has to come first. Nudges and drops end in
 * moveSelectedLabel, which writes the design's item and places its label together, so the two stay
 * in step.
 */
#include "picture/ui/LabelDragging.h"

#include "model/TwipScale.h"
#include "picture/ui/PictureDisplay.h"
#include "picture/ui/TextLabel.h"

namespace lumivane {
namespace {

NudgeKey nudgeKeyOf(int key) {
    switch (key) {
        case Qt::Key_Left: return NudgeKey::Left;
        case Qt::Key_Right: return NudgeKey::Right;
        case Qt::Key_Up: return NudgeKey::Up;
        case Qt::Key_Down: return NudgeKey::Down;
        default: return NudgeKey::Other;
    }
}

}  // namespace

void LabelDragging::nudge(int key, Qt::KeyboardModifiers modifiers) {
    const std::int16_t selected = state_.working.selectedTextItem;
    // The selection is shared state and may lie outside the array; then no text is selected and
    // the key does nothing.
    if (selected < 0 || selected >= textItemCount) return;
    const TextItem& item = state_.design.textItems[static_cast<std::size_t>(selected)];
    const KeyModifiers held{modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::ControlModifier),
                            modifiers.testFlag(Qt::AltModifier)};
    if (const auto moved = nudged({item.x, item.y}, nudgeKeyOf(key), held)) moveSelectedLabel(moved->x, moved->y);
}

void LabelDragging::select(int index) { state_.working.selectedTextItem = static_cast<std::int16_t>(index); }

void LabelDragging::labelPressed(int index, QPointF at) {
    state_.working.selectedTextItem = static_cast<std::int16_t>(index);
    const TwipScale scale = TwipScale::of(state_.working);
    gripXTwips_ = at.x() * scale.perPixelX();
    gripYTwips_ = at.y() * scale.perPixelY();
    // The picture window listens for arrow keys on the display, so the focus goes there for nudges
    // that follow the press.
    display_.setFocus();
}

void LabelDragging::dragOutlineAt(QPointF at) {
    const std::int16_t selected = state_.working.selectedTextItem;
    if (selected < 0 || selected >= textItemCount) return;
    const TwipScale scale = TwipScale::of(state_.working);
    // The same scale that labelPressed multiplied by is divided out again: at 15 twips to the
    // pixel, a press 10 pixels in is stored as 150 and comes back as 10. With the pointer at x 200
    // the outline then starts at 190.
    const QPointF grip(gripXTwips_ / scale.perPixelX(), gripYTwips_ / scale.perPixelY());
    display_.showDragOutline(QRect((at - grip).toPoint(), labels_[static_cast<std::size_t>(selected)]->size()));
}

// The grip and drop points are measured in logical pixels; positions are
// picture pixels, so both are taken up by the picture's pixel ratio.
LabelGrip LabelDragging::pictureGrip() const {
    const TwipScale scale = TwipScale::of(state_.working);
    const double ratio = display_.pixelRatio();
    // At ratio 1.5 and 15 twips to the pixel, a grip of 150 twips goes out as 225, which is 15
    // picture pixels.
    return {gripXTwips_ * ratio, gripYTwips_ * ratio, scale.perPixelX(), scale.perPixelY()};
}

// The target is used as an index without a range check, so callers must pass the index of an
// existing label.
void LabelDragging::droppedOnLabel(int target, QPointF at) {
    const TwipScale scale = TwipScale::of(state_.working);
    const double ratio = display_.pixelRatio();
    // The label stands at its item's position, which on a scaled screen is
    // finer than the logical pixel the label is placed at.
    const TextItem& onto = state_.design.textItems[static_cast<std::size_t>(target)];
    const LabelPosition p = dropOnLabel({onto.x, onto.y}, at.x() * scale.perPixelX() * ratio,
                                        at.y() * scale.perPixelY() * ratio, pictureGrip());
    display_.hideDragOutline();
    moveSelectedLabel(p.x, p.y);
}

void LabelDragging::droppedOnPicture(QPointF at) {
    const double ratio = display_.pixelRatio();
    // Here the drop point goes in as picture pixels, while droppedOnLabel passes its point in
    // twips; the grip is the same for both.
    const LabelPosition p = dropOnPicture(at.x() * ratio, at.y() * ratio, pictureGrip());
    display_.hideDragOutline();
    moveSelectedLabel(p.x, p.y);
}

void LabelDragging::moveSelectedLabel(std::int16_t x, std::int16_t y) {
    const std::int16_t selected = state_.working.selectedTextItem;
    if (selected < 0 || selected >= textItemCount) return;
    TextItem& item = state_.design.textItems[static_cast<std::size_t>(selected)];
    item.x = x;
    item.y = y;
    labels_[static_cast<std::size_t>(selected)]->placeAt(x, y);
}

}  // namespace lumivane
