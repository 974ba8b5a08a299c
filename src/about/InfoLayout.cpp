/*
 * Turns the measured text sizes into the About box's rectangles, working in twips and touching no
 * widget. The panel's width comes first, since everything else centres in it; the rows then follow
 * from top to bottom, down to the notice lines. The last notice's bottom gives the panel its
 * height, and the panel with the frame gives the window its own, so the order of the steps
 * matters.
 */
#include "about/InfoLayout.h"

#include <algorithm>

namespace lumivane {
namespace {

constexpr int kPanelTop = 90;
constexpr int kOkWidth = 1215;
constexpr int kOkHeight = 375;
constexpr int kOkTop = 5550;
constexpr int kSeparatorHeight = 45;
constexpr int kNoticeSpacing = 210;

int centredIn(int panelWidth, int width) { return (panelWidth - width) / 2; }

}  // namespace

InfoLayout layoutInfo(const InfoMeasures& m) {
    InfoLayout l;

    l.panel.width = m.notices[3].width + 480;
    // Half the frame comes off here because the window's width below is an outer one: with a frame
    // of 90 the inner width is the panel's plus 150, which leaves 75 on either side.
    l.panel.left = 120 - m.frameWidth / 2;
    l.panel.top = kPanelTop;
    const int textWidth = l.panel.width - 240;  // the labels' and the marquee's width: the separator's

    l.appName = {centredIn(l.panel.width, m.appName.width), 270, m.appName.width, m.appName.height};
    l.version = {centredIn(l.panel.width, textWidth), l.appName.top + m.lineHeight + 15, textWidth, m.versionHeight};

    const int f = l.version.bottom();
    const int iconWidth = 32 * m.tp;
    const int iconHeight = 32 * m.tq;
    // Leaves 90 twips above and below the icon: at 15 twips a pixel it is 480 high, so g is 660.
    const int g = iconHeight + 180;
    l.icon = {centredIn(l.panel.width, iconWidth), f + 90, iconWidth, iconHeight};
    l.copyright = {centredIn(l.panel.width, textWidth), f + g, textWidth, m.copyrightHeight};
    l.name = {centredIn(l.panel.width, textWidth), l.copyright.top + m.lineHeight - 30, textWidth, m.nameHeight};
    l.marquee = {centredIn(l.panel.width, textWidth), l.name.top + m.lineHeight + 30, textWidth, m.marqueeHeight};
    l.separator = {centredIn(l.panel.width, textWidth), l.marquee.top + m.lineHeight + 90, textWidth, kSeparatorHeight};
    l.ok = {centredIn(l.panel.width, kOkWidth), kOkTop, kOkWidth, kOkHeight};

    int y = l.separator.top + 120;
    for (int i = 0; i < kNoticeLineCount; ++i) {
        const TwipSize s = m.notices[static_cast<std::size_t>(i)];
        l.notices[static_cast<std::size_t>(i)] = {centredIn(l.panel.width, s.width), y, s.width, s.height};
        y += kNoticeSpacing;
    }
    l.panel.height = l.notices[4].bottom() + 120;

    // Centred on the screen at its final size, never starting off it.
    l.window.width = l.panel.width + 240;
    l.window.height = l.panel.top + l.panel.height + m.frameHeight + 90;
    l.window.left = std::max(0, (m.screenWidth - l.window.width) / 2);
    l.window.top = std::max(0, (m.screenHeight - l.window.height) / 2);
    return l;
}

}  // namespace lumivane
