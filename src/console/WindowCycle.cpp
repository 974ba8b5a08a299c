/*
 * Sorts indexes into `shown` rather than the names, so the result can be used directly on the
 * caller's list.
 */
#include "console/WindowCycle.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace lumivane {
namespace {

constexpr std::array<std::string_view, 4> kFirstWindows = {"frmMain", "frmColor", "frmRainbow", "frmPicture"};

std::size_t rank(std::string_view name) {
    // A name not in the list gets rank 4, so those windows come last and the stable sort keeps
    // their given order.
    const auto at = std::find(kFirstWindows.begin(), kFirstWindows.end(), name);
    return static_cast<std::size_t>(at - kFirstWindows.begin());
}

}  // namespace

std::optional<std::size_t> nextWindow(const std::vector<std::string>& shown, std::string_view current,
                                      bool backwards) {
    std::vector<std::size_t> order(shown.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&shown](std::size_t a, std::size_t b) { return rank(shown[a]) < rank(shown[b]); });
    const auto here = std::find_if(order.begin(), order.end(), [&](std::size_t i) { return shown[i] == current; });
    if (here == order.end()) {
        if (order.empty()) return std::nullopt;
        return backwards ? order.back() : order.front();
    }
    if (order.size() < 2) return std::nullopt;
    const auto position = static_cast<std::size_t>(here - order.begin());
    const std::size_t n = order.size();
    // Adding n first keeps the unsigned position from wrapping below zero: with n = 3, going back
    // from 0 gives (0 + 3 - 1) % 3 = 2, the last.
    return order[backwards ? (position + n - 1) % n : (position + 1) % n];
}

}  // namespace lumivane
