#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumivane {

// Where the window key takes the keyboard. `shown` holds the object names of
// the program's windows on the screen; they are walked in a fixed order (the
// console, the colour picker, the rainbow options, the picture, then the
// others as given), round, from `current`. The index in `shown` of the next
// one (the one before, going back); nothing when no other window is shown.
// A current window not among them starts the walk before the first.
std::optional<std::size_t> nextWindow(const std::vector<std::string>& shown, std::string_view current,
                                      bool backwards);

}  // namespace lumivane
