#pragma once
#include <QImage>

namespace lumivane {

// The system clipboard emptied, and an image put on it: other programs can
// paste it while the program runs (on X11 as image/png, image/bmp and more).
void clearClipboard();
void putImageOnClipboard(const QImage& image);

}  // namespace lumivane
