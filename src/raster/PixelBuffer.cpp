#include "raster/PixelBuffer.h"

#include <cstdlib>
#include <cstring>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace lumivane {
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;
// Below this the rounding up to whole huge pages would waste too much.
constexpr std::size_t kHugeFrom = std::size_t{8} << 20;
// More than any picture the program makes (16384 × 16384 pixels is 1 GiB).
constexpr std::size_t kMostBytes = std::size_t{1} << 32;

// The bytes of width × height pixels; 0 for sides below 1 or too large for memory.
std::size_t bytesOf(std::int32_t width, std::int32_t height) {
    if (width < 1 || height < 1) return 0;
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    return bytes > kMostBytes ? 0 : bytes;
}

// A large block is laid on huge pages where the system offers them: its
// first touch then takes a few hundred page faults instead of thousands,
// which for a picture of a few megapixels costs more than drawing into it.
// `bytes` becomes the size of the block given.
void* allocatePixels(std::size_t& bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (bytes >= kHugeFrom) {
        const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
        if (void* block = std::aligned_alloc(kHugePage, rounded)) {
            // Only advice: without huge pages the block works as well, just slower.
            madvise(block, rounded, MADV_HUGEPAGE);
            bytes = rounded;
            return block;
        }
    }
#endif
    return std::malloc(bytes);
}

}  // namespace

PixelBuffer PixelBuffer::unfilled(std::int32_t width, std::int32_t height) {
    PixelBuffer buffer;
    std::size_t bytes = bytesOf(width, height);
    if (bytes == 0) return buffer;
    auto* pixels = static_cast<std::uint32_t*>(allocatePixels(bytes));
    if (!pixels) return buffer;
    buffer.block_.reset(pixels, [](std::uint32_t* p) { std::free(p); });
    buffer.width_ = width;
    buffer.height_ = height;
    buffer.capacity_ = bytes;
    return buffer;
}

bool PixelBuffer::reshape(std::int32_t width, std::int32_t height) {
    const std::size_t bytes = bytesOf(width, height);
    if (bytes == 0 || !block_ || isShared() || bytes > capacity_ || bytes < capacity_ / 2) return false;
    width_ = width;
    height_ = height;
    return true;
}

std::uint32_t* PixelBuffer::writable() {
    if (isShared()) {
        PixelBuffer own = unfilled(width_, height_);
        if (own.isEmpty()) return nullptr;
        std::memcpy(own.block_.get(), block_.get(), static_cast<std::size_t>(width_) * height_ * 4);
        block_ = std::move(own.block_);
    }
    return block_.get();
}

}  // namespace lumivane
