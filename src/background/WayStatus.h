#pragma once
#include <string>

#include "model/Result.h"

namespace lumivane {

// Why a desktop did not take the pictures.
struct WayFailure {
    enum Kind {
        NotHere,    // not this desktop: its service, schema or display is not there
        Failed,     // the desktop answered with an error
        Cancelled,  // the user cancelled the desktop's question
        Refused,    // the desktop refused (the permission withheld)
        NoAnswer,   // no answer within the time allowed
    };
    Kind kind = Failed;
    std::string detail;  // what went wrong, for the message
    friend bool operator==(const WayFailure&, const WayFailure&) = default;
};

// How handing the pictures to a desktop ended: taken, or why not.
using WayStatus = Result<void, WayFailure>;

}  // namespace lumivane
