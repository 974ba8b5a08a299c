#pragma once
// The three pictures of the About box's icon: full, half and empty.
#include <QImage>

#include "about/Marquee.h"

namespace lumivane {

inline constexpr int kInfoIconSize = 32;

// A framed tile of rainbow bands, red at the top to violet at the bottom:
// filled to the top, filled to half its height, or empty.
QImage infoIcon(IconStage stage);

}  // namespace lumivane
