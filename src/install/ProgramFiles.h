#pragma once
#include <optional>
#include <string>
#include <vector>

namespace lumivane {

// Where the program finds the files it brings along. Its folder is read from
// /proc/self/exe, never from the environment or a search path; each file
// stands beside the program (a build tree, or a copy kept in one folder) or
// in the installed layout under the same prefix.

// The running program's folder with exactly one trailing "/"; nothing when
// /proc cannot tell.
std::optional<std::string> programFolder();

// A folder with exactly one trailing "/": one already ending in "/" (the
// root) is returned unchanged, any other gains one. An empty folder stands
// for the current one, "./".
std::string withTrailingSlash(std::string folder);

// A data file (the help file): beside the program, then in
// ../share/lumivane/. Written without "bin/.." so that messages show the
// folder a user knows.
std::vector<std::string> dataFileCandidates(const std::string& programFolder, const std::string& name);

// A loadable module (the text printer): beside the program, then in
// ../lib/lumivane/plugins/.
std::vector<std::string> moduleCandidates(const std::string& programFolder, const std::string& name);

}  // namespace lumivane
