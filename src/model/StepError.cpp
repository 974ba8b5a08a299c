/*
 * Turns a failed step into its message by finding the family whose range of enum values holds it
 * and counting from that family's first step.
 */
#include "model/StepError.h"

#include <algorithm>
#include <cstdio>

namespace lumivane {
namespace {

// Covers count consecutive enumerators starting at first, so a step added to StepError needs its
// family's count raised too.
struct Family {
    StepError first;
    int count;
    const char* procedure;
};

// The one table from steps to their texts.
constexpr Family kFamilies[] = {
    {StepError::ReadData001, 12, "ReadData"},
    {StepError::SaveData001, 12, "SaveData"},
    {StepError::TextDialog001, 2, "frmText"},
    {StepError::FontDialog001, 10, "frmFont"},
};

}  // namespace

std::string withLineFeeds(std::string message) {
    std::replace(message.begin(), message.end(), '\r', '\n');
    return message;
}

std::string stepMessage(StepError step, std::string_view detail) {
    const int value = static_cast<int>(step);
    for (const Family& f : kFamilies) {
        const int first = static_cast<int>(f.first);
        if (value < first || value >= first + f.count) continue;
        char text[40];
        // ReadData010 has the value 9 in a family starting at 0, so 9 - 0 + 1 prints as 010.
        std::snprintf(text, sizeof text, "Error at %s %03d", f.procedure, value - first + 1);
        std::string message = text;
        if (!detail.empty()) {
            message += '\r';
            message += detail;
        }
        return message;
    }
    // A value outside every family gives an empty message.
    return {};
}

std::string StepFailure::message() const { return stepMessage(step, detail); }

}  // namespace lumivane
