#pragma once
#include <cstdint>
#include <optional>

namespace lumivane {

// The memory the system can give the program now without swapping, as its
// kernel estimates it (MemAvailable in /proc/meminfo); nothing where the
// system does not tell.
std::optional<std::uint64_t> freeMemoryBytes();

}  // namespace lumivane
