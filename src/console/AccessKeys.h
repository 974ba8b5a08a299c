#pragma once
// The keys that reach what the mouse alone reached, as key sequences'
// portable text.

namespace lumivane {

// In the console: opens the pattern drawer when it is shut, shuts it when not.
inline constexpr const char* kDrawerKeys = "Ctrl+D";
// In every window of the program: the keyboard to the next (previous) of
// its windows on the screen.
inline constexpr const char* kNextWindowKeys = "F6";
inline constexpr const char* kPreviousWindowKeys = "Shift+F6";

}  // namespace lumivane
