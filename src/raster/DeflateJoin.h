#pragma once
#include <cstddef>
#include <optional>
#include <vector>

namespace lumivane {

// Where a complete raw deflate stream's last block starts and where the
// stream ends, in bits from its start (bit 0 the lowest of the first byte).
struct DeflateEnds {
    std::size_t finalBlockBit = 0;
    std::size_t endBit = 0;
};

// Walks the blocks of a raw deflate stream, reading every code without
// producing any output. Nothing when the bytes are not a whole valid stream.
std::optional<DeflateEnds> findDeflateEnds(const unsigned char* data, std::size_t size);

// Turns a complete raw deflate stream into a part that another stream may
// follow: its final block no longer final, then an empty stored block that
// ends on a byte boundary, as a sync flush leaves a stream. Streams that do
// not refer back into each other may be joined this way into one. False,
// changing nothing, when the bytes are not a whole valid stream.
bool openDeflateEnd(std::vector<unsigned char>& stream);

}  // namespace lumivane
