/*
 * Joins the progress of several pictures into one share done and one stop request.
 */
#include "background/PicturesWork.h"

#include <algorithm>

namespace lumivane {

// At least one part is made even for zero pictures, as begin() subtracts 1 from the count and
// done() divides by it.
PicturesWork::PicturesWork(std::size_t pictures) {
    for (std::size_t i = 0; i < std::max<std::size_t>(pictures, 1); ++i)
        parts_.push_back(std::make_unique<WorkProgress>());
}

WorkProgress& PicturesWork::begin(std::size_t index) {
    const std::size_t held = std::min(index, parts_.size() - 1);
    current_.store(held, std::memory_order_relaxed);
    return *parts_[held];
}

float PicturesWork::done() const {
    // The index is read once so that both terms speak of the same picture. With the third of four
    // half done, the share is (2 + 0.5) / 4 = 0.625.
    const std::size_t current = current_.load(std::memory_order_relaxed);
    return (static_cast<float>(current) + parts_[current]->done()) / static_cast<float>(parts_.size());
}

void PicturesWork::requestStop() {
    stop_.store(true, std::memory_order_relaxed);
    for (const auto& part : parts_) part->requestStop();
}

}  // namespace lumivane
