#pragma once
#include <string>
#include <vector>

#include "background/DesktopWays.h"
#include "background/WayStatus.h"
#include "export/PictureExport.h"
#include "model/ExitStatus.h"

namespace lumivane {

// What the command tells at its end: the message (empty after Cancel, when
// nothing is said) and the command line's exit status: Done, DesignUnreadable,
// NotWritten (a picture), NoWayHere or NotTaken (the desktop refused, the
// user cancelled, or no answer came).
struct BackgroundReport {
    ExitStatus exitStatus = ExitStatus::Done;
    bool failed = false;
    std::string message;
    friend bool operator==(const BackgroundReport&, const BackgroundReport&) = default;
};

BackgroundReport backgroundSetReport(BackgroundWay way, std::size_t screens);
BackgroundReport designUnreadableReport(const std::string& path, const std::string& reason);
// Cancelled while the pictures were made: nothing set, nothing said.
BackgroundReport backgroundStoppedReport();
// A setting's pictures (or their folder) not all made: nothing said after
// Cancel, else which picture and why, as Export Picture says it.
BackgroundReport picturesNotMadeReport(const ExportFailure& failure);
// The window system shows no screen to make a picture for.
BackgroundReport noScreenReport();
// No way here: the pictures stay, for the user to set by hand.
BackgroundReport noWayReport(const std::string& currentDesktop, const std::vector<std::string>& pictures);
// The way the desktop took ended otherwise: why, and where the pictures are.
BackgroundReport notTakenReport(BackgroundWay way, const WayFailure& failure, const std::vector<std::string>& pictures);

// XFCE's settings hold the pictures but xfdesktop, which shows them, is not
// running: what is said after the report of the way that came next.
std::string xfdesktopAbsentNote();
// ... and no way came next: nothing shows them now.
BackgroundReport xfdesktopAbsentReport(const std::vector<std::string>& pictures);
// The report with a line more.
BackgroundReport withNote(BackgroundReport report, const std::string& note);

}  // namespace lumivane
