#include "picture/TextCost.h"

#include <algorithm>

namespace lumivane {
namespace {

constexpr std::int64_t kOutlineRowCost = 4;

// Characters of UTF-8 text: every byte but the continuation bytes.
std::int64_t characterCount(const std::string& text) {
    return std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

}  // namespace

std::int64_t textPrintingCost(const Design& design, const PictureOptions& options) {
    if (!options.withText) return 0;
    const std::int64_t dpi = options.dpi > 0 ? options.dpi : 96;
    std::int64_t cost = 0;
    for (const TextItem& item : design.textItems) {
        const std::int64_t characters = characterCount(item.text);
        // Points become pixels at the picture's resolution, held as the font system holds them.
        const std::int64_t points = std::clamp<std::int64_t>(item.fontSize, 1, 2048);
        cost += characters;
        if (points * dpi <= kLargestCachedGlyph * 72) continue;
        const std::int64_t rows = std::min<std::int64_t>((points * dpi + 71) / 72, std::max(options.height, 1));
        cost += characters * kOutlineRowCost * rows;
    }
    return cost;
}

}  // namespace lumivane
