/*
 * Builds the closing reports of a background setting: an exit status, a failed flag and a message
 * ready to show. Each builder depends on its arguments alone and keeps no state. The reports that
 * leave the user to set the pictures by hand end in one shared text that lists the files. A note
 * can be put under a finished report afterwards.
 */
#include "background/BackgroundReport.h"

namespace lumivane {
namespace {

// One path to a line, with the wording following the count: two pictures give "The pictures are:",
// two lines, then "Set them in the desktop's own settings."
std::string pictureList(const std::vector<std::string>& pictures) {
    std::string list = pictures.size() == 1 ? "The picture is:\n" : "The pictures are:\n";
    for (const std::string& picture : pictures) list += picture + "\n";
    return list + (pictures.size() == 1 ? "Set it" : "Set them") + " in the desktop's own settings.";
}

}  // namespace

// The portal's message carries no count; the other ways say, for example, "on 1 screen" or "on 2
// screens".
BackgroundReport backgroundSetReport(BackgroundWay way, std::size_t screens) {
    std::string where = way == BackgroundWay::Portal
                            ? std::string("by the desktop portal")
                            : "on " + std::to_string(screens) + (screens == 1 ? " screen" : " screens");
    return {ExitStatus::Done, false, "The design is the desktop background now, " + where + "."};
}

BackgroundReport designUnreadableReport(const std::string& path, const std::string& reason) {
    return {ExitStatus::DesignUnreadable, true, "The design could not be read:\n" + path + "\n\n" + reason};
}

BackgroundReport backgroundStoppedReport() { return {ExitStatus::NotTaken, false, {}}; }

BackgroundReport picturesNotMadeReport(const ExportFailure& failure) {
    // A stop is no failure to tell of, so it takes the silent report, whose failed flag is false
    // and whose message is empty.
    if (failure.kind == ExportFailure::Stopped) return backgroundStoppedReport();
    return {ExitStatus::NotWritten, true,
            exportFailureMessage(failure) + "\n\nThe desktop background is as it was."};
}

BackgroundReport noScreenReport() {
    return {ExitStatus::NoWayHere, true, "There is no screen to make a background for: no display answers."};
}

BackgroundReport noWayReport(const std::string& currentDesktop, const std::vector<std::string>& pictures) {
    const std::string desktop = currentDesktop.empty() ? "this desktop" : "this desktop (" + currentDesktop + ")";
    return {ExitStatus::NoWayHere, true,
            "Lumivane knows no way to set the background of " + desktop + ".\n\n" + pictureList(pictures)};
}

BackgroundReport notTakenReport(BackgroundWay way, const WayFailure& failure,
                                const std::vector<std::string>& pictures) {
    std::string why;
    // Cancelled here is the desktop's own answer: the setter ends its own cancel with the silent
    // report before it gets this far.
    switch (failure.kind) {
        case WayFailure::Cancelled: why = "The background was not set: the request was cancelled."; break;
        case WayFailure::Refused:
            why = "The background was not set: " + std::string(wayName(way)) + " refused it.";
            break;
        case WayFailure::NoAnswer:
            why = "The background was not set: " + std::string(wayName(way)) + " did not answer.";
            break;
        default: why = "The background could not be set through " + std::string(wayName(way)) + "."; break;
    }
    // For a cancelled or refused request the sentence stands alone; the other kinds get the detail
    // on a line below it, when there is one.
    if (!failure.detail.empty() && failure.kind != WayFailure::Cancelled && failure.kind != WayFailure::Refused)
        why += "\n" + failure.detail;
    return {ExitStatus::NotTaken, true, why + "\n\n" + pictureList(pictures)};
}

std::string xfdesktopAbsentNote() {
    return "xfdesktop, XFCE's desktop, is not running: XFCE's settings hold the pictures for when it starts.";
}

BackgroundReport xfdesktopAbsentReport(const std::vector<std::string>& pictures) {
    return {ExitStatus::NoWayHere, true,
            "xfdesktop, XFCE's desktop, is not running, so nothing shows the background now. XFCE's settings "
            "hold the pictures for when it starts.\n\n" +
                pictureList(pictures)};
}

// An empty note leaves the report as it was, so callers can pass theirs unchecked. A report
// without a message takes the note with no line break before it.
BackgroundReport withNote(BackgroundReport report, const std::string& note) {
    if (!note.empty()) report.message += (report.message.empty() ? "" : "\n") + note;
    return report;
}

}  // namespace lumivane
