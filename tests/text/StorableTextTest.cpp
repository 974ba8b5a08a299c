/*
 * Checks the filter that splits text into what a design file can hold and what it refuses, the
 * hint built from that result, and the change of line breaks between edit boxes and text items.
 */
#include "text/StorableText.h"

#include <gtest/gtest.h>

#include <vector>

#include "text/BoxLineBreaks.h"

namespace lumivane {
namespace {

TEST(StorableText, KeepsWhatADesignFileCanHoldAndNamesTheRest) {
    struct Case {
        std::u32string text;
        std::u32string kept;
        std::u32string refused;
    };
    // €, Œ, … and ž lie outside Latin-1 yet are kept, while U+0100 is refused, so the border is
    // not a plain code point limit.
    const std::vector<Case> cases = {
        {U"Grüße €", U"Grüße €", U""},
        {U"Œ…ž\t\n", U"Œ…ž\t\n", U""},
        {U"a日b😀日", U"ab", U"日😀"},   // each refused character named once
        {U"\u0100x", U"x", U"\u0100"},
        {U"", U"", U""},
    };
    for (const Case& c : cases) {
        const StorableText result = keepStorable(c.text);
        EXPECT_EQ(result.kept, c.kept);
        EXPECT_EQ(result.refused, c.refused);
        EXPECT_FALSE(result.tooLong);
    }
}

TEST(StorableText, LineBreaksCountTwiceTowardsTheFilesLimit) {
    // With a limit of 3, "a" takes 1 and the line break 2, which leaves no room for "b".
    StorableText result = keepStorable(U"a\nbc", 3);
    EXPECT_EQ(result.kept, U"a\n");
    EXPECT_TRUE(result.tooLong);
    result = keepStorable(U"abc", 3);
    EXPECT_EQ(result.kept, U"abc");
    EXPECT_FALSE(result.tooLong);
    const std::u32string full(maxStringBytes + 1, U'x');
    EXPECT_EQ(keepStorable(full).kept.size(), maxStringBytes);
}

TEST(StorableText, HintNamesTheRefusedCharacters) {
    EXPECT_EQ(refusalHint(keepStorable(U"abc")), "");
    const std::string hint = refusalHint(keepStorable(U"a日😀"));
    EXPECT_NE(hint.find("日 😀"), std::string::npos) << hint;
    // The small limit only sets off the message, which still names 65535.
    EXPECT_NE(refusalHint(keepStorable(U"abcd", 2)).find("65535"), std::string::npos);
}

// A lone carriage return counts as a line break too, and a pair counts as one: "\r\n\r\n" becomes
// two newlines, not four.
TEST(BoxLineBreaks, BoxesBreakWithNewlinesAndItemsWithCarriageReturnNewline) {
    const std::vector<std::pair<std::string, std::string>> toBox = {
        {"a\r\nb", "a\nb"}, {"a\rb", "a\nb"}, {"a\nb", "a\nb"}, {"\r\n\r\n", "\n\n"}, {"ab", "ab"},
    };
    for (const auto& [item, box] : toBox) EXPECT_EQ(boxTextFromItem(item), box);
    EXPECT_EQ(itemTextFromBox("a\nb\n"), "a\r\nb\r\n");
    EXPECT_EQ(itemTextFromBox(boxTextFromItem("x\r\ny")), "x\r\ny");
}

}  // namespace
}  // namespace lumivane
