#pragma once

namespace lumivane {

// Export Picture's keys, in the console and in the picture window, as a
// key sequence's portable text. The command has no toolbar button. They
// stand here, below the export, because the picture window answers to them.
inline constexpr const char* kExportPictureKeys = "Ctrl+E";
// Set as Desktop Background's keys, in the same two windows: B for
// background, a key no other command of the program takes.
inline constexpr const char* kSetBackgroundKeys = "Ctrl+B";

}  // namespace lumivane
