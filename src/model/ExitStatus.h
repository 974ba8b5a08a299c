#pragma once

namespace lumivane {

// The exit statuses of lumivane, lumivane-render and lumivane
// --set-background. Each mode documents its own in its usage, its manual
// page and the README; scripts test these numbers, so they never change.
// Two modes may give one number different meanings.
enum class ExitStatus : int {
    Done = 0,              // every mode: what was asked for is done
    HelpFileMissing = 1,   // lumivane --help-file
    DesignUnreadable = 1,  // lumivane-render, --set-background
    UsageError = 2,        // every mode
    NotWritten = 3,        // lumivane-render: the output; --set-background: a picture
    ThumbnailTooCostly = 4,  // lumivane-render --thumbnail: the texts cost more than kThumbnailTextCost
    NoWayHere = 4,           // --set-background: no way to set a background on this desktop
    NotTaken = 5,  // --set-background: the desktop refused, the user cancelled, or no answer came
    NoDarkMode = 6,  // --set-background --dark: the desktop shows one background in both modes; the light one was set
};

constexpr int exitCode(ExitStatus status) { return static_cast<int>(status); }

}  // namespace lumivane
