#pragma once
// The keys of the text dialog's drawn tabs, as key sequences' portable text.

namespace lumivane {

// The next tab and the one before, round; as a click on the tab selects it.
inline constexpr const char* kNextTextTabKeys = "Ctrl+PgDown";
inline constexpr const char* kPreviousTextTabKeys = "Ctrl+PgUp";

}  // namespace lumivane
