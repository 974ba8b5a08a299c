#pragma once

namespace lumivane {

// The keys of Undo and Redo in every window of the program, as a key
// sequence's portable text. Inside a text field they stay the field's own.
inline constexpr const char* kUndoKeys = "Ctrl+Z";
inline constexpr const char* kRedoKeys[] = {"Ctrl+Shift+Z", "Ctrl+Y"};

}  // namespace lumivane
