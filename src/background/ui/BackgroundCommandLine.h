#pragma once
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "background/ScreenArea.h"
#include "model/ExitStatus.h"

namespace lumivane {

// lumivane --set-background [DESIGN.lmv], once Qt has started: the design
// (the start-up design without a file) set as the background of `screens`
// (the window system's, or none where no display answers), without a
// window. What was set goes to `out`, a failure to `err`; returns the exit
// status. With `darkDesignPath` (--dark) that design is set for dark mode
// and the other for light mode, where the desktop keeps the two apart.
ExitStatus runSetBackground(const std::optional<std::string>& designPath, const std::vector<ScreenArea>& screens,
                            std::ostream& out, std::ostream& err,
                            const std::optional<std::string>& darkDesignPath = std::nullopt);

// lumivane --set-background --random: the same for the design by chance of
// `seed`, which is told on `out` first ("seed N"), so a liked background
// can be made again.
ExitStatus runSetChanceBackground(std::uint64_t seed, const std::vector<ScreenArea>& screens, std::ostream& out,
                                  std::ostream& err);

}  // namespace lumivane
