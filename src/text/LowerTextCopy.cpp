#include "text/LowerTextCopy.h"

#include "model/Numeric.h"

namespace lumivane {
namespace {

constexpr int kPairCount = textItemCount / 2;

bool isPair(int pair) { return pair >= 0 && pair < kPairCount; }

TextItem& itemAt(Design& design, int index) { return design.textItems[static_cast<std::size_t>(index)]; }

}  // namespace

bool copyUpperToLower(Design& design, std::optional<SavedLowerText>& undo, int pair, int gap,
                      LowerTextPlacement placement) {
    if (!isPair(pair)) return false;
    const TextItem& upper = itemAt(design, 2 * pair);
    TextItem& lower = itemAt(design, 2 * pair + 1);
    undo = SavedLowerText{lower.text, lower.fontName, lower.fontSize, lower.bold, lower.italic,
                          lower.underline, lower.strikethrough, lower.x, lower.y};

    lower.text = upper.text;
    lower.fontName = upper.fontName;
    lower.fontSize = upper.fontSize;
    lower.bold = upper.bold;
    lower.italic = upper.italic;
    lower.underline = upper.underline;
    lower.strikethrough = upper.strikethrough;
    const long long step = placement == LowerTextPlacement::Highlight ? -gap : gap;
    // An upper item at the edge of the 16-bit range keeps the lower one in it.
    lower.x = clampToInt16(upper.x + step);
    lower.y = clampToInt16(upper.y + step);
    return true;
}

bool undoLowerText(Design& design, const std::optional<SavedLowerText>& undo, int pair) {
    if (!undo || !isPair(pair)) return false;
    TextItem& lower = itemAt(design, 2 * pair + 1);
    lower.text = undo->text;
    lower.fontName = undo->fontName;
    lower.fontSize = undo->fontSize;
    lower.bold = undo->bold;
    lower.italic = undo->italic;
    lower.underline = undo->underline;
    lower.strikethrough = undo->strikethrough;
    lower.x = undo->x;
    lower.y = undo->y;
    return true;
}

}  // namespace lumivane
