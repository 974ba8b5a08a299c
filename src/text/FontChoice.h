#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/TextItem.h"

namespace lumivane {

// The font dialog's rules for turning its fields into a text item's font.

// The sizes the size list offers.
inline constexpr std::array<std::string_view, 19> kFontSizeList = {
    "8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28", "32", "36", "40", "48", "56", "72"};

inline constexpr const char* kDefaultFontName = "Arial";
inline constexpr std::int16_t kDefaultFontSize = 18;
// The sizes a design file accepts; a size outside them is read back as 18.
inline constexpr std::int16_t kMinFontSize = 6;
inline constexpr std::int16_t kMaxFontSize = 200;

// The number a text begins with, blanks skipped: an optional sign, digits
// with at most one decimal point, and an optional exponent ("e" or "d").
// Blanks (spaces, tabs, line feeds) are skipped inside the number too.
// Nothing when the text does not begin with a number.
std::optional<double> leadingNumber(std::string_view text);

// The name field's text as a font name: an empty field gives "Arial".
std::string fontNameFromField(std::string_view field);

// The size field's text as a font size: its leading number, to the nearest
// whole number with halves to the even neighbour; 0, or no number, gives 18.
// Sizes outside 6..200 are brought to the nearer end, so that what the
// dialog stores is what a design file keeps.
std::int16_t fontSizeFromField(std::string_view field);

// What the size field shows for a stored size: decimal with one leading
// space for a size of zero or more (" 18").
std::string sizeFieldText(std::int16_t size);

// The fields' choice as OK writes it into a text item: name, size and the
// four style flags (bold, italic, underline, strike-through; ticked gives 1).
struct FontFields {
    std::string name;
    std::string size;
    std::array<bool, 4> styles{};
};
void applyFontFields(TextItem& item, const FontFields& fields);

}  // namespace lumivane
