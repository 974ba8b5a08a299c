#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "model/Result.h"

namespace lumivane {

// The step at which a file operation or a dialog's set-up stopped. Each has
// its one message, which the program shows in its message box.
enum class StepError : std::uint8_t {
    ReadData001, ReadData002, ReadData003, ReadData004, ReadData005, ReadData006,
    ReadData007, ReadData008, ReadData009, ReadData010, ReadData011, ReadData012,
    SaveData001, SaveData002, SaveData003, SaveData004, SaveData005, SaveData006,
    SaveData007, SaveData008, SaveData009, SaveData010, SaveData011, SaveData012,
    TextDialog001, TextDialog002,
    FontDialog001, FontDialog002, FontDialog003, FontDialog004, FontDialog005,
    FontDialog006, FontDialog007, FontDialog008, FontDialog009, FontDialog010,
};

// A step that failed, with what its message adds on lines of its own (the
// x and y of the last text item read, the font size that could not be set).
struct StepFailure {
    StepError step;
    std::string detail;
    std::string message() const;
    friend bool operator==(const StepFailure&, const StepFailure&) = default;
};

// Done, or the step that failed.
using StepStatus = Result<void, StepFailure>;

// A message for a terminal: line feeds where the message box's text breaks
// its lines with carriage returns.
std::string withLineFeeds(std::string message);

// The step's message, e.g. "Error at ReadData 010" or "Error at frmText 001".
// A detail (the font size that could not be set) follows on a line of its own.
std::string stepMessage(StepError step, std::string_view detail = {});

}  // namespace lumivane
