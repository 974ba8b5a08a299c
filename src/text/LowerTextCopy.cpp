#include "text/LowerTextCopy.h"

#include "model/Numeric.h"

namespace lumivane {
namespace {

constexpr int kPairCount = textItemCount / 2;

bool isPair(int pair) { return pair >= 0 && pair < kPairCount; }

TextItem& itemAt(Design& design, int index) { return design.textItems[static_cast<std::size_t>(index)]; }

// Every field of `item` but the colour, which stays `keep`'s: a copy never
// recolours the lower text.
TextItem withColorOf(TextItem item, const TextItem& keep) {
    item.color = keep.color;
    return item;
}

}  // namespace

bool copyUpperToLower(Design& design, std::optional<TextItem>& undo, int pair, int gap,
                      LowerTextPlacement placement) {
    if (!isPair(pair)) return false;
    const TextItem& upper = itemAt(design, 2 * pair);
    TextItem& lower = itemAt(design, 2 * pair + 1);
    undo = lower;
    lower = withColorOf(upper, lower);
    const long long step = placement == LowerTextPlacement::Highlight ? -gap : gap;
    // An upper item at the edge of the 16-bit range keeps the lower one in it.
    lower.x = clampToInt16(upper.x + step);
    lower.y = clampToInt16(upper.y + step);
    return true;
}

bool undoLowerText(Design& design, const std::optional<TextItem>& undo, int pair) {
    if (!undo || !isPair(pair)) return false;
    TextItem& lower = itemAt(design, 2 * pair + 1);
    lower = withColorOf(*undo, lower);
    return true;
}

}  // namespace lumivane
