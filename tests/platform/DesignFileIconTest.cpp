// The design file's icon: a page with a rainbow picture at every theme size,
// the same drawing as the scalable icon the theme gets.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/AppIcon.h"
#include "platform/DesignFileIcon.h"

namespace lumivane {
namespace {

// A stripe's middle on the 256-unit drawing, one for each of the six.
constexpr int kStripeRows[] = {95, 117, 139, 161, 183, 205};

TEST(DesignFileIcon, APageWithTheRainbowOnATransparentGround) {
    const QImage icon = designFileIconImage(256);
    ASSERT_EQ(icon.size(), QSize(256, 256));
    const QColor stripes[] = {QColor(255, 0, 0), QColor(255, 128, 0), QColor(255, 255, 0),
                              QColor(0, 192, 0), QColor(0, 0, 255),   QColor(160, 0, 224)};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(icon.pixelColor(128, kStripeRows[k]), stripes[k]) << k;
    EXPECT_EQ(icon.pixelColor(100, 50), QColor(255, 255, 255));  // the paper
    EXPECT_EQ(icon.pixelColor(180, 50), QColor(208, 208, 208));  // the turned-down corner
    // Outside the page: the empty margins and the corner the fold took away.
    for (const QPoint at : {QPoint(10, 128), QPoint(245, 128), QPoint(128, 252), QPoint(210, 20)})
        EXPECT_EQ(icon.pixelColor(at).alpha(), 0) << at.x() << "," << at.y();
    // Every theme size, and the smallest still shows red above violet.
    for (const int size : kAppIconSizes) EXPECT_EQ(designFileIconImage(size).size(), QSize(size, size)) << size;
    const QImage small = designFileIconImage(16);
    EXPECT_GT(small.pixelColor(8, 6).red(), 200);
    const QColor bottom = small.pixelColor(8, 12);
    EXPECT_GT(bottom.blue(), bottom.green() + 100);
    EXPECT_TRUE(designFileIconImage(0).isNull());
}

TEST(DesignFileIcon, TheScalableIconUsesTheSameColoursInTheSameOrder) {
    const std::filesystem::path svgFile = std::filesystem::path(__FILE__).parent_path() /
                                          "../../data/icons" / (std::string(kDesignFileIconName) + ".svg");
    std::ifstream in(svgFile);
    std::stringstream text;
    text << in.rdbuf();
    const std::string svg = text.str();
    ASSERT_FALSE(svg.empty()) << svgFile;
    const QImage icon = designFileIconImage(256);
    std::size_t from = 0;
    for (const int y : kStripeRows) {
        const std::string fill = "fill=\"" + icon.pixelColor(128, y).name().toStdString() + "\"";
        const std::size_t at = svg.find(fill, from);
        ASSERT_NE(at, std::string::npos) << fill;
        from = at + 1;
    }
}

}  // namespace
}  // namespace lumivane
