#pragma once
#include <cstddef>
#include <deque>
#include <optional>

#include "model/Design.h"

namespace lumivane {

// How many changes Undo can take back; the oldest goes first beyond it.
inline constexpr std::size_t kUndoLimit = 200;

// The designs the user's changes left behind, for Undo and Redo. Each entry
// is the whole design as it stood before a change (for Undo) or before an
// undo (for Redo). It lives for the program's run and is never saved.
class DesignHistory {
public:
    explicit DesignHistory(std::size_t limit = kUndoLimit) : limit_(limit) {}

    // The user changed `before` into `after`: one change to undo, and the
    // changes undone until now can no longer be redone. Nothing when they are
    // equal. True when a change was recorded.
    bool record(const Design& before, const Design& after);

    // The design to go back to, `current` kept for Redo; nothing when there
    // is no change to undo.
    std::optional<Design> undo(const Design& current);
    // The design an undo left, `current` kept for Undo; nothing when there is
    // no change to redo.
    std::optional<Design> redo(const Design& current);

    std::size_t changesToUndo() const { return undo_.size(); }
    std::size_t changesToRedo() const { return redo_.size(); }

private:
    void keep(std::deque<Design>& changes, const Design& design);
    // The newest design of `from`, `current` kept in `to` for the way back.
    std::optional<Design> takeChange(std::deque<Design>& from, std::deque<Design>& to, const Design& current);

    std::size_t limit_;
    std::deque<Design> undo_;  // newest at the back
    std::deque<Design> redo_;
};

}  // namespace lumivane
