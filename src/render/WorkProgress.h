#pragma once
#include <algorithm>
#include <atomic>

#include "render/DrawProgress.h"

namespace lumivane {

// Long work watched from another thread: how much of it is done, and a
// request to stop it early. The work asks stopRequested() between its
// pieces and leaves what it has not begun. It runs in parts, each a share
// of the whole; a part tells how far into itself it is, from any of the
// threads that share it, and the watcher reads the share of the whole done.
// A drawing watched this way is one of the parts.
class WorkProgress final : public DrawProgress {
public:
    void requestStop() { stop_.store(true, std::memory_order_relaxed); }
    bool stopRequested() const override { return stop_.load(std::memory_order_relaxed); }

    // The next part of the work spans shares from..to of the whole.
    void beginPart(float from, float to) {
        from_.store(from, std::memory_order_relaxed);
        to_.store(to, std::memory_order_relaxed);
        done_.store(from, std::memory_order_relaxed);
    }
    // How far into the current part the work is, 0..1. Threads report in
    // any order, so the share only ever moves forward within a part.
    void report(float partDone) override {
        const float from = from_.load(std::memory_order_relaxed);
        const float to = to_.load(std::memory_order_relaxed);
        const float share = from + std::clamp(partDone, 0.0f, 1.0f) * (to - from);
        float seen = done_.load(std::memory_order_relaxed);
        while (share > seen && !done_.compare_exchange_weak(seen, share, std::memory_order_relaxed)) {
        }
    }
    // The share of the whole work done, 0..1.
    float done() const { return done_.load(std::memory_order_relaxed); }

private:
    std::atomic<bool> stop_{false};
    std::atomic<float> from_{0.0f};
    std::atomic<float> to_{1.0f};
    std::atomic<float> done_{0.0f};
};

}  // namespace lumivane
