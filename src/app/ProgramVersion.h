#pragma once
#include <string>

namespace lumivane {

// The release number of both programs, as their --version prints it.
std::string programVersion();

}  // namespace lumivane
