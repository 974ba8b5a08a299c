// The border dialog's number rule, layout and place, and the progress window's layout and fill bar.
#include <gtest/gtest.h>

#include "picture/BorderDialogLayout.h"
#include "picture/BorderWidthText.h"
#include "picture/ProgressLayout.h"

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

TEST(BorderDialogLayout, RowsStackInsideTheFrameAndButtonsSitUnderIt) {
    const BorderDialogLayout& l = borderDialogLayout();
    for (int i = 0; i < borderCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        EXPECT_LE(l.colorButtons[k].bottom(), l.frame.height) << i;
        EXPECT_LT(l.widthBoxes[k].right(), l.colorButtons[k].left) << i;
        if (i > 0) {
            EXPECT_GE(l.widthBoxes[k].top, l.widthBoxes[k - 1].bottom()) << i;
        }
    }
    EXPECT_GT(l.ok.top, l.frame.bottom());
    EXPECT_LE(l.help.right(), l.clientWidth);
    EXPECT_LE(l.ok.bottom(), l.clientHeight);
    EXPECT_STREQ(borderCaption(0), "Top");
    EXPECT_STREQ(borderCaption(3), "Right");
}

TEST(BorderDialogLayout, RightEdgeLinesUpWithTheConsole) {
    // Console at 3000 twips, 6345 wide with its frame, a 30-pixel frame height at 15 twips per pixel.
    const ConsoleGeometry console{.outer = {3000, 2000, 6345, 4000}, .frameHeight = 30, .scale = {15, 15}};
    EXPECT_EQ(borderDialogPlace(console, 3255), (TwipPoint{3000 + 6345 - 3255, 2000 - 26 * 15}));
    const ConsoleGeometry corner{.outer = {0, 0, 6345, 4000}, .frameHeight = 4, .scale = {15, 12}};
    EXPECT_EQ(borderDialogPlace(corner, 3255), (TwipPoint{3090, 0}));
}

TEST(ProgressLayout, CaptionCentredAndWindowCentredOverTheConsole) {
    EXPECT_EQ(progressCaptionLeft(2535, 1500, 15), 502);
    EXPECT_EQ(centredOverConsole({1000, 2000, 6345, 4000}, 2535, 720), (TwipPoint{1000 + 1905, 2000 + 1640}));
    EXPECT_EQ(progressFillWidth(153, 0.5f), 76);  // 76.5 to the even 76
    EXPECT_EQ(progressFillWidth(153, 0.0f), 0);
    EXPECT_EQ(progressFillWidth(153, 2.0f), 153);
    EXPECT_EQ(progressFillWidth(153, -1.0f), 0);
}

// The fill bar follows a drawing only while showProgress is set, never
// reaches the whole, and shows a share below 0 as empty.
TEST(ProgressLayout, FillBarFollowsTheDrawingOnlyWhileShownAndUnfinished) {
    struct Case { bool show; float fraction; std::optional<float> bar; };
    const Case cases[] = {
        {true, 0.25f, 0.25f},       {false, 0.25f, std::nullopt}, {true, 0.0f, 0.0f},
        {true, -0.5f, 0.0f},        {false, -0.5f, std::nullopt}, {true, 1.0f, std::nullopt},
        {true, 1.5f, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(fillBarShare(c.show, c.fraction), c.bar) << c.show << " " << c.fraction;
}

}  // namespace
}  // namespace lumivane
