#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/RgbColor.h"
#include "render/Surface.h"

namespace lumivane {

// The tab strip of the text dialog: one tab per pair of text items, drawn on
// a surface in pixels, with the sheet below it that the tabs open into.

// The captions of the tabs, separated by ";".
inline constexpr std::string_view kTextTabCaptions = "#1;#2;#3;#4;#5;#6;#7;#8";

// The number of tabs in a caption text: its ";" plus one.
int countTabs(std::string_view captions);

// The caption of tab `index` (1-based): the index-th piece between ";".
// Empty when there is no such piece.
std::string tabCaption(std::string_view captions, int index);

// Text measures of the surface's current font, in pixels.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual double textWidth(std::string_view text) const = 0;
    virtual double textHeight(std::string_view text) const = 0;
};

// The system colours the strip is drawn in.
struct TabColors {
    RgbColor light;   // 3-D highlight
    RgbColor shadow;  // button shadow
    RgbColor dark;    // the surface's fore colour, which the captions use too
    RgbColor face;    // button face
};

// Where the strip's lines go, pixels.
struct TabStripGeometry {
    std::int32_t rowHeight = 0;  // a: the tab row, down to the sheet's top edge
    std::int32_t drop = 0;       // d: how much lower the unselected tabs stand
    std::int32_t width = 0;      // W, H: the surface's inner size
    std::int32_t height = 0;
    std::int32_t stripWidth = 0; // s: the tabs fill this much of W
    std::int32_t tabWidth = 0;
    friend bool operator==(const TabStripGeometry&, const TabStripGeometry&) = default;
};

// The strip's measures for a caption text height (of the caption text with
// its trailing ";"), a surface of width × height pixels and `tabCount` tabs.
// No tabs give tabs of no width.
TabStripGeometry tabStripGeometry(double captionTextHeight, std::int32_t width, std::int32_t height, int tabCount);

// Clears the surface and draws the sheet's frame and the tabs of `captions`
// with tab `selected` (1-based) raised and open into the sheet, the others
// lower and closed. Returns the measures used; tabWidth is what the hit rule
// divides by.
TabStripGeometry drawTextTabs(Surface& surface, const TextMeasure& measure, std::string_view captions,
                              int selected, const TabColors& colors);

// The tab (0-based) under a click at (x, y) on the strip, or nothing: only
// the upper line of the tab row counts (y below the caption text's height),
// and nothing right of the last tab.
std::optional<int> tabAt(std::int32_t x, std::int32_t y, double captionTextHeight, std::int32_t tabWidth,
                         int tabCount);

}  // namespace lumivane
