#include "platform/widgets/PictureBox.h"

#include <QTest>
#include <gtest/gtest.h>

namespace lumivane {
namespace {

// Pixels of the box's grab that are neither its back colour nor its border.
int markedPixels(PictureBox& box) {
    const QImage shot = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    int marked = 0;
    const int b = box.borderWidth();
    for (int y = b; y < shot.height() - b; ++y)
        for (int x = b; x < shot.width() - b; ++x)
            if (shot.pixelColor(x, y) != QColor(10, 200, 30)) ++marked;
    return marked;
}

struct PictureBoxKeyboard : ::testing::Test {
    PictureBoxKeyboard() : box(&window, PictureBox::kSunkenBorder, {10, 200, 30}) {
        window.resize(100, 60);
        box.place(QRect(10, 10, 40, 20));
        window.show();
        QObject::connect(&box, &PictureBox::clicked, [this](QPointF at) { clicks.push_back(at); });
        QObject::connect(&box, &PictureBox::keyPressed, [this] { ++keys; });
    }
    QWidget window;
    PictureBox box;
    std::vector<QPointF> clicks;
    int keys = 0;
};

TEST_F(PictureBoxKeyboard, SpaceAndEnterClickTheMiddleOnlyWithKeyboardControl) {
    QTest::keyClick(&box, Qt::Key_Space);
    EXPECT_TRUE(clicks.empty()) << "a box without keyboard control takes no keys";
    EXPECT_EQ(box.focusPolicy(), Qt::NoFocus);

    box.setKeyboardControl(true);
    EXPECT_EQ(box.focusPolicy(), Qt::StrongFocus);
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) QTest::keyClick(&box, key);
    ASSERT_EQ(clicks.size(), 3u);
    EXPECT_EQ(keys, 3);
    // The drawing area is 36 × 16 inside the two-pixel border.
    EXPECT_EQ(clicks.front(), QPointF(18, 8));
    // Other keys and held modifiers are not a press.
    QTest::keyClick(&box, Qt::Key_A);
    QTest::keyClick(&box, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(clicks.size(), 3u);
}

TEST_F(PictureBoxKeyboard, TheFocusMarkShowsWhileTheBoxHasTheKeyboard) {
    box.setKeyboardControl(true);
    EXPECT_EQ(markedPixels(box), 0);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    box.setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(box.hasFocus());
    // A dotted rectangle around the inside: black dots on white, every pixel of its edge.
    const int marked = markedPixels(box);
    EXPECT_EQ(marked, 2 * 36 + 2 * 16 - 4);
    const QImage shot = box.grab().toImage();
    const QColor corner = shot.pixelColor(2, 2);
    EXPECT_TRUE(corner == QColor(Qt::black) || corner == QColor(Qt::white)) << corner.name().toStdString();
    EXPECT_NE(shot.pixelColor(3, 2), corner) << "dotted";
    box.clearFocus();
    EXPECT_EQ(markedPixels(box), 0);
}

}  // namespace
}  // namespace lumivane
