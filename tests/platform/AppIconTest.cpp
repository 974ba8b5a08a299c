// The program's icon: the rainbow flag on its pole at every theme size.
#include <gtest/gtest.h>

#include <QColor>
#include <QIcon>
#include <QImage>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <string>

#include "platform/AppIcon.h"

namespace lumivane {
namespace {

TEST(AppIcon, TheFlagShowsTheSixStripesOnATransparentGround) {
    const QImage icon = appIconImage(256);
    ASSERT_EQ(icon.size(), QSize(256, 256));
    // A stripe's middle, a short way in from the pole, where the wave has
    // hardly moved the edges yet (x = 52 on the 256-unit drawing).
    struct Stripe {
        int y;
        QColor color;
    };
    const Stripe stripes[] = {{50, QColor(255, 0, 0)},  {78, QColor(255, 128, 0)}, {106, QColor(255, 255, 0)},
                              {134, QColor(0, 192, 0)}, {162, QColor(0, 0, 255)},  {190, QColor(160, 0, 224)}};
    for (const Stripe& s : stripes) EXPECT_EQ(icon.pixelColor(52, s.y), s.color) << s.y;
    // The pole and the empty corners.
    EXPECT_EQ(icon.pixelColor(37, 200), QColor(128, 128, 128));
    for (const QPoint corner : {QPoint(255, 0), QPoint(255, 255), QPoint(0, 255)})
        EXPECT_EQ(icon.pixelColor(corner).alpha(), 0) << corner.x() << "," << corner.y();
}

TEST(AppIcon, EveryThemeSizeIsDrawnAndTheSmallestStillShowsTheRainbow) {
    const QIcon icon = appIcon();
    ASSERT_FALSE(icon.isNull());
    for (const int size : kAppIconSizes) {
        EXPECT_EQ(icon.pixmap(size, size).size(), QSize(size, size)) << size;
        const QImage image = appIconImage(size);
        EXPECT_EQ(image.size(), QSize(size, size));
        EXPECT_TRUE(image.hasAlphaChannel());
    }
    // At 16 pixels the top stripe is still red and the bottom one violet.
    const QImage small = appIconImage(16);
    EXPECT_GT(small.pixelColor(8, 3).red(), 200);
    EXPECT_LT(small.pixelColor(8, 3).blue(), 60);
    const QColor bottom = small.pixelColor(8, 12);
    EXPECT_GT(bottom.blue(), bottom.green() + 100);

    EXPECT_TRUE(appIconImage(0).isNull());
    EXPECT_TRUE(appIconImage(-5).isNull());
}

// The program draws its icon on a thread while its windows are made: the
// same pixels as on the windows' own thread, every size in order.
TEST(AppIcon, ImagesDrawnOnAnotherThreadAreTheIconsOwn) {
    std::future<std::vector<QImage>> drawing = std::async(std::launch::async, appIconImages);
    const std::vector<QImage> images = drawing.get();
    ASSERT_EQ(images.size(), std::size(kAppIconSizes));
    for (std::size_t k = 0; k < images.size(); ++k)
        EXPECT_EQ(images[k], appIconImage(kAppIconSizes[k])) << kAppIconSizes[k];
    const QIcon icon = iconOf(images);
    EXPECT_EQ(icon.pixmap(48, 48).toImage(), appIcon().pixmap(48, 48).toImage());
}

// The theme's scalable icon is the same drawing: its stripes carry the same
// colours in the same order as the code's.
TEST(AppIcon, TheScalableIconUsesTheSameColoursInTheSameOrder) {
    const std::filesystem::path svgFile =
        std::filesystem::path(__FILE__).parent_path() / "../../data/icons/org.lumivane.Lumivane.svg";
    std::ifstream in(svgFile);
    std::stringstream text;
    text << in.rdbuf();
    const std::string svg = text.str();
    ASSERT_FALSE(svg.empty());
    const QImage icon = appIconImage(256);
    std::size_t from = 0;
    for (const int y : {50, 78, 106, 134, 162, 190}) {
        const std::string fill = "fill=\"" + icon.pixelColor(52, y).name().toStdString() + "\"";
        const std::size_t at = svg.find(fill, from);
        ASSERT_NE(at, std::string::npos) << fill;
        from = at + 1;
    }
}

}  // namespace
}  // namespace lumivane
