#include "app/ui/LargeBlockReuse.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace lumivane {

void keepLargeBlocksForReuse() {
#if defined(__GLIBC__)
    // Every block comes from the heap (a block of its own mapping, from
    // 32 MB up always, would be given back when freed), and up to 512 MB of
    // freed heap is kept: two 8K pictures and the window's own image fit.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
#endif
}

}  // namespace lumivane
