#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>

namespace lumivane {

// The threads the machine runs at once for this process (at least 1): the
// processors it may run on.
unsigned hardwareThreads();

// Calls work(i) once for every i in 0..count-1, spread over at most
// `threads` threads started for it while the calling one waits, and returns
// when all are done. Which thread takes which i varies, so each call must
// write only what belongs to its i. A thread count of 0 or 1, or a single
// call, runs here, in order.
void forEachIndex(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& work);

// Splits rows 0..rows-1 into as many bands as there are threads, each of at
// least minRows rows, and calls work(first, end) once for each band's rows
// first..end-1 (spread as forEachIndex spreads its calls).
void forEachRowBand(std::int64_t rows, std::int64_t minRows, unsigned threads,
                    const std::function<void(std::int64_t, std::int64_t)>& work);

}  // namespace lumivane
