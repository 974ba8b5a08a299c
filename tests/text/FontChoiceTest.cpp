/*
 * Checks how typed text becomes a number, a stored size and a text item's font fields, and how a
 * size is written back as text.
 */
#include "text/FontChoice.h"

#include <gtest/gtest.h>

#include <vector>

namespace lumivane {
namespace {

// The cases also fix the order of the steps: "0.4" gives 18 and not the lower limit 6, so the
// fallback for zero comes before the limits, while "-5" is raised to 6.
TEST(FontChoice, SizeFieldBecomesAStorableSize) {
    const std::vector<std::pair<std::string, std::int16_t>> cases = {
        {"", 18},        {"abc", 18},    {"0", 18},       {"0.4", 18},     // no number, or 0
        {"12.6", 13},    {"12.5", 12},   {"13.5", 14},    {" 18", 18},     // halves to even
        {"  24pt", 24},  {"1 2", 12},    {"+9", 9},       {"9e", 9},       // blanks skipped, the rest ignored
        {"2e1", 20},     {"1d1", 10},    {".5e2", 50},    {"1e+1x", 10},
        {"5", 6},        {"-5", 6},      {"201", 200},    {"1e9", 200},    // held to what a file keeps
        {"1e999", 200},  {"-1e999", 6},  {"99999999999", 200},
    };
    for (const auto& [field, size] : cases) EXPECT_EQ(fontSizeFromField(field), size) << '"' << field << '"';
}

// A number too small to hold reads as 0.0, which differs from nullopt for text without a number.
TEST(FontChoice, LeadingNumberReadsOnlyTheNumberATextBeginsWith) {
    EXPECT_EQ(leadingNumber("12.25 pt"), 12.25);
    EXPECT_EQ(leadingNumber("-.5"), -0.5);
    EXPECT_EQ(leadingNumber("\t1\n2"), 12.0);
    EXPECT_EQ(leadingNumber("1e-999"), 0.0);
    EXPECT_EQ(leadingNumber("."), std::nullopt);
    EXPECT_EQ(leadingNumber("-"), std::nullopt);
    EXPECT_EQ(leadingNumber("x1"), std::nullopt);
}

// Colour and x are set beforehand to show that they survive. The second call reuses the item with
// every style flipped, so clearing is checked as well as setting.
TEST(FontChoice, OkWritesNameSizeAndStylesIntoTheItem) {
    TextItem item;
    item.color = {1, 2, 3};
    item.x = 5;
    applyFontFields(item, {"", "12.5", {true, false, true, false}});
    EXPECT_EQ(item.fontName, "Arial") << "an empty name";
    EXPECT_EQ(item.fontSize, 12);
    EXPECT_EQ((std::array{item.bold, item.italic, item.underline, item.strikethrough}),
              (std::array<std::int16_t, 4>{1, 0, 1, 0}));
    EXPECT_EQ(item.color, (RgbColor{1, 2, 3}));
    EXPECT_EQ(item.x, 5);

    applyFontFields(item, {"Times New Roman", "abc", {false, true, false, true}});
    EXPECT_EQ(item.fontName, "Times New Roman");
    EXPECT_EQ(item.fontSize, 18);
    EXPECT_EQ((std::array{item.bold, item.italic, item.underline, item.strikethrough}),
              (std::array<std::int16_t, 4>{0, 1, 0, 1}));
}

// The space stands where a minus sign would go, so -4 has none.
TEST(FontChoice, SizeFieldShowsTheSizeWithALeadingSpace) {
    EXPECT_EQ(sizeFieldText(18), " 18");
    EXPECT_EQ(sizeFieldText(0), " 0");
    EXPECT_EQ(sizeFieldText(-4), "-4");
}

}  // namespace
}  // namespace lumivane
