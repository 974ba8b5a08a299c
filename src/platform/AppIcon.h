#pragma once
// The program's icon: a rainbow flag on a pole, the symbol of the toolbar's
// About button drawn large and smooth. data/icons holds the same drawing as
// a scalable SVG for the desktop's icon theme.
#include <QColor>
#include <QIcon>
#include <QImage>
#include <array>
#include <functional>
#include <vector>

class QPainter;

namespace lumivane {

// The toolbar's rainbow, top to bottom: the stripes of the program's icon
// and of the design file's icon.
inline const std::array<QColor, 6> kIconRainbow = {QColor(255, 0, 0), QColor(255, 128, 0), QColor(255, 255, 0),
                                                   QColor(0, 192, 0), QColor(0, 0, 255),   QColor(160, 0, 224)};

// Both icons are drawn on a square of this many units.
inline constexpr double kIconUnits = 256;

// A drawing at size × size pixels on a transparent ground (ARGB32,
// premultiplied), `draw` painting antialiased in icon units. Sizes below 1
// give a null image.
QImage drawnIcon(int size, const std::function<void(QPainter&)>& draw);

// The sizes the icon is drawn at, for windows and for the icon theme.
inline constexpr int kAppIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// The icon at size × size pixels on a transparent ground (ARGB32,
// premultiplied). Sizes below 1 give a null image.
QImage appIconImage(int size);

// The icon at every size of kAppIconSizes, smallest first. Draws on QImage
// alone, so any thread may call it.
std::vector<QImage> appIconImages();

// An icon of those images, for the windows' title bars and task bar. Needs a
// running QGuiApplication, on its thread.
QIcon iconOf(const std::vector<QImage>& images);

// The icon at every size of kAppIconSizes: iconOf(appIconImages()).
QIcon appIcon();

}  // namespace lumivane
