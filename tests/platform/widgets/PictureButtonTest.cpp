#include "platform/widgets/PictureButton.h"

#include <QTest>
#include <gtest/gtest.h>

namespace lumivane {
namespace {

TEST(PictureButton, TabReachesItAndSpaceOrEnterPressIt) {
    QWidget window;
    PictureButton button(&window);
    int presses = 0;
    QObject::connect(&button, &PictureButton::keyPressed, [&] { ++presses; });
    // Tab only: a click on a toolbar button leaves the keyboard where it was.
    EXPECT_EQ(button.focusPolicy(), Qt::TabFocus);
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_A}) QTest::keyClick(&button, key);
    EXPECT_EQ(presses, 3);
    QTest::keyClick(&button, Qt::Key_Return, Qt::AltModifier);
    EXPECT_EQ(presses, 3);
}

TEST(PictureButton, TheFocusMarkLiesOverItsFace) {
    QWidget window;
    PictureButton button(&window);
    QImage face(20, 20, QImage::Format_RGB32);
    face.fill(QColor(192, 192, 192));
    button.setPixmap(QPixmap::fromImage(face));
    button.setGeometry(0, 0, 20, 20);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The window's one control took the keyboard with it.
    button.clearFocus();
    const QImage plain = button.grab().toImage().convertToFormat(QImage::Format_RGB32);
    button.setFocus(Qt::TabFocusReason);
    const QImage marked = button.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Inside the raised edge: two pixels in on each side.
    EXPECT_EQ(plain.pixelColor(2, 2), QColor(192, 192, 192));
    const QColor corner = marked.pixelColor(2, 2);
    EXPECT_TRUE(corner == QColor(Qt::black) || corner == QColor(Qt::white)) << corner.name().toStdString();
    EXPECT_NE(marked.pixelColor(3, 2), corner) << "dotted";
    EXPECT_EQ(marked.pixelColor(1, 1), QColor(192, 192, 192));
    EXPECT_EQ(marked.pixelColor(10, 10), QColor(192, 192, 192));
}

}  // namespace
}  // namespace lumivane
