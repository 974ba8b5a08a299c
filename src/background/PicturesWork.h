#pragma once
#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

#include "render/WorkProgress.h"

namespace lumivane {

// The making of a setting's pictures, one after another, watched as one
// piece of work: the share done runs over all of them, and a stop asked for
// stops the picture being made and every one after it.
class PicturesWork {
public:
    explicit PicturesWork(std::size_t pictures);

    // The progress of picture `index`, which is being made from now on.
    WorkProgress& begin(std::size_t index);
    float done() const;
    void requestStop();
    bool stopRequested() const { return stop_.load(std::memory_order_relaxed); }

private:
    std::vector<std::unique_ptr<WorkProgress>> parts_;
    std::atomic<std::size_t> current_{0};
    std::atomic<bool> stop_{false};
};

}  // namespace lumivane
