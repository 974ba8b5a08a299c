/*
 * Drives a Slider with positions set in code and with simulated keys, counting its changed signals
 * to tell the two apart, and checks the conversion from twips to pixels.
 */
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/widgets/Slider.h"
#include "platform/widgets/TwipsPerPixel.h"

namespace lumivane {
namespace {

TEST(SliderWidget, ReportsUserMovesOnly) {
    Slider slider(Qt::Horizontal);
    slider.setRange(0, 10);
    slider.setPageStep(3);
    QSignalSpy changes(&slider, &Slider::changed);
    slider.setPosition(4);
    EXPECT_EQ(changes.count(), 0);
    // From 4, the arrow key adds 1 and Page Up adds the page step of 3, which gives 8 and two
    // signals.
    QTest::keyClick(&slider, Qt::Key_Right);
    QTest::keyClick(&slider, Qt::Key_PageUp);
    EXPECT_EQ(slider.position(), 8);
    EXPECT_EQ(changes.count(), 2);
    // A disabled slider ignores the user and keeps its position.
    slider.setEnabled(false);
    QTest::keyClick(&slider, Qt::Key_Left);
    EXPECT_EQ(slider.position(), 8);
    EXPECT_EQ(changes.count(), 2);
}

TEST(SliderWidget, PositionsBeyondTheRangeShowAtTheEnds) {
    Slider slider(Qt::Horizontal);
    slider.setRange(1, 6);
    QSignalSpy changes(&slider, &Slider::changed);
    // Values outside 1 to 6 land on the nearer end, and none of these calls may emit changed.
    for (const auto& [asked, shown] : {std::pair{40, 6}, {-7, 1}, {3, 3}, {INT_MIN, 1}}) {
        slider.setPosition(asked);
        EXPECT_EQ(slider.position(), shown) << asked;
    }
    EXPECT_EQ(changes.count(), 0);
}

TEST(TwipsPerPixel, QtRectanglesComeFromTheScale) {
    EXPECT_EQ(twipsToPixels(1635, 15), 109);
    // Each part is divided by 15: 45, 30, 975 and 255 twips become 3, 2, 65 and 17 pixels.
    EXPECT_EQ(twipsToPixels(TwipRect{45, 30, 975, 255}, 15, 15), QRect(3, 2, 65, 17));
}

}  // namespace
}  // namespace lumivane
