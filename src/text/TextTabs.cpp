/*
 * Splits a ";"-separated caption text into tabs, measures the strip, paints it line by line and
 * maps a click back to a tab. Drawing takes its lines from one set of measures and returns it,
 * because the hit test needs the tab width that was drawn. Captions and the selected tab count
 * from 1, while the hit test answers from 0.
 */
#include "text/TextTabs.h"

#include <algorithm>

#include "model/Numeric.h"

namespace lumivane {

int countTabs(std::string_view captions) {
    // An empty text still counts as one tab, with an empty caption.
    return static_cast<int>(std::count(captions.begin(), captions.end(), ';')) + 1;
}

std::string tabCaption(std::string_view captions, int index) {
    if (index < 1) return {};
    std::size_t start = 0;
    // Skips index - 1 separators: in "#1;#2;#3", index 3 moves the start to 3 and then to 6.
    for (int i = 1; i < index; ++i) {
        const std::size_t next = captions.find(';', start);
        if (next == std::string_view::npos) return {};
        start = next + 1;
    }
    const std::size_t end = captions.find(';', start);
    return std::string(captions.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
}

TabStripGeometry tabStripGeometry(double captionTextHeight, std::int32_t width, std::int32_t height, int tabCount) {
    TabStripGeometry g;
    g.rowHeight = rnd(captionTextHeight * 1.25);
    g.drop = rnd(captionTextHeight * 0.1);
    g.width = width;
    g.height = height;
    g.stripWidth = rnd(width * 0.9);
    // A surface 400 wide with 8 tabs gives a strip of 360 and tabs of 45.
    g.tabWidth = tabCount > 0 ? rnd(static_cast<double>(g.stripWidth) / tabCount) : 0;
    return g;
}

TabStripGeometry drawTextTabs(Surface& surface, const TextMeasure& measure, std::string_view captions,
                              int selected, const TabColors& colors) {
    surface.clear();
    surface.setDrawWidth(1);
    surface.setForeColor(colors.dark);

    const std::string withEnd = std::string(captions) + ";";
    // Counted without the added ";", which would make one empty tab too many.
    const int tabCount = countTabs(captions);
    const TabStripGeometry g =
        tabStripGeometry(measure.textHeight(withEnd), surface.scaleWidth(), surface.scaleHeight(), tabCount);
    const std::int32_t a = g.rowHeight;
    const std::int32_t d = g.drop;
    const std::int32_t W = g.width;
    const std::int32_t H = g.height;
    const RgbColor light = colors.light;
    const RgbColor shadow = colors.shadow;
    const RgbColor dark = colors.dark;
    const auto line = [&](long long x1, long long y1, long long x2, long long y2, RgbColor c) {
        surface.line(pointAt(x1, y1), pointAt(x2, y2), c);
    };

    // The sheet's frame: light on the left, dark and shadow along the bottom and right.
    line(0, a, 0, H - 1, light);
    line(0, H - 1, W - 1, H - 1, dark);
    line(0, H - 2, W - 2, H - 2, shadow);
    line(W - 1, H - 1, W - 1, a + 1, dark);
    line(W - 2, H - 2, W - 2, a, shadow);

    long long lastRight = 0;
    for (int i = 1; i <= tabCount; ++i) {
        const std::string caption = tabCaption(withEnd, i);
        const long long L = static_cast<long long>(g.tabWidth) * (i - 1);
        // The last tab ends at the strip's edge, which absorbs the rounding of the tab width. With
        // a strip of 270 and 8 tabs, 33.75 rounds to 34 and 8 * 34 is 272, but the last tab ends
        // at 269.
        const long long R = i == tabCount ? g.stripWidth - 1 : static_cast<long long>(g.tabWidth) * i;
        lastRight = R;
        const bool isSelected = i == selected;

        const double captionWidth = rnd(measure.textWidth(caption));
        // (i - 0.5) * tabWidth is the middle of the tab: for tab 2 of width 45 it is 67.5, so a
        // caption 20 wide starts at 57.5 before rounding.
        const double x = (i - 0.5) * g.tabWidth - idiv(static_cast<std::int32_t>(captionWidth), 2);
        const double y = measure.textHeight(caption) * (isSelected ? 0.15 : 0.25);
        surface.setCurrentPoint(Point{rnd(x), rnd(y)});
        surface.print(caption);

        if (isSelected) {
            // Raised to the top, with no line under it: it opens into the sheet.
            line(L, a, L, 1, light);
            line(L, 1, L + 1, 0, light);
            line(L + 1, 0, R - 1, 0, light);
            line(R, 2, R, a, dark);
            line(R - 1, 1, R - 1, a - 1, shadow);
            continue;
        }
        // Lower by d and closed along the sheet's top edge. While the first
        // tab is raised, the others' tops start one pixel further in.
        if (selected == 1) {
            line(R - 1, d, L + 2, d, light);
            line(L + 2, d, L + 1, d + 1, light);
        } else {
            line(R - 1, d, L + 1, d, light);
            line(L + 1, d, L, d + 1, light);
            if (i == 1) line(L, d + 1, L, a, light);
        }
        line(L, a, R, a, light);
        line(R, a, R, d, dark);
        line(R - 1, a - 1, R - 1, d - 1, shadow);
        line(L + 1, d + 1, L + 1, a, light);
    }

    // The sheet's top edge right of the tabs, and the face colour over the
    // top of the frame's left edge.
    if (tabCount > 0) line(lastRight - 1, a, W - 2, a, light);
    line(1, 2, 1, a, colors.face);
    return g;
}

std::optional<int> tabAt(std::int32_t x, std::int32_t y, double captionTextHeight, std::int32_t tabWidth,
                         int tabCount) {
    if (x < 0 || y < 0 || tabWidth <= 0) return std::nullopt;
    // Written as a negation so that a height that is not a number finds no tab either.
    if (!(y < captionTextHeight)) return std::nullopt;
    // An x of 100 over tabs 45 wide gives 2, the third tab.
    const int n = idiv(x, tabWidth);
    if (n >= tabCount) return std::nullopt;
    return n;
}

}  // namespace lumivane
