/*
 * Builds an Arial font from a point size and a weight.
 */
#include "platform/widgets/Fonts.h"

namespace lumivane {

QFont arial(double points, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

}  // namespace lumivane
