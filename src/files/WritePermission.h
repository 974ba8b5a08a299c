#pragma once
#include <string>

namespace lumivane {

// Whether the file at `path` exists with no write permission bit set: the
// user marked it read-only. Decided by its mode rather than by access(), so
// that it holds for root too, who may write anything.
bool markedReadOnly(const std::string& path);

}  // namespace lumivane
