#pragma once

namespace lumivane {

// Set as Desktop Background's keys, in the console and in the picture
// window, as a key sequence's portable text: B for background, a key no
// other command of the program takes. The command has no toolbar button.
inline constexpr const char* kSetBackgroundKeys = "Ctrl+B";

}  // namespace lumivane
