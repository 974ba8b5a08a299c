#pragma once
#include <string>

namespace lumivane {

// How handing the pictures to a desktop ended.
enum class WayOutcome {
    Set,        // the desktop took them
    NotHere,    // not this desktop: its service, schema or display is not there
    Failed,     // the desktop answered with an error
    Cancelled,  // the user cancelled the desktop's question
    Refused,    // the desktop refused (the permission withheld)
    NoAnswer,   // no answer within the time allowed
};

struct WayResult {
    WayOutcome outcome = WayOutcome::Set;
    std::string detail;  // what went wrong, for the message
    friend bool operator==(const WayResult&, const WayResult&) = default;
};

}  // namespace lumivane
