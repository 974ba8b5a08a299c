/*
 * Hands the shared Qt text printer to renderPicture and converts the result with imageOf.
 */
#include "support/ui/PictureImage.h"

#include "platform/QImageSurface.h"
#include "platform/QtTextPrinter.h"

namespace lumivane {

QImage renderPictureImage(AppState& state, const PictureOptions& options) {
    return imageOf(renderPicture(state, options, &QtTextPrinter::shared()));
}

}  // namespace lumivane
