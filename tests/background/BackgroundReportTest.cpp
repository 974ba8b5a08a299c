// What the command says at its end and the command line's exit status.
#include "background/BackgroundReport.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

// Checks the reports by a table: each case builds one from an outcome, and the loop compares its
// numeric exit status, its failed flag and the phrases its message must hold. Phrases are searched
// as parts, so the wording around them may change. An empty message, or one that must begin with
// given words, is checked after the loop, since a search for parts shows neither.
bool says(const BackgroundReport& report, const std::string& text) {
    return report.message.find(text) != std::string::npos;
}

TEST(BackgroundReport, EachOutcomeItsStatusAndWhatTheUserNeedsToKnow) {
    const std::vector<std::string> pictures = {"/b/background-5-1.png", "/b/background-5-2.png"};
    struct Case {
        const char* what;
        BackgroundReport report;
        int status;
        bool failed;
        // All of these must occur, in whatever order; an empty list demands nothing of the
        // message.
        std::vector<std::string> said;
    };
    // Status and failed flag are separate: stopping while the pictures are made and cancelling at
    // the portal both give 5, but only the second counts as failed. The full stop in "on 1
    // screen." matters, as it keeps "on 1 screens" from passing.
    const Case cases[] = {
        {"set on two screens", backgroundSetReport(BackgroundWay::RootWindow, 2), 0, false, {"on 2 screens"}},
        {"set on one", backgroundSetReport(BackgroundWay::GnomeSettings, 1), 0, false, {"on 1 screen."}},
        {"set by the portal", backgroundSetReport(BackgroundWay::Portal, 2), 0, false, {"by the desktop portal"}},
        {"design unreadable", designUnreadableReport("/d/x.lmv", "ReadData001"), 1, true, {"/d/x.lmv", "ReadData001"}},
        {"not written",
         picturesNotMadeReport({ExportFailure::NotWritten, pictures[0], "No space left on device"}),
         3,
         true,
         {pictures[0], "No space left on device", "as it was"}},
        {"out of memory",
         picturesNotMadeReport({ExportFailure::OutOfMemory, pictures[1], "does not fit in the memory"}),
         3,
         true,
         {pictures[1], "does not fit in the memory", "as it was"}},
        {"stopped while made", picturesNotMadeReport({ExportFailure::Stopped, pictures[0], {}}), 5, false, {}},
        {"no way", noWayReport("sway", pictures), 4, true, {"(sway)", pictures[0], pictures[1]}},
        {"no way, desktop unnamed", noWayReport("", {pictures[0]}), 4, true, {"this desktop.", "The picture is"}},
        {"cancelled",
         notTakenReport(BackgroundWay::Portal, {WayFailure::Cancelled, {}}, pictures),
         5,
         true,
         {"cancelled", pictures[0], pictures[1]}},
        {"refused",
         notTakenReport(BackgroundWay::Portal, {WayFailure::Refused, {}}, pictures),
         5,
         true,
         {"the desktop portal refused", pictures[1]}},
        {"no answer",
         notTakenReport(BackgroundWay::Plasma, {WayFailure::NoAnswer, "after 10 seconds"}, pictures),
         5,
         true,
         {"the Plasma shell did not answer", "after 10 seconds", pictures[0]}},
        {"failed",
         notTakenReport(BackgroundWay::Xfce, {WayFailure::Failed, "Permission denied"}, pictures),
         5,
         true,
         {"the XFCE settings", "Permission denied", pictures[1]}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(exitCode(c.report.exitStatus), c.status) << c.what;
        EXPECT_EQ(c.report.failed, c.failed) << c.what;
        for (const std::string& text : c.said) EXPECT_TRUE(says(c.report, text)) << c.what << ": " << c.report.message;
    }
    // Cancel while the pictures are made says nothing.
    EXPECT_TRUE(backgroundStoppedReport().message.empty());
    // The table's empty phrase list lets any message through for this outcome; here it has to be
    // empty.
    EXPECT_TRUE(picturesNotMadeReport({ExportFailure::Stopped, pictures[0], {}}).message.empty());
    // A picture not made is told in Export Picture's words.
    const ExportFailure full{ExportFailure::NotWritten, pictures[0], "No space left on device"};
    // With position 0, rfind can match only at the very start, so this is a prefix test: words put
    // before the export message would give npos instead of 0.
    EXPECT_EQ(picturesNotMadeReport(full).message.rfind(exportFailureMessage(full), 0), 0u)
        << picturesNotMadeReport(full).message;
}

}  // namespace
}  // namespace lumivane
