#pragma once
#include <string>

namespace lumivane {

// The name the Designs window shows under a design: its file name without
// the folder and the .lmv ending (any case), each "-" and "_" a space, the
// first letter a capital ("warm-dusk.lmv": "Warm dusk"). The rest is kept as
// written, so a name the user gave a file still reads as theirs.
std::string designTitle(const std::string& path);

}  // namespace lumivane
