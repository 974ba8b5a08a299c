#pragma once
#include <QCursor>
#include <QImage>

namespace lumivane {

// The pointer over the colour palette: an eyedropper leaning to the left,
// its tip, the hot spot, at the bottom left. Drawn in code, with a light
// rim so it shows on every colour of the palette.
QImage eyedropperImage();
QCursor eyedropperCursor();

}  // namespace lumivane
