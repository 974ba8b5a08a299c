#pragma once

namespace lumivane {

// The Designs window's keys, as a key sequence's portable text: Ctrl+G (for
// gallery) in the console opens it, a key no other window takes. In the
// window itself Ctrl+B sets the selected design as the desktop background,
// as it sets the working design in the console, and Ctrl+Shift+B as the
// dark-mode background alone.
inline constexpr const char* kDesignsWindowKeys = "Ctrl+G";
inline constexpr const char* kDarkBackgroundKeys = "Ctrl+Shift+B";

}  // namespace lumivane
