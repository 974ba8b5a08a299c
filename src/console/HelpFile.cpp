/*
 * Builds the help file's path from the application folder and turns a help request into the anchor
 * the viewer jumps to.
 */
#include "console/HelpFile.h"

#include "document/AppFolder.h"

namespace lumivane {

std::string helpFilePath() { return helpFilePath(appFolder()); }

std::string helpFilePath(const std::string& appFolder) { return withTrailingSlash(appFolder) + kHelpFileName; }

std::string helpAnchor(HelpRequest request) {
    if (request.command == HelpCommand::Context) return "topic" + std::to_string(request.data);
    return "contents";
}

}  // namespace lumivane
