// The border dialog's number rule: a width read from its box and shown in it.
#include <gtest/gtest.h>

#include "picture/BorderWidthText.h"

namespace lumivane {
namespace {

TEST(BorderWidthText, ReadsTheLeadingNumber) {
    struct Case {
        const char* text;
        BorderWidthReading expected;
    };
    const Case cases[] = {
        {"12", {12}},
        {"12\r\n", {12}},        // a line break: its carriage return ends the number
        {"12\r\n34", {12}},
        {"1\n2", {12}},          // a lone line feed is skipped, like blanks and tabs
        {" \t 7 5", {75}},
        {" 0", {0}},
        {"x12", {0}},            // a letter first: no number
        {"", {0}},
        {"-", {0}},
        {".", {0}},
        {"7.5", {8}},            // halves to even
        {"6.5", {6}},
        {"-2.5", {-2}},
        {".5", {0}},
        {"8px", {8}},
        {"+9", {9}},
        {"-3", {-3}},
        {"1e2", {100}},
        {"2E", {2}},             // no digits after the exponent mark: the number ends before it
        {"1.2.3", {1}},
        {"32767", {32767}},
        {"32767.5", {32767, true}},
        {"40000", {32767, true}},  // beyond 16 bits: held at the end and said so
        {"-99999", {-32768, true}},
        {"1e400", {32767, true}},
        {"123456789012345678901234567890", {32767, true}},
        {"1e-400", {0}},
    };
    for (const Case& c : cases) EXPECT_EQ(readBorderWidth(c.text), c.expected) << '"' << c.text << '"';
}

TEST(BorderWidthText, BoxesShowWidthsWithTheirSignPlace) {
    EXPECT_EQ(borderWidthText(0), " 0");
    EXPECT_EQ(borderWidthText(12), " 12");
    EXPECT_EQ(borderWidthText(-3), "-3");
}

}  // namespace
}  // namespace lumivane
