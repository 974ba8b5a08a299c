#pragma once

namespace lumivane {

// Keeps large blocks of memory the program frees for its next ones, instead
// of giving them back to the system at once. Every new size of the picture
// window frees the window system's image of the window and takes a new one
// (at 4K, 33 MB): from the system, its every page would be cleared and
// faulted in again, which costs a third as much as drawing the picture.
// Call once, before any window is made.
void keepLargeBlocksForReuse();

}  // namespace lumivane
