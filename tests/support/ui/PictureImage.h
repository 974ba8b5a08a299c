#pragma once
#include <QImage>

#include "picture/FinishedPicture.h"

namespace lumivane {

// The finished picture (renderPicture) with its texts printed in Qt's fonts,
// as an RGB32 image.
QImage renderPictureImage(AppState& state, const PictureOptions& options);

}  // namespace lumivane
