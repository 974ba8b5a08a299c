#pragma once
// The tool tip's timer, whose time passes only when a test says so.
#include <algorithm>

#include "console/ui/ToolTipWindow.h"

namespace lumivane::test {

class HandTimer : public ToolTipTimer {
public:
    void start() override {
        active_ = true;
        elapsed_ = 0;
    }
    void stop() override { active_ = false; }
    bool isActive() const override { return active_; }

    // Lets `ms` pass, running the tip's tick each time a full interval is up.
    void pass(ToolTipWindow& tip, int ms) {
        while (ms > 0 && active_) {
            const int step = std::min(ms, ToolTipWindow::kInterval - elapsed_);
            elapsed_ += step;
            ms -= step;
            if (elapsed_ >= ToolTipWindow::kInterval) {
                elapsed_ = 0;
                tip.onToolTipTick();
            }
        }
    }

private:
    bool active_ = false;
    int elapsed_ = 0;
};

}  // namespace lumivane::test
