#include "recent/RecentEntry.h"

namespace lumivane {

// The type the shared MIME info declares, the name the desktop entry shows.
RecentEntry designEntry(const std::string& designPath) {
    return {designPath, "application/x-lumivane-design", "Lumivane", "lumivane %u"};
}

}  // namespace lumivane
