#include "raster/ParallelWork.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <sched.h>
#endif

namespace lumivane {

unsigned hardwareThreads() {
#if defined(__linux__)
    // The processors this process may run on: a process held to two of
    // sixteen (taskset, a container's share) that started sixteen threads
    // would only have them take turns.
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
        const int count = CPU_COUNT(&allowed);
        if (count > 0) return static_cast<unsigned>(count);
    }
#endif
    return std::max(1u, std::thread::hardware_concurrency());
}

void forEachIndex(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& work) {
    const std::size_t workers = std::min<std::size_t>(threads, count);
    if (workers <= 1) {
        for (std::size_t i = 0; i < count; ++i) work(i);
        return;
    }
    // Each thread takes the next index left, so a slow one holds up no other.
    std::atomic<std::size_t> next{0};
    const auto drain = [&] {
        for (std::size_t i = next++; i < count; i = next++) work(i);
    };
    // Every index on a thread of its own while this one waits: a thread
    // started beside one that keeps busy was seen to share that one's
    // processor for tens of milliseconds (two threads on two processors
    // took as long as one), while threads started by one that then waits
    // spread at once.
    std::vector<std::jthread> pool;
    pool.reserve(workers);
    try {
        for (std::size_t t = 0; t < workers; ++t) pool.emplace_back(drain);
    } catch (const std::system_error&) {
        // No more threads to be had: those started do the rest, or this one.
    }
    if (pool.empty()) drain();
}

void forEachRowBand(std::int64_t rows, std::int64_t minRows, unsigned threads,
                    const std::function<void(std::int64_t, std::int64_t)>& work) {
    if (rows <= 0) return;
    const std::int64_t most = std::max<std::int64_t>(1, rows / std::max<std::int64_t>(minRows, 1));
    const std::int64_t bands = std::clamp<std::int64_t>(threads, 1, most);
    forEachIndex(static_cast<std::size_t>(bands), static_cast<unsigned>(bands), [&](std::size_t i) {
        const auto band = static_cast<std::int64_t>(i);
        work(rows * band / bands, rows * (band + 1) / bands);
    });
}

}  // namespace lumivane
