#pragma once
#include <cstdint>
#include <memory>

namespace lumivane {

// A block of 0xffRRGGBB pixels, rows packed one after the other, that copies
// of it share until one of them writes: writable() first takes a copy of its
// own while another holder still reads the pixels, so what a holder reads
// never changes under it.
class PixelBuffer {
public:
    PixelBuffer() = default;
    // A block of width × height pixels, not yet written. Sides below 1, or
    // too large for memory, give an empty buffer.
    static PixelBuffer unfilled(std::int32_t width, std::int32_t height);
    // Takes width × height in the block it has, its pixels not yet written,
    // when no one else holds the block and the new size fills at least half
    // of it: a picture resized step by step then costs no fresh memory,
    // whose first touch costs more than drawing into it. False, changing
    // nothing, otherwise.
    bool reshape(std::int32_t width, std::int32_t height);

    std::int32_t width() const { return width_; }
    std::int32_t height() const { return height_; }
    bool isEmpty() const { return !block_; }
    const std::uint32_t* pixels() const { return block_.get(); }
    // The pixels to write into, made this holder's own first.
    std::uint32_t* writable();
    // How many holders share the pixels: read-only views count as holders too.
    bool isShared() const { return block_.use_count() > 1; }
    // The block itself, for a view that must keep it alive while it reads.
    const std::shared_ptr<std::uint32_t>& block() const { return block_; }

private:
    std::shared_ptr<std::uint32_t> block_;
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    std::size_t capacity_ = 0;  // bytes of the block
};

}  // namespace lumivane
