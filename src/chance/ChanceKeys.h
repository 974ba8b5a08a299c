#pragma once

namespace lumivane {

// The console's key for a design by chance, as a key sequence's portable
// text: R for random, a key no other command of the program takes.
inline constexpr const char* kChanceDesignKeys = "Ctrl+R";

}  // namespace lumivane
