#pragma once

namespace lumivane {

// Export Picture's keys, in the console and in the picture window, as a
// key sequence's portable text. The command has no toolbar button.
inline constexpr const char* kExportPictureKeys = "Ctrl+E";

}  // namespace lumivane
