/*
 * Decides whether a desktop can hold a separate dark-mode picture, and words the reports for when
 * it can or cannot.
 */
#include "background/DarkMode.h"

#include <algorithm>

#include "background/SettingsCommands.h"

namespace lumivane {
namespace {

constexpr const char* kOneBackground = "This desktop shows one background in both light and dark mode";

}  // namespace

bool keepsDarkPicture(std::optional<BackgroundWay> way, const std::vector<std::string>& schemaKeys) {
    if (!way) return false;
    const std::optional<SettingsSchema> schema = settingsSchema(*way);
    // Two conditions hold here: the way's schema names a dark key, and the installed schema really
    // lists it. GNOME settings without picture-uri-dark among the keys give false.
    return schema && schema->darkPictureKey &&
           std::find(schemaKeys.begin(), schemaKeys.end(), schema->darkPictureKey) != schemaKeys.end();
}

BackgroundReport oneBackgroundReport() {
    return {ExitStatus::NoDarkMode, true,
            std::string(kOneBackground) + ": the dark-mode background was not set. Set as Desktop Background "
                                          "sets the background of both."};
}

BackgroundReport withDarkNotSet(BackgroundReport report) {
    // A failure passes through unchanged, so NoDarkMode never hides the status of a setting that
    // failed outright.
    if (report.failed) return report;
    report = withNote(std::move(report), std::string(kOneBackground) + ": the dark-mode design was not set.");
    report.exitStatus = ExitStatus::NoDarkMode;
    return report;
}

BackgroundReport darkBackgroundSetReport() {
    return {ExitStatus::Done, false, "The design is the desktop's dark-mode background now."};
}

}  // namespace lumivane
