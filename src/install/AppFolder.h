#pragma once
#include <string>

#include "install/ProgramFiles.h"

namespace lumivane {

// The folder that holds the running program file, with exactly one trailing
// "/"; the working folder when /proc cannot tell.
std::string appFolder();

// The path up to and including its last "/", or appFolder when the path
// holds no "/" at all.
std::string folderOf(const std::string& path, const std::string& appFolder);

}  // namespace lumivane
