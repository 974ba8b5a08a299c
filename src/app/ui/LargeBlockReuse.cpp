#include "app/ui/LargeBlockReuse.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace lumivane {

void keepLargeBlocksForReuse() {
#if defined(__GLIBC__)
    // Blocks up to 256 MB come from the heap, and up to 512 MB of freed heap
    // is kept: two 8K pictures and the window's own image fit.
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
#endif
}

}  // namespace lumivane
