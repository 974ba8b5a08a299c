#pragma once
#include <cstdint>

namespace lumivane {

// The byte order of a packed three-byte pixel.
enum class PackedOrder {
    BlueGreenRed,  // as a bitmap file stores it
    RedGreenBlue,  // as a PNG file stores it
};

// Packs `width` pixels of a row of 0xffRRGGBB words into three bytes each
// at `to`, in the given order; `to` holds at least 3 × width bytes.
void packRow24(const std::uint32_t* from, int width, unsigned char* to, PackedOrder order);

}  // namespace lumivane
