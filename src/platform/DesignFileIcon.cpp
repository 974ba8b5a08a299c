/*
 * Paints the icon in 256-unit coordinates inside a callback that drawnIcon runs on a painter
 * already scaled to the wanted size. Later shapes cover earlier ones, so the white page must come
 * before the fold and the stripes lying on it.
 */
#include "platform/DesignFileIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <array>

#include "platform/AppIcon.h"

namespace lumivane {
namespace {

// The drawing on a 256-unit square;
// data/icons/application-x-lumivane-design.svg spells out the same shapes
// with the same numbers.
constexpr double kPageLeft = 40;
constexpr double kPageRight = 216;
constexpr double kPageTop = 16;
constexpr double kPageBottom = 240;
constexpr double kFold = 48;
constexpr double kPictureLeft = 64;
constexpr double kPictureWidth = 128;
constexpr double kPictureTop = 84;
// Six stripes of 22 units run from 84 to 216, which leaves 24 units of page below them, the same
// as at either side.
constexpr double kStripeHeight = 22;

// The program's rainbow, as on its own icon.
const std::array<QColor, 6>& kStripes = kIconRainbow;

}  // namespace

QImage designFileIconImage(int size) {
    return drawnIcon(size, [](QPainter& p) {
        const QPen outline(QColor(64, 64, 64), 8, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
        QPainterPath page({kPageLeft, kPageTop});
        page.lineTo(kPageRight - kFold, kPageTop);
        page.lineTo(kPageRight, kPageTop + kFold);
        page.lineTo(kPageRight, kPageBottom);
        page.lineTo(kPageLeft, kPageBottom);
        page.closeSubpath();
        p.setPen(outline);
        p.setBrush(QColor(255, 255, 255));
        p.drawPath(page);

        // The triangle's closing edge, from (216, 64) back to (168, 16), lies exactly on the
        // page's cut corner.
        QPainterPath fold({kPageRight - kFold, kPageTop});
        fold.lineTo(kPageRight - kFold, kPageTop + kFold);
        fold.lineTo(kPageRight, kPageTop + kFold);
        fold.closeSubpath();
        p.setBrush(QColor(208, 208, 208));
        p.drawPath(fold);

        // Without a pen the stripes meet edge to edge, with no outline between them.
        p.setPen(Qt::NoPen);
        for (std::size_t k = 0; k < kStripes.size(); ++k) {
            p.setBrush(kStripes[k]);
            p.drawRect(QRectF(kPictureLeft, kPictureTop + kStripeHeight * k, kPictureWidth, kStripeHeight));
        }
    });
}

}  // namespace lumivane
