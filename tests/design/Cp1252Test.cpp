#include "design/Cp1252.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lumivane {
namespace {

// The UTF-8 of one code point, by the reader's own encoder, which the
// table of the high bytes pins down.
std::string utf8Of(char32_t cp) {
    std::string utf8;
    appendUtf8(utf8, cp);
    return utf8;
}

TEST(Cp1252, EveryByteSurvivesReadAndWrite) {
    std::string all;
    for (int b = 0; b < 256; ++b) {
        const std::string one(1, static_cast<char>(b));
        EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(one)), one) << "byte " << b;
        all += one;
    }
    EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(all)), all);
}

TEST(Cp1252, BytesReadAsTheirCharacters) {
    // Every byte of 0x80..0x9F, where the code page departs from Latin-1; the
    // five it leaves undefined read as their C1 controls.
    const char* const high[32] = {
        "\u20AC", "\u0081", "\u201A", "\u0192", "\u201E", "\u2026", "\u2020", "\u2021",  // 80..87
        "\u02C6", "\u2030", "\u0160", "\u2039", "\u0152", "\u008D", "\u017D", "\u008F",  // 88..8F
        "\u0090", "\u2018", "\u2019", "\u201C", "\u201D", "\u2022", "\u2013", "\u2014",  // 90..97
        "\u02DC", "\u2122", "\u0161", "\u203A", "\u0153", "\u009D", "\u017E", "\u0178",  // 98..9F
    };
    for (int b = 0x80; b <= 0x9F; ++b)
        EXPECT_EQ(cp1252ToUtf8(std::string(1, static_cast<char>(b))), high[b - 0x80]) << "byte " << std::hex << b;
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"\xE9", "é"},
        {"\xA0", "\u00A0"},
        {"A\r\nB", "A\r\nB"},
    };
    for (const auto& [bytes, utf8] : cases) EXPECT_EQ(cp1252ToUtf8(bytes), utf8) << utf8;
}

TEST(Cp1252, CharactersWithoutAByteAndBrokenUtf8BecomeQuestionMarks) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Grüße €", "Gr\xFC\xDF" "e \x80"},
        {"\u0152\u2026\u017E", "\x8C\x85\x9E"},
        {"日本", "??"},
        {"\U0001F600!", "?!"},           // outside the code page, one mark per character
        {"\u0080", "?"},                 // a C1 control the code page uses for "€"
        {"\xFF", "?"},                   // never valid in UTF-8
        {"\x80", "?"},                   // continuation byte without a lead
        {"\xE2\x82", "??"},              // "€" cut short
        {"\xE2\x82" "A", "??A"},         // the byte after a cut sequence is kept
        {"\xC0\xAF", "??"},              // overlong "/"
        {"\xED\xA0\x80", "???"},         // a surrogate half
        {"\xF4\x90\x80\x80", "????"},    // beyond U+10FFFF
    };
    for (const auto& [utf8, bytes] : cases) EXPECT_EQ(utf8ToCp1252(utf8), bytes) << utf8;
}

TEST(Cp1252, CanHoldAgreesWithTheConversion) {
    // Every character below U+2200 (the code page's last is U+2122) and two beyond.
    std::u32string all;
    for (char32_t cp = 1; cp < 0x2200; ++cp)
        if (cp < 0xD800 || cp > 0xDFFF) all += cp;
    all += U"\U0001F600\u65E5";
    for (const char32_t cp : all) {
        const std::string utf8 = utf8Of(cp);
        const bool converted = cp == U'?' || utf8ToCp1252(utf8) != "?";
        EXPECT_EQ(cp1252CanHold(cp), converted) << "U+" << std::hex << static_cast<unsigned>(cp);
    }
}

}  // namespace
}  // namespace lumivane
