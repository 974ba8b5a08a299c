#include "raster/BmpWriter.h"

#include "raster/BandMemory.h"
#include "raster/RowPacking.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <limits>
#include <mutex>
#include <vector>


namespace lumivane {
namespace {

constexpr std::size_t kHeaderBytes = 14 + 40;
// Rows are converted into a buffer of about this size, small enough to stay in cache.
constexpr std::size_t kBandBytes = std::size_t{1} << 19;
// Qt's writer states 72 dpi for an image that has no resolution.
constexpr std::int32_t kDefaultDotsPerMeter = 2834;

std::size_t paddedRowBytes(int width) { return (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3}; }

std::uint64_t fileBytes(int width, int height) {
    return kHeaderBytes + static_cast<std::uint64_t>(paddedRowBytes(width)) * static_cast<std::uint64_t>(height);
}

void put16(unsigned char*& at, std::uint16_t v) {
    at[0] = static_cast<unsigned char>(v);
    at[1] = static_cast<unsigned char>(v >> 8);
    at += 2;
}

void put32(unsigned char*& at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(v >> (8 * i));
    at += 4;
}

std::array<unsigned char, kHeaderBytes> header(const PictureBands& image) {
    std::array<unsigned char, kHeaderBytes> bytes{};
    unsigned char* at = bytes.data();
    const auto dotsPerMeter = [](int dpm) { return static_cast<std::uint32_t>(dpm ? dpm : kDefaultDotsPerMeter); };
    // File header.
    *at++ = 'B';
    *at++ = 'M';
    put32(at, static_cast<std::uint32_t>(fileBytes(image.width, image.height)));
    put32(at, 0);  // two reserved words
    put32(at, kHeaderBytes);
    // Info header: bottom-up rows, one plane, 24 bits, no compression, no palette.
    put32(at, 40);
    put32(at, static_cast<std::uint32_t>(image.width));
    put32(at, static_cast<std::uint32_t>(image.height));
    put16(at, 1);
    put16(at, 24);
    put32(at, 0);
    put32(at, static_cast<std::uint32_t>(paddedRowBytes(image.width) * static_cast<std::size_t>(image.height)));
    put32(at, dotsPerMeter(image.dotsPerMeterX));
    put32(at, dotsPerMeter(image.dotsPerMeterY));
    put32(at, 0);
    put32(at, 0);
    return bytes;
}


// Hands each band's bytes to the sink in the file's order, from whichever
// thread packed it: a band waits until the one before it in the file is written.
class OrderedSink {
public:
    explicit OrderedSink(const ByteSink& sink) : sink_(sink) {}
    // A band that could not be packed (`packed` clear) fails the writing.
    void write(std::size_t position, const unsigned char* bytes, std::size_t count, bool packed = true) {
        std::unique_lock lock(mutex_);
        turn_.wait(lock, [&] { return next_ == position; });
        // Only this band's thread writes now; the others may go on packing.
        const bool failed = failed_ || !packed;
        lock.unlock();
        const bool written = !failed && sink_(bytes, count);
        lock.lock();
        failed_ = !written;
        ++next_;
        turn_.notify_all();
    }
    bool failed() const {
        std::lock_guard lock(mutex_);
        return failed_;
    }

private:
    const ByteSink& sink_;
    mutable std::mutex mutex_;
    std::condition_variable turn_;
    std::size_t next_ = 0;
    bool failed_ = false;
};

}  // namespace

bool canWriteBmp24(const PixelImageView& image) { return image.pixels != nullptr && canWriteBmp24(bandsOf(image)); }

bool canWriteBmp24(const PictureBands& image) {
    return !image.isEmpty() && fileBytes(image.width, image.height) <= std::numeric_limits<std::uint32_t>::max();
}

bool writeBmp24(const PixelImageView& image, const ByteSink& sink) {
    return image.pixels != nullptr && writeBmp24Bands(bandsOf(image), sink, 1);
}

bool writeBmp24Bands(const PictureBands& image, const ByteSink& sink, unsigned threads) {
    if (!canWriteBmp24(image)) return false;
    const auto head = header(image);
    if (!sink(head.data(), head.size())) return false;

    const std::size_t rowBytes = paddedRowBytes(image.width);
    const auto bandRows = static_cast<int>(std::max<std::size_t>(1, kBandBytes / rowBytes));
    const auto count = static_cast<std::size_t>((image.height + bandRows - 1) / bandRows);
    OrderedSink ordered(sink);
    // The bottom band first, as the file begins with the bottom row.
    image.forEach(bandRows, true, threads, [&](std::size_t index, const PixelImageView& rows) {
        const std::size_t position = count - 1 - index;
        // A band after a failed write is not packed, but takes its turn.
        if (ordered.failed() || !rows.pixels) return ordered.write(position, nullptr, 0, rows.pixels != nullptr);
        thread_local BandMemory memory;
        const std::size_t bytes = static_cast<std::size_t>(rows.height) * rowBytes;
        auto* packed = static_cast<unsigned char*>(memory.bytes(bytes));
        if (!packed) return ordered.write(position, nullptr, 0, false);
        for (int r = 0; r < rows.height; ++r) {
            unsigned char* to = packed + static_cast<std::size_t>(rows.height - 1 - r) * rowBytes;
            packRow24(rows.row(r), rows.width, to, PackedOrder::BlueGreenRed);
            std::fill(to + static_cast<std::size_t>(rows.width) * 3, to + rowBytes, 0);
        }
        ordered.write(position, packed, bytes);
    });
    return !ordered.failed();
}

}  // namespace lumivane
