#include "design/Cp1252.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lumivane {
namespace {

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
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"\x80", "€"},
        {"\x9F", "Ÿ"},
        {"\x99", "™"},
        {"\xE9", "é"},
        {"\xA0", "\u00A0"},
        {"\x81", "\u0081"},  // undefined in the code page: its C1 control
        {"\x9D", "\u009D"},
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
        std::string utf8;
        if (cp < 0x80) {
            utf8 += static_cast<char>(cp);
        } else if (cp < 0x800) {
            utf8 += static_cast<char>(0xC0 | (cp >> 6));
            utf8 += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            utf8 += static_cast<char>(0xE0 | (cp >> 12));
            utf8 += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            utf8 += static_cast<char>(0xF0 | (cp >> 18));
            utf8 += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            utf8 += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (cp & 0x3F));
        }
        const bool converted = cp == U'?' || utf8ToCp1252(utf8) != "?";
        EXPECT_EQ(cp1252CanHold(cp), converted) << "U+" << std::hex << static_cast<unsigned>(cp);
    }
}

}  // namespace
}  // namespace lumivane
