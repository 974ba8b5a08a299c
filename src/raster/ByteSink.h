#pragma once
#include <cstddef>

namespace lumivane {

// Where an encoder puts the bytes of a file, in order. write() returns false
// when the sink took less than it was given; the encoder then stops.
class ByteSink {
public:
    virtual ~ByteSink() = default;
    virtual bool write(const void* bytes, std::size_t count) = 0;
};

}  // namespace lumivane
