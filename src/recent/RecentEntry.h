#pragma once
#include <string>

namespace lumivane {

// What the desktop's list of recently used files records for a design: the
// file, its type and the program that opens it.
struct RecentEntry {
    std::string path;  // absolute
    std::string mimeType;
    std::string appName;
    std::string appExec;  // %u stands for the file's URI
};

RecentEntry designEntry(const std::string& designPath);

}  // namespace lumivane
