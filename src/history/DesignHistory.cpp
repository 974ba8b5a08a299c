/*
 * Holds whole designs in two stacks: an undo or redo takes the newest off one and puts the current
 * design on the other, so each step can be reversed.
 */
#include "history/DesignHistory.h"

namespace lumivane {

void DesignHistory::keep(std::deque<Design>& changes, const Design& design) {
    // With a limit of 0 the next line would otherwise pop from an empty queue.
    if (limit_ == 0) return;
    if (changes.size() == limit_) changes.pop_front();
    changes.push_back(design);
}

bool DesignHistory::record(const Design& before, const Design& after) {
    if (before == after) return false;
    keep(undo_, before);
    redo_.clear();
    return true;
}

std::optional<Design> DesignHistory::undo(const Design& current) { return takeChange(undo_, redo_, current); }

std::optional<Design> DesignHistory::redo(const Design& current) { return takeChange(redo_, undo_, current); }

std::optional<Design> DesignHistory::takeChange(std::deque<Design>& from, std::deque<Design>& to,
                                              const Design& current) {
    if (from.empty()) return std::nullopt;
    Design design = std::move(from.back());
    from.pop_back();
    keep(to, current);
    return design;
}

}  // namespace lumivane
