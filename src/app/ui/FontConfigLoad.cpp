#include "app/ui/FontConfigLoad.h"

#include <fontconfig/fontconfig.h>

namespace lumivane {

// Fontconfig sets its default configuration atomically: a caller that comes
// while this one is still reading loads one of its own, and one of the two
// is dropped.
FontConfigLoad::FontConfigLoad() : thread_([] { FcInit(); }) {}

void FontConfigLoad::wait() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace lumivane
