#include "platform/ImageMemory.h"

#include <algorithm>
#include <cstdlib>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace lumivane {
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;
// Below this the rounding up to whole huge pages would waste too much.
constexpr std::size_t kHugeFrom = std::size_t{8} << 20;

void releaseBlock(void* block) { std::free(block); }

}  // namespace

QImage newUnfilledImage(std::int32_t width, std::int32_t height, QImage::Format format) {
    width = std::max(width, 0);
    height = std::max(height, 0);
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    const std::size_t bytes = rowBytes * static_cast<std::size_t>(height);
    if (QImage::toPixelFormat(format).bitsPerPixel() == 32 && bytes >= kHugeFrom) {
        const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
        if (void* block = std::aligned_alloc(kHugePage, rounded)) {
            // Only advice: without huge pages the block works as well, just slower.
            madvise(block, rounded, MADV_HUGEPAGE);
            QImage image(static_cast<uchar*>(block), width, height, static_cast<qsizetype>(rowBytes), format,
                         releaseBlock, block);
            if (!image.isNull()) return image;
            std::free(block);
        }
    }
#endif
    return QImage(width, height, format);
}

}  // namespace lumivane
