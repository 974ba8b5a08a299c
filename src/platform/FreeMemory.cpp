/*
 * Scans /proc/meminfo for the MemAvailable line and turns its kilobytes into bytes; a file that
 * cannot be opened ends the loop at once, giving nullopt.
 */
#include "platform/FreeMemory.h"

#include <fstream>
#include <sstream>
#include <string>

namespace lumivane {

std::optional<std::uint64_t> freeMemoryBytes() {
    std::ifstream meminfo("/proc/meminfo");
    std::string line;
    while (std::getline(meminfo, line)) {
        std::istringstream fields(line);
        std::string name;
        std::uint64_t kilobytes = 0;
        if (fields >> name >> kilobytes && name == "MemAvailable:") return kilobytes * 1024;
    }
    return std::nullopt;
}

}  // namespace lumivane
