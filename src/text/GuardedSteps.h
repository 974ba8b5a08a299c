#pragma once
#include <exception>
#include <functional>
#include <optional>
#include <vector>

namespace lumivane {

// A dialog's set-up as named steps: the first step that fails ends the
// set-up and names the message to show. What the earlier steps did stays.
template <typename Step>
struct GuardedStep {
    Step step;
    std::function<void()> run;
};

// Runs the steps in order until one throws; that step is returned.
template <typename Step>
std::optional<Step> runGuardedSteps(const std::vector<GuardedStep<Step>>& steps) {
    for (const GuardedStep<Step>& s : steps) {
        try {
            s.run();
        } catch (const std::exception&) {
            return s.step;
        }
    }
    return std::nullopt;
}

}  // namespace lumivane
