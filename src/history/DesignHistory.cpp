#include "history/DesignHistory.h"

namespace lumivane {

void DesignHistory::keep(std::deque<Design>& steps, const Design& design) const {
    if (limit_ == 0) return;
    if (steps.size() == limit_) steps.pop_front();
    steps.push_back(design);
}

bool DesignHistory::record(const Design& before, const Design& after) {
    if (before == after) return false;
    keep(undo_, before);
    redo_.clear();
    return true;
}

std::optional<Design> DesignHistory::undo(const Design& current) {
    if (undo_.empty()) return std::nullopt;
    Design earlier = std::move(undo_.back());
    undo_.pop_back();
    keep(redo_, current);
    return earlier;
}

std::optional<Design> DesignHistory::redo(const Design& current) {
    if (redo_.empty()) return std::nullopt;
    Design later = std::move(redo_.back());
    redo_.pop_back();
    keep(undo_, current);
    return later;
}

}  // namespace lumivane
