/*
 * Keeps one block and hands it out again until a larger request replaces it, mapped directly on
 * Linux where pages can be populated up front, otherwise taken from malloc.
 */
#include "raster/BandMemory.h"

#include <cstdlib>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace lumivane {
namespace {

void* allocate(std::size_t size) {
#if defined(__linux__) && defined(MAP_POPULATE)
    void* block = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    return block == MAP_FAILED ? nullptr : block;
#else
    return std::malloc(size);
#endif
}

void release(void* block, std::size_t size) {
    if (!block) return;
#if defined(__linux__) && defined(MAP_POPULATE)
    munmap(block, size);
#else
    (void)size;
    std::free(block);
#endif
}

}  // namespace

BandMemory::~BandMemory() { release(block_, size_); }

void* BandMemory::bytes(std::size_t count) {
    if (count <= size_ && block_) return block_;
    // The old block goes first, so its bytes are not carried over and pointers from earlier calls
    // become invalid.
    release(block_, size_);
    // Whole pages, and a little room for the next band's growth.
    constexpr std::size_t kPage = 4096;
    // For 10000 bytes: 10000 + 1250, rounded up to 12288, three pages.
    const std::size_t size = (count + count / 8 + kPage - 1) / kPage * kPage;
    block_ = allocate(size);
    size_ = block_ ? size : 0;
    return block_;
}

}  // namespace lumivane
