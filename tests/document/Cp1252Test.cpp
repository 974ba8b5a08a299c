#include "document/Cp1252.h"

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

}  // namespace
}  // namespace lumivane
