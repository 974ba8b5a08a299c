/*
 * Computes the console's rectangles from the screen size, the pixel scale and the window's frame.
 * The toolbar sets the top of the upper frames, these set the colour frame below them, and the
 * heights then add up to the window that is centred on the screen. Later rectangles read earlier
 * ones, so the order of the assignments matters.
 */
#include "console/ConsoleLayout.h"

#include <algorithm>

namespace lumivane {
namespace {

// 15 twips more than the 240 between rows in patternOptionRect, so neighbouring options overlap
// slightly.
constexpr int kOptionHeight = 255;
constexpr int kArrowSide = 180;

int centredIn(int frameWidth, int controlWidth) { return (frameWidth - controlWidth) / 2; }

}  // namespace

ConsoleLayout layoutConsole(const ConsoleLayoutInput& in) {
    const int tp = in.twipsPerPixelX;
    const int tq = in.twipsPerPixelY;
    ConsoleLayout l;

    // The strip's first pixel row lies above the client area.
    l.toolbar = {0, -tq, l.innerWidth, kToolbarHeight * tq};
    // Four groups, 0 / 1-3 / 4-7 / 8-9: 8 pixels between groups, 1 within.
    int left = 8;
    for (int i = 0; i < kToolbarButtonCount; ++i) {
        // 8 pixels of margin, button 0 and an 8 pixel gap give 36; the 28 below is likewise a
        // button plus a gap. The lefts come out as 8, 36, 57, 78, 106, 127, 148, 169, 197, 218.
        if (i == 1) left = kButtonSize + 16;
        else if (i == 4 || i == 8) left = l.buttonLefts[static_cast<std::size_t>(i - 1)] + 28;
        else if (i > 0) left = l.buttonLefts[static_cast<std::size_t>(i - 1)] + kButtonSize + 1;
        l.buttonLefts[static_cast<std::size_t>(i)] = left;
    }

    const int frameTop = l.toolbar.bottom() + 7 * tq;
    l.frameSlant = {2070, frameTop, 2055, 2130};
    l.framePatterns = {4160, frameTop, 2005, 2130};
    l.frameMid = {60, frameTop, 1985, 670};
    l.frameColors = {60, l.frameSlant.bottom() + tq, 6105, 680};
    l.frameRepetition = {60, l.frameMid.bottom(), 1985, 1100};

    // Leaves five pixels below the colour frame: its bottom is at 33 * tq + 2810, the client
    // height is 38 * tq + 2810.
    l.innerHeight = (kToolbarHeight + 12) * tq + l.frameColors.height + l.frameSlant.height;
    l.outerHeight = l.innerHeight + in.frameHeight * tq;

    // Centred on the screen as it finally stands, so nothing starts off-screen.
    const int outerWidth = l.innerWidth + in.frameWidth * tp;
    // A window larger than the screen gives a negative half, which becomes 0 so that its top-left
    // corner stays visible.
    l.left = std::max(0, (in.screenWidth * tp - outerWidth) / 2);
    l.top = std::max(0, (in.screenHeight * tq - l.outerHeight) / 2);

    l.preview = {0, 600, 1635, 1065};
    // Relative to the slant frame, not to the console: (2055 - 1635) / 2 = 210.
    l.preview.left = centredIn(l.frameSlant.width, l.preview.width);
    l.upperSlantSlider = {0, 300, 1815, 225};
    l.upperSlantSlider.left = centredIn(l.frameSlant.width, l.upperSlantSlider.width);
    l.lowerSlantSlider = {l.upperSlantSlider.left, 1785, 1815, 225};
    l.midPositionSlider = {0, 300, 1695, 225};
    l.midPositionSlider.left = centredIn(l.frameMid.width, l.midPositionSlider.width);

    l.repetitionLabel = {810, 360, 375, 225};
    l.repeatXSlider = {120, 660, 1455, 225};
    l.repeatYSlider = {1575, 180, 225, 855};
    l.rainbowBox = {140, l.frameRepetition.bottom() + 4 * tq, 1840, 255};

    const int h = in.patternsTextHeight / 2;
    // h moves the top down and comes off the height as well, so the bottom stays four pixels above
    // the frame's whatever the font.
    l.patternBack = {l.framePatterns.left + 4 * tp, l.framePatterns.top + h + 10 * tq,
                     l.framePatterns.width - 8 * tp, l.framePatterns.height - h - 14 * tq};
    // Must agree with drawerShut, which gives the same left and width when a drag snaps shut.
    l.patternFore = {l.patternBack.left + tp, l.patternBack.top + tq,
                     l.patternBack.width - 2 * tp, l.patternBack.height - 2 * tq};
    l.shutArrow = {tp, tq, kArrowSide, kArrowSide};
    l.openArrow = {l.patternFore.width - kArrowSide - tp, tq, kArrowSide, kArrowSide};

    l.colorBoxes = {TwipRect{200, 270, 900, 255}, TwipRect{2580, 270, 925, 255}, TwipRect{4980, 270, 925, 255}};
    l.colorLabels = {TwipRect{1155, 285, 1260, 255}, TwipRect{2025, 285, 495, 255}, TwipRect{3700, 280, 1215, 255}};
    return l;
}

TwipRect patternOptionRect(int index) {
    static constexpr std::array<TwipRect, 12> places = {{
        {75, 240, 1700, kOptionHeight},  {75, 480, 1700, kOptionHeight},
        {80, 720, 1700, kOptionHeight},  {75, 960, 1700, kOptionHeight},
        {75, 1200, 1700, kOptionHeight}, {75, 1440, 1700, kOptionHeight},
        {60, 225, 1580, kOptionHeight},  {60, 465, 1420, kOptionHeight},
        {60, 705, 1420, kOptionHeight},  {60, 945, 1420, kOptionHeight},
        {60, 1185, 1680, kOptionHeight}, {60, 1425, 1380, kOptionHeight},
    }};
    // The sign is tested before the cast, which would turn a negative index into a huge one; an
    // index outside the table gives an empty rectangle.
    if (index < 0 || index >= static_cast<int>(places.size())) return {};
    return places[static_cast<std::size_t>(index)];
}

}  // namespace lumivane
