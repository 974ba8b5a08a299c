#pragma once
#include <cstddef>

namespace lumivane {

// Memory a thread keeps for bands of rows and reuses from band to band,
// grown when a band needs more. New memory comes with its pages already
// in place (one request to the system, not one fault a page): on a virtual
// machine each fault costs several microseconds, and a band's memory is
// hundreds of pages. Its bytes are not cleared.
class BandMemory {
public:
    BandMemory() = default;
    ~BandMemory();
    BandMemory(const BandMemory&) = delete;
    BandMemory& operator=(const BandMemory&) = delete;

    // At least `count` bytes, aligned for any pixel; null when memory ran out.
    void* bytes(std::size_t count);

private:
    void* block_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace lumivane
