#include <gtest/gtest.h>

#include "about/InfoLayout.h"

namespace lumivane {
namespace {

// Measures of a common screen: 15 twips per pixel, a window frame of 6
// pixels across and 30 down, text 14 pixels high.
InfoMeasures commonMeasures() {
    InfoMeasures m;
    m.screenWidth = 1600 * 15;
    m.screenHeight = 1000 * 15;
    m.frameWidth = 90;
    m.frameHeight = 450;
    m.lineHeight = 210;
    m.appName = {1800, 240};
    m.versionHeight = 210;
    m.copyrightHeight = 210;
    m.nameHeight = 240;
    m.marqueeHeight = 240;
    m.notices = {TwipSize{3000, 210}, TwipSize{3300, 210}, TwipSize{3600, 210}, TwipSize{4200, 210},
                 TwipSize{2700, 210}};
    return m;
}

// Twice the middle of a rectangle, to stay whole; centring drops a half twip.
int centreOf(const TwipRect& r) { return r.left * 2 + r.width; }

TEST(InfoLayout, TheFourthNoticeLineSetsTheWidthOfPanelSeparatorAndWindow) {
    InfoMeasures m = commonMeasures();
    const InfoLayout narrow = layoutInfo(m);
    EXPECT_EQ(narrow.panel.width, 4200 + 480);
    EXPECT_EQ(narrow.separator.width, narrow.panel.width - 240);
    EXPECT_EQ(narrow.window.width, narrow.panel.width + 240);
    // The panel sits in the middle of the window's inner area.
    EXPECT_EQ(narrow.panel.left, 120 - 45);
    EXPECT_EQ(narrow.window.width - m.frameWidth - narrow.panel.right(), narrow.panel.left);

    m.notices[3].width += 600;
    const InfoLayout wide = layoutInfo(m);
    EXPECT_EQ(wide.panel.width - narrow.panel.width, 600);
    EXPECT_EQ(wide.separator.width - narrow.separator.width, 600);
    EXPECT_EQ(wide.window.width - narrow.window.width, 600);

    // Every centred control moves with it and stays centred in the panel.
    const TwipRect InfoLayout::*centred[] = {&InfoLayout::appName, &InfoLayout::version,  &InfoLayout::icon,
                                             &InfoLayout::copyright, &InfoLayout::name,   &InfoLayout::marquee,
                                             &InfoLayout::separator, &InfoLayout::ok};
    for (const auto member : centred) {
        EXPECT_NEAR(centreOf(wide.*member), wide.panel.width, 1);
        EXPECT_NEAR(centreOf(narrow.*member), narrow.panel.width, 1);
    }
    for (const TwipRect& line : wide.notices) EXPECT_NEAR(centreOf(line), wide.panel.width, 1);
}

TEST(InfoLayout, NoticeLinesStand210TwipsApartAndCloseThePanel) {
    const InfoMeasures m = commonMeasures();
    const InfoLayout l = layoutInfo(m);
    EXPECT_EQ(l.notices[0].top, l.separator.top + 120);
    for (int i = 1; i < kNoticeLineCount; ++i) EXPECT_EQ(l.notices[i].top - l.notices[i - 1].top, 210) << i;
    EXPECT_EQ(l.panel.height, l.notices[4].bottom() + 120);
    EXPECT_EQ(l.window.height, l.panel.top + l.panel.height + m.frameHeight + 90);
    // Everything from the caption down stacks without overlapping the icon.
    EXPECT_EQ(l.appName.top, 270);
    EXPECT_EQ(l.icon.height, 32 * 15);
    EXPECT_GT(l.icon.top, l.version.bottom());
    EXPECT_GT(l.copyright.top, l.icon.bottom());
    EXPECT_GT(l.separator.top, l.marquee.top);
}

TEST(InfoLayout, OkLiesBelowThePanelOutOfSight) {
    const InfoLayout l = layoutInfo(commonMeasures());
    EXPECT_GE(l.ok.top, l.panel.height);
}

TEST(InfoLayout, TheWindowIsCentredOnTheScreenAtItsFinalSizeAndNeverOffIt) {
    InfoMeasures m = commonMeasures();
    const InfoLayout l = layoutInfo(m);
    EXPECT_EQ(l.window.left, (m.screenWidth - l.window.width) / 2);
    EXPECT_EQ(l.window.top, (m.screenHeight - l.window.height) / 2);

    m.screenWidth = 150;
    m.screenHeight = 150;
    const InfoLayout tiny = layoutInfo(m);
    EXPECT_EQ(tiny.window.left, 0);
    EXPECT_EQ(tiny.window.top, 0);
}

}  // namespace
}  // namespace lumivane
