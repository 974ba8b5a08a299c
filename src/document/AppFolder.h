#pragma once
#include <string>

namespace lumivane {

// The folder that holds the running program file, with exactly one trailing "/".
std::string appFolder();

// A folder with exactly one trailing "/": one already ending in "/" (the
// root) is returned unchanged, any other gains one. An empty folder stands
// for the current one, "./".
std::string withTrailingSlash(std::string folder);

// The path up to and including its last "/", or appFolder when the path
// holds no "/" at all.
std::string folderOf(const std::string& path, const std::string& appFolder);

}  // namespace lumivane
