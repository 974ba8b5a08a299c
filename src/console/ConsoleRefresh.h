#pragma once
#include <cstdint>
#include <string>

#include "model/Design.h"

namespace lumivane {

// What bringing the console into line with the design does to the rainbow box.
enum class RainbowBoxAction { Leave, Check, Clear };

// What it does to the colour picker.
enum class PickerAction {
    PointAt,  // point the picker at pattern colour pickerColor
    Hide,     // the rainbow replaces all three colours: hide the picker
};

inline constexpr int kNoBoldLabel = -1;

// The console's controls as the design implies them. Slider positions may
// lie outside a slider's range when the design came from a file unchecked.
struct ConsoleRefresh {
    int horRepPosition = 1;
    int verRepPosition = 6;
    std::string repetitionText;
    int selectedPattern = 4;     // the option to select; none when outside 0..11
    bool slantEnabled = false;
    int upperPosition = 0;
    int lowerPosition = 0;
    bool humpEnabled = true;
    int humpPosition = 10;
    int boldLabel = kNoBoldLabel;  // 0..2 the label of that colour, or none
    RainbowBoxAction rainbowBox = RainbowBoxAction::Leave;
    PickerAction picker = PickerAction::PointAt;
    int pickerColor = 0;
    bool repaintSwatches = true;
};

// Decides what the console shows for the design and forces the fields the
// chosen pattern does not use: slant 0 unless plain gradation, midPosition 20
// where the mid colour has no place. fromRainbowBox is true when the rainbow
// box's own click asks, which leaves the box as the user set it. A second
// call changes nothing more.
ConsoleRefresh planConsoleRefresh(Design& design, bool fromRainbowBox);

}  // namespace lumivane
