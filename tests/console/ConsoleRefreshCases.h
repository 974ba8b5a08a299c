#pragma once
// The console's summary, pattern group by rainbow state: one table that the
// refresh plan's test and the console window's test both go through.
#include <cstdint>

#include "console/ConsoleRefresh.h"

namespace lumivane::test {

constexpr int kNone = kNoBoldLabel;
using Box = RainbowBoxAction;
using Picker = PickerAction;

struct RefreshCase {
    const char* name;
    std::int16_t pattern;
    std::int16_t rainbowMode;
    // expected
    bool slantEnabled;
    bool humpEnabled;
    int humpPosition;        // with midPosition 7 going in
    int boldLabel;
    Picker picker;
    int pickerColor;
    bool repaintSwatches;
    Box rainbowBox;          // when not called from the rainbow box
};

// One row per line of the console's summary: pattern group by rainbow state.
inline const RefreshCase kRefreshCases[] = {
    {"plain_off", 0, 0, true, true, 7, 0, Picker::PointAt, 0, true, Box::Clear},
    {"plain_on", 0, 1, true, false, 20, kNone, Picker::Hide, 0, false, Box::Check},
    {"ellipse_off", 2, 0, false, true, 7, 0, Picker::PointAt, 0, true, Box::Clear},
    {"vague_ellipse_on", 1, 3, false, true, 7, 2, Picker::PointAt, 2, true, Box::Check},
    {"sphere_on", 7, 2, false, true, 7, 2, Picker::PointAt, 2, true, Box::Check},
    {"diamond_on", 11, 4, false, true, 7, 2, Picker::PointAt, 2, true, Box::Check},
    {"square_off", 3, 0, false, true, 7, 0, Picker::PointAt, 0, true, Box::Clear},
    {"pleats_on", 4, 1, false, false, 20, kNone, Picker::Hide, 0, false, Box::Check},
    {"wave_on", 9, 4, false, false, 20, kNone, Picker::Hide, 0, false, Box::Check},
    {"background_off", 5, 0, false, false, 20, 2, Picker::PointAt, 2, false, Box::Leave},
    {"background_on", 5, 3, false, false, 20, 2, Picker::PointAt, 2, false, Box::Leave},
    {"sandglass_off", 8, 0, false, true, 7, 0, Picker::PointAt, 0, true, Box::Clear},
    {"sandglass_on", 8, 2, false, false, 20, 2, Picker::PointAt, 2, true, Box::Check},
    // A pattern number a design file brought in unchecked selects no option.
    {"unknown_pattern_on", 12, 1, false, true, 7, 2, Picker::PointAt, 2, true, Box::Check},
    {"unknown_rainbow_mode", 4, 9, false, false, 20, kNone, Picker::Hide, 0, false, Box::Check},
};

}  // namespace lumivane::test
