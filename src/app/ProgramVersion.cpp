#include "app/ProgramVersion.h"

namespace lumivane {

// The build passes the project's version; a file compiled outside it still says something true.
#ifndef LUMIVANE_VERSION
#define LUMIVANE_VERSION "unknown"
#endif

std::string programVersion() { return LUMIVANE_VERSION; }

}  // namespace lumivane
