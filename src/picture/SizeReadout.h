#pragma once
#include <string>

namespace lumivane {

// The picture window's size read-out: " W", the width, ", H", the height,
// each number with its leading space or minus sign (" W 320, H 240").
std::string sizeReadout(long long width, long long height);

}  // namespace lumivane
