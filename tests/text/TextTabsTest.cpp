/*
 * Checks the tab strip of the text dialog without a window: its measures, the order and colours of
 * its lines, its captions and its hit test. A fixed text measure makes the numbers predictable,
 * and a recording surface keeps the drawing calls in order. The line tests use the printed
 * captions as dividers to tell which tab a line belongs to. Drawing numbers the tabs from 1, while
 * the hit test answers from 0.
 */
#include "text/TextTabs.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/RecordingSurface.h"

namespace lumivane {
namespace {

using test::Call;
using test::CallKind;
using test::lineCall;
using test::RecordingSurface;

// Every character 7 pixels wide, every line 14 pixels high.
class FixedMeasure : public TextMeasure {
public:
    double textWidth(std::string_view text) const override { return 7.0 * static_cast<double>(text.size()); }
    double textHeight(std::string_view) const override { return 14.0; }
};

constexpr RgbColor kLight{255, 255, 255};
constexpr RgbColor kShadow{128, 128, 128};
constexpr RgbColor kDark{0, 0, 0};
constexpr RgbColor kFace{192, 192, 192};
constexpr TabColors kColors{kLight, kShadow, kDark, kFace};

// The strip of the dialog's designed size, 4935 × 2455 twips at 15 twips a
// pixel: a = 18, d = 1, W = 329, H = 164, s = 296, tab width 37.
struct DrawnStrip {
    RecordingSurface surface{329, 164};
    TabStripGeometry geometry;
    explicit DrawnStrip(int selected) {
        geometry = drawTextTabs(surface, FixedMeasure(), kTextTabCaptions, selected, kColors);
    }
    // The lines drawn after caption `tab` (1-based) up to the next caption.
    std::vector<Call> linesOfTab(int tab) const {
        std::vector<Call> lines;
        int printed = 0;
        for (const Call& c : surface.calls) {
            if (c.kind == CallKind::Print) ++printed;
            else if (c.kind == CallKind::Line && printed == tab) lines.push_back(c);
        }
        return lines;
    }
    std::vector<Call> linesBeforeTheTabs() const { return linesOfTab(0); }
};

Call line(int x1, int y1, int x2, int y2, RgbColor c) { return lineCall({x1, y1}, {x2, y2}, c); }

// The count is the number of semicolons plus one, so an empty text is one tab and a trailing
// semicolon adds an empty one. A tab number outside the range gives an empty caption.
TEST(TextTabs, TabsAreCountedAndNamedFromTheCaptionText) {
    EXPECT_EQ(countTabs(kTextTabCaptions), 8);
    EXPECT_EQ(countTabs(""), 1);
    EXPECT_EQ(countTabs("a;b;"), 3);
    EXPECT_EQ(tabCaption(kTextTabCaptions, 1), "#1");
    EXPECT_EQ(tabCaption(kTextTabCaptions, 8), "#8");
    EXPECT_EQ(tabCaption(kTextTabCaptions, 9), "");
    EXPECT_EQ(tabCaption(kTextTabCaptions, 0), "");
}

TEST(TextTabs, MeasuresFollowTheTextHeightAndTheSurface) {
    struct Case {
        double textHeight;
        int width, height, tabs;
        TabStripGeometry expected;
    };
    const std::vector<Case> cases = {
        {14.0, 329, 164, 8, {18, 1, 329, 164, 296, 37}},
        {10.0, 329, 164, 8, {12, 1, 329, 164, 296, 37}},  // 12.5 goes to the even 12
        {15.0, 100, 50, 8, {19, 2, 100, 50, 90, 11}},     // 1.5 goes to 2
        {14.0, 0, 0, 8, {18, 1, 0, 0, 0, 0}},
        {14.0, 100, 50, 0, {18, 1, 100, 50, 90, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.textHeight);
        EXPECT_EQ(tabStripGeometry(c.textHeight, c.width, c.height, c.tabs), c.expected);
    }
}

TEST(TextTabs, SheetFrameComesFirstAfterAClear) {
    const DrawnStrip strip(1);
    ASSERT_FALSE(strip.surface.calls.empty());
    EXPECT_EQ(strip.surface.calls.front().kind, CallKind::Clear);
    // The sheet starts at y = a = 18, below the tab row, and ends at W - 1 = 328 and H - 1 = 163.
    // The shadow lines run one pixel inside the dark ones. The top edge is missing here because it
    // is drawn after the last tab.
    const std::vector<Call> expected = {
        line(0, 18, 0, 163, kLight),     line(0, 163, 328, 163, kDark), line(0, 162, 327, 162, kShadow),
        line(328, 163, 328, 19, kDark),  line(327, 162, 327, 18, kShadow),
    };
    EXPECT_EQ(strip.linesBeforeTheTabs(), expected);
}

// A raised tab has its top at y = 0 and no line at y = 18, so it opens into the sheet. A lowered
// tab has its top at y = 1 and a light line at y = 18 that closes it off. Tab i starts at x = (i -
// 1) × 37, so tab 3 starts at 74. The end points are compared in drawing order, so a line drawn
// the other way round fails.
TEST(TextTabs, EachTabGetsItsLinesByWhichTabIsRaised) {
    struct Case {
        const char* what;
        int selected;
        int tab;
        std::vector<Call> lines;
    };
    const std::vector<Case> cases = {
        {"tab 1 raised", 1, 1,
         {line(0, 18, 0, 1, kLight), line(0, 1, 1, 0, kLight), line(1, 0, 36, 0, kLight),
          line(37, 2, 37, 18, kDark), line(36, 1, 36, 17, kShadow)}},
        {"tab 2 lowered beside a raised tab 1", 1, 2,
         {line(73, 1, 39, 1, kLight), line(39, 1, 38, 2, kLight), line(37, 18, 74, 18, kLight),
          line(74, 18, 74, 1, kDark), line(73, 17, 73, 0, kShadow), line(38, 2, 38, 18, kLight)}},
        {"tab 1 lowered, with its own left edge", 3, 1,
         {line(36, 1, 1, 1, kLight), line(1, 1, 0, 2, kLight), line(0, 2, 0, 18, kLight),
          line(0, 18, 37, 18, kLight), line(37, 18, 37, 1, kDark), line(36, 17, 36, 0, kShadow),
          line(1, 2, 1, 18, kLight)}},
        {"tab 3 raised", 3, 3,
         {line(74, 18, 74, 1, kLight), line(74, 1, 75, 0, kLight), line(75, 0, 110, 0, kLight),
          line(111, 2, 111, 18, kDark), line(110, 1, 110, 17, kShadow)}},
        {"tab 4 lowered", 3, 4,
         {line(147, 1, 112, 1, kLight), line(112, 1, 111, 2, kLight), line(111, 18, 148, 18, kLight),
          line(148, 18, 148, 1, kDark), line(147, 17, 147, 0, kShadow), line(112, 2, 112, 18, kLight)}},
        // The last tab ends at s - 1; then the sheet's top edge and the face line.
        {"last tab lowered, then the rest of the sheet", 3, 8,
         {line(294, 1, 260, 1, kLight), line(260, 1, 259, 2, kLight), line(259, 18, 295, 18, kLight),
          line(295, 18, 295, 1, kDark), line(294, 17, 294, 0, kShadow), line(260, 2, 260, 18, kLight),
          line(294, 18, 327, 18, kLight), line(1, 2, 1, 18, kFace)}},
        {"last tab raised", 8, 8,
         {line(259, 18, 259, 1, kLight), line(259, 1, 260, 0, kLight), line(260, 0, 294, 0, kLight),
          line(295, 2, 295, 18, kDark), line(294, 1, 294, 17, kShadow),
          line(294, 18, 327, 18, kLight), line(1, 2, 1, 18, kFace)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DrawnStrip strip(c.selected);
        EXPECT_EQ(strip.linesOfTab(c.tab), c.lines);
        EXPECT_EQ(strip.geometry.tabWidth, 37);
    }
}

TEST(TextTabs, CaptionsSitHigherOnTheRaisedTab) {
    const DrawnStrip strip(2);
    std::vector<Point> places;
    std::vector<std::string> texts;
    for (const Call& c : strip.surface.calls) {
        // The nth recorded point is taken as the place of the nth caption, so places[1] belongs to
        // tab 2.
        if (c.kind == CallKind::CurrentPoint) places.push_back(c.a);
        if (c.kind == CallKind::Print) texts.push_back(c.text);
    }
    ASSERT_EQ(texts.size(), 8u);
    EXPECT_EQ(texts.front(), "#1");
    EXPECT_EQ(texts.back(), "#8");
    // x = (i - 0.5) × 37 - 14 \ 2; y = 14 × 0.25 (3.5 to the even 4) or, raised, 14 × 0.15.
    EXPECT_EQ(places[0], (Point{12, 4}));   // 11.5 goes to the even 12
    EXPECT_EQ(places[1], (Point{48, 2}));   // raised; 48.5 goes to 48
    EXPECT_EQ(places[7], (Point{270, 4}));  // 270.5 goes to 270
    const auto fore = strip.surface.only(CallKind::ForeColor);
    ASSERT_FALSE(fore.empty());
    // The first text colour set is the dark one, which is black here.
    EXPECT_EQ(fore.front().color, kDark);
}

TEST(TextTabs, OnlyTheCaptionLineOfTheTabRowChoosesATab) {
    struct Case {
        int x, y;
        std::optional<int> tab;
    };
    const std::vector<Case> cases = {
        {0, 0, 0},
        {36, 13, 0},
        {37, 13, 1},
        {40, 14, std::nullopt},   // below the caption's line, still in the tab row
        {40, 17, std::nullopt},
        {295, 5, 7},
        {296, 5, std::nullopt},   // right of the last tab
        {320, 5, std::nullopt},
        {-1, 5, std::nullopt},
        {5, -1, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        EXPECT_EQ(tabAt(c.x, c.y, 14.0, 37, 8), c.tab);
    }
    // A tab width of 0 is what the geometry yields for an empty surface, so the hit test has to
    // accept it.
    EXPECT_EQ(tabAt(5, 5, 14.0, 0, 8), std::nullopt) << "a strip too narrow for tabs";
}

}  // namespace
}  // namespace lumivane
