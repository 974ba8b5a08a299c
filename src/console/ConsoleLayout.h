#pragma once
#include <array>
#include <cstdint>

#include "model/TwipScale.h"

namespace lumivane {

// Toolbar measures in pixels of the strip.
inline constexpr int kButtonSize = 20;
inline constexpr int kToolbarHeight = kButtonSize + 6;
inline constexpr int kButtonTop = 3;
inline constexpr int kToolbarButtonCount = 10;

// The console's client area is this wide; the window system adds its frame.
inline constexpr int kConsoleInnerWidth = 6225;

// What layoutConsole needs to know about the screen and the window system.
struct ConsoleLayoutInput {
    int twipsPerPixelX = 15;
    int twipsPerPixelY = 15;
    int frameHeight = 0;        // pixels: outer height less client height
    int frameWidth = 0;         // pixels: outer width less client width
    int screenWidth = 1024;     // pixels
    int screenHeight = 768;
    int patternsTextHeight = 0; // twips: height of the text "Patterns" in the console's font
};

// Every place layoutConsole gives, in twips; the toolbar's buttons in pixels.
struct ConsoleLayout {
    int left = 0;         // console's outer left and top on the screen
    int top = 0;
    int outerHeight = 0;  // as the window system counts it, frame included
    int innerWidth = kConsoleInnerWidth;
    int innerHeight = 0;

    TwipRect toolbar;
    std::array<int, kToolbarButtonCount> buttonLefts{};  // pixels

    TwipRect frameMid;         // "Mid Color Position"
    TwipRect midPositionSlider;
    TwipRect frameRepetition;  // "Repetition"
    TwipRect repetitionLabel;
    TwipRect repeatXSlider;
    TwipRect repeatYSlider;
    TwipRect rainbowBox;
    TwipRect frameSlant;       // "Slant"
    TwipRect upperSlantSlider;
    TwipRect preview;
    TwipRect lowerSlantSlider;
    TwipRect framePatterns;    // "Patterns"
    TwipRect patternBack;      // in the console
    TwipRect patternFore;      // the drawer, shut, in the console
    TwipRect shutArrow;        // in the drawer
    TwipRect openArrow;
    TwipRect frameColors;      // "Click a Box to Change Color"
    std::array<TwipRect, 3> colorBoxes{};  // in frameColors
    std::array<TwipRect, 3> colorLabels{};
};

ConsoleLayout layoutConsole(const ConsoleLayoutInput& in);

// Where pattern option i sits: options 0..5 on the drawer, 6..11 on the
// panel behind it, each relative to its container.
TwipRect patternOptionRect(int index);
constexpr bool isOnDrawer(int patternIndex) { return patternIndex <= 5; }

}  // namespace lumivane
