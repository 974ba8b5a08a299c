/*
 * Checks when the toolbar's tip appears, moves, changes its text and hides, with time and pointer
 * under the test's control. A test calls showToolTip with a button's text, which arms a 500 ms
 * timer, and then lets time go by through pass. At a tick the tip looks at the pointer position
 * and at the console's geometry and activation, and shows, moves or hides accordingly. The last
 * test uses the tip's own QTimer instead.
 */
#include <QFontMetricsF>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "console/ui/ToolTipWindow.h"
#include "ui/HandTimer.h"
#include "model/Numeric.h"
#include "platform/widgets/TwipsPerPixel.h"

namespace lumivane {
namespace {

using test::HandTimer;

class FakeConsole : public ToolTipHost {
public:
    bool consoleActive() const override { return active; }
    ConsoleGeometry consoleGeometry() const override { return place; }
    // In twips: at 15 twips to the pixel this is 26 pixels, which takes the toolbar area from 130
    // down to 156.
    int toolbarHeight() const override { return 390; }

    bool active = true;
    // At (3000, 1500) twips with a 30-pixel frame: the toolbar area runs
    // from (208, 130) to (452, 156) screen pixels.
    ConsoleGeometry place{.outer = {3000, 1500, 6345, 5000}, .frameHeight = 30, .scale = {15, 15}};
};


class ToolTipTest : public ::testing::Test {
protected:
    ToolTipTest() {
        // The tip takes ownership of the timer, so the raw pointer is taken before the move and
        // stays valid as long as the tip lives.
        auto hand = std::make_unique<HandTimer>();
        timer = hand.get();
        tip = std::make_unique<ToolTipWindow>(console, [this] { return pointer; }, std::move(hand));
    }

    // Lets ms milliseconds go by on the hand timer without real waiting.
    void pass(int ms) { timer->pass(*tip, ms); }
    // Dereferences the result unchecked, so button must be one that has a stored tip.
    std::string stored(int button) { return *storedToolTip(button); }
    std::string shown() const { return tip->shownText().toStdString(); }

    FakeConsole console;
    QPoint pointer{300, 140};  // over the toolbar
    HandTimer* timer = nullptr;
    // Declared last and so destroyed first, while the console and the pointer it reads still
    // exist.
    std::unique_ptr<ToolTipWindow> tip;
};

TEST_F(ToolTipTest, APointerMovingAcrossTheButtonsShowsNoTipUntilItRests) {
    // The 20 moves take 6000 ms in all, but each restarts the 500 ms wait after 300. The pointer
    // ends at x = 380, still over the toolbar.
    for (int step = 0; step < 20; ++step) {
        pointer.rx() += 4;
        tip->showToolTip(stored(step % 10));  // every move over a button arms the tip afresh
        pass(300);
        ASSERT_FALSE(tip->isVisible()) << "step " << step;
    }
    // 300 ms have gone by since the last arming, so 199 more make 499, one short of the tick.
    pass(199);
    EXPECT_FALSE(tip->isVisible());
    pass(1);
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(shown(), " Help ");  // the last button the pointer went over
}

TEST_F(ToolTipTest, TheTipIsPaddedWithOneSpaceEachSide) {
    // Measured in the font of the widget that draws the text, or the expected width would not
    // match.
    const QFontMetricsF metrics(tip->findChild<QWidget*>(QStringLiteral("picToolTip"))->font());
    for (int button : {0, 1, 6}) {
        SCOPED_TRACE(button);
        tip->showToolTip(stored(button));
        pass(500);
        const QString expected = QString::fromStdString(shownToolTip(stored(button)));
        EXPECT_EQ(tip->shownText(), expected);
        // As wide as the text with its two single spaces, not one pixel more.
        EXPECT_EQ(tip->width(), rnd(metrics.horizontalAdvance(expected)));
    }
    EXPECT_EQ(shown(), " Add Borders ");
}

TEST_F(ToolTipTest, TheTipHangsBelowThePointerAndFollowsIt) {
    tip->showToolTip(stored(1));
    pass(500);
    const QFontMetricsF metrics(tip->findChild<QWidget*>(QStringLiteral("picToolTip"))->font());
    // tipSize and tipPlacement work in twips, hence the factor 15 on the pixel metrics; the
    // pointer itself goes in as pixels.
    const TipSize size = tipSize(metrics.horizontalAdvance(tip->shownText()) * 15, metrics.height() * 15);
    EXPECT_EQ(tip->geometry(), twipsToPixels(tipPlacement(300, 140, size, 15, 15), 15, 15));
    EXPECT_GT(tip->geometry().top(), pointer.y());
    EXPECT_LT(tip->geometry().left(), pointer.x());

    pointer = QPoint(400, 150);
    // No new showToolTip call here: the tick alone moves the tip to the new pointer position.
    pass(500);
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->geometry().topLeft(), twipsToPixels(tipPlacement(400, 150, size, 15, 15), 15, 15).topLeft());
}

TEST_F(ToolTipTest, TheBareStripHidesTheTipAtOnce) {
    tip->showToolTip(stored(0));
    pass(500);
    ASSERT_TRUE(tip->isVisible());
    tip->showToolTip("");
    EXPECT_FALSE(tip->isVisible());
    EXPECT_FALSE(tip->timerActive());
    // Four intervals with the pointer still over the toolbar: a timer left running would have had
    // the chance to bring the tip back.
    pass(2000);
    EXPECT_FALSE(tip->isVisible());
}

TEST_F(ToolTipTest, LeavingTheToolbarAreaHidesTheTipAtTheNextTick) {
    tip->showToolTip(stored(3));
    pass(500);
    ASSERT_TRUE(tip->isVisible());
    pointer = QPoint(300, 157);  // one pixel below the area, over the console's frames
    pass(499);
    EXPECT_TRUE(tip->isVisible());
    pass(1);
    EXPECT_FALSE(tip->isVisible());
    EXPECT_FALSE(tip->timerActive());
}

TEST_F(ToolTipTest, MovingToTheNextButtonKeepsTheTipAndTakesTheNewTextAtTheNextTick) {
    tip->showToolTip(stored(4));
    pass(500);
    tip->showToolTip(stored(5));
    EXPECT_TRUE(tip->isVisible());
    // A new text waits for the tick, unlike an empty one, which takes effect at once.
    EXPECT_EQ(shown(), " Show on Main Screen ");
    pass(500);
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(shown(), " Rotate by 90 Degrees ");
}

TEST_F(ToolTipTest, NoTipWhileAnotherOfTheProgramsWindowsIsActive) {
    console.active = false;
    tip->showToolTip(stored(2));
    // Three ticks go by without a tip, and the timer keeps running, so one more tick suffices once
    // the console is active.
    pass(1500);
    EXPECT_FALSE(tip->isVisible());
    EXPECT_TRUE(tip->timerActive());  // still watching: the pointer is over the toolbar
    console.active = true;
    pass(500);
    EXPECT_TRUE(tip->isVisible());
    // A tip already showing stays when the console loses the activation.
    console.active = false;
    pass(500);
    EXPECT_TRUE(tip->isVisible());
}

TEST_F(ToolTipTest, TheTipIsFramedOnLightYellow) {
    tip->showToolTip(stored(9));
    pass(500);
    const QImage image = tip->grab().toImage();
    const QRgb ink = tip->palette().color(QPalette::WindowText).rgb();
    const int w = image.width();
    const int h = image.height();
    EXPECT_EQ(image.pixel(0, 0), ink);
    EXPECT_EQ(image.pixel(w - 1, h - 1), ink);
    EXPECT_EQ(image.pixel(w / 2, h - 1), ink);
    // One pixel in from the bottom left corner: inside the frame, and clear of the letters because
    // of the leading space.
    EXPECT_EQ(image.pixel(1, h - 2), qRgb(255, 255, 192));
}

// Without a hand-driven timer the tip runs its own: 500 ms, armed and
// stopped by showToolTip. It never takes the activation from the console.
TEST(ToolTipWindow, RunsItsOwnHalfSecondTimerAndStaysInTheBackground) {
    FakeConsole console;
    ToolTipWindow tip(console);
    // Found by object name among the tip's children, so both the name and the parent matter here.
    const QTimer* timer = tip.findChild<QTimer*>(QStringLiteral("tmrToolTip"));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 500);
    EXPECT_FALSE(timer->isActive());
    tip.showToolTip(" Help ");
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(tip.tipText(), " Help ");
    tip.showToolTip("");
    EXPECT_FALSE(timer->isActive());

    EXPECT_TRUE(tip.testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(tip.windowType(), Qt::ToolTip);
    EXPECT_TRUE(tip.windowFlags() & Qt::WindowStaysOnTopHint);
}

}  // namespace
}  // namespace lumivane
