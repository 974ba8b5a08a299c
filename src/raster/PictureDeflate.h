#pragma once
#include <cstddef>
#include <vector>

namespace lumivane {

// The rows of a band as a PNG stores them unfiltered, one after another:
// each a filter byte (0), then three bytes (red, green, blue) a pixel.
struct PackedRows {
    const unsigned char* bytes = nullptr;  // rows × (3 × width + 1) bytes
    int width = 0;
    int rows = 0;
};

// Compresses the rows into a raw deflate stream that refers to nothing
// before them. Unless `last`, the stream is left open as a sync flush
// leaves it (its last block not final, then an empty stored block), so
// that the next band's stream may follow it as one; the last band's
// stream ends the whole. Appends to `out`.
//
// The pictures are runs of equal pixels whose edges move a little from row
// to row, so matches are looked for only where such a picture has them:
// the pixel to the left, the distances the row above's matches took at the
// same column, the pixels near it one and two rows up, the distances the
// last matches took and the last two places the next four bytes were met.
// That packs such rows within a few per cent of libdeflate's level 7, which
// searches every earlier place, in about a third of its time. The bytes
// depend on the rows alone.
void deflatePackedRows(const PackedRows& rows, bool last, std::vector<unsigned char>& out);

}  // namespace lumivane
