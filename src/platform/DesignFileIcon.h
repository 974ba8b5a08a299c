#pragma once
// The icon of a design file (.lmv) in a file manager: a sheet of paper with
// a turned-down corner holding a picture in the program's rainbow, so the
// file shows what it is where no thumbnail of it is made. data/icons holds
// the same drawing as a scalable SVG for the desktop's icon theme.
#include <QImage>

namespace lumivane {

// The icon theme's name for it, as the file type's definition names it.
inline constexpr const char* kDesignFileIconName = "application-x-lumivane-design";

// The icon at size × size pixels on a transparent ground (ARGB32,
// premultiplied). Sizes below 1 give a null image.
QImage designFileIconImage(int size);

}  // namespace lumivane
