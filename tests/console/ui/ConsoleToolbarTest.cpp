// The toolbar on the real console: button looks, tool tips and the command
// dispatcher. The tip's half-second timer is moved on by hand and the pointer
// is placed by the test.
#include <QApplication>
#include <QMouseEvent>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>
#include <filesystem>

#include "about/ui/AboutBox.h"
#include "help/HelpFile.h"
#include "console/ui/ButtonFaces.h"
#include "help/ui/HelpViewer.h"
#include "console/ui/ConsoleToolbar.h"
#include "install/AppFolder.h"
#include "platform/QImageSurface.h"
#include "render/Renderers.h"
#include "ui/HandTimer.h"
#include <QScreen>

#include "help/HelpPlacement.h"
#include "ui/ProgramFixture.h"

namespace lumivane::test {
namespace {


QString sourceHelpFile() {
    // The path is made canonical because the help test compares it with the file the viewer
    // reports, and leftover ".." parts would make equal files look different.
    const auto source = std::filesystem::path(__FILE__).parent_path() / "../../../src/help" / kHelpFileName;
    return QString::fromStdString(std::filesystem::weakly_canonical(source).string());
}

HelpViewer* visibleHelpViewer() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Hidden viewers are passed over, so a null result means that none is on the screen, not
        // that none exists.
        if (auto* viewer = qobject_cast<HelpViewer*>(w); viewer && viewer->isVisible()) return viewer;
    }
    return nullptr;
}

// Drives the toolbar without real time or a real pointer: moveOver places the pointer and sends
// the move, then pass lets the hand timer run. The console must be the active window for a tip to
// appear, so a test that activates another window has to give the activation back first.
class ToolbarTest : public ProgramTest {
protected:
    ToolbarTest() {
        // The console asks this for the pointer's place, so a test can move the pointer without
        // any mouse event by setting the field alone.
        console.setPointerReader([this] { return pointer; });
        auto hand = std::make_unique<HandTimer>();
        // The plain pointer is taken before the timer is moved into the toolbar, which owns it
        // from then on.
        timer = hand.get();
        console.toolbar().setToolTipTimer(std::move(hand));
        // The picker opened last; the console asked for the activation back.
        console.activateWindow();
        // A constructor can't use the ASSERT macros, since they return from the function, so a
        // failure here is recorded and the test goes on.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&console));
    }

    QLabel* button(int i) { return in<QLabel>(console, QStringLiteral("imgButton(%1)").arg(i)); }
    QWidget* strip() { return in<QWidget>(console, QStringLiteral("picToolbar")); }
    ToolTipWindow& tip() { return console.toolbar().toolTip(); }
    void pass(int ms) { timer->pass(tip(), ms); }

    // The pointer moves onto `widget` at `local` (its middle by default).
    void moveOver(QWidget* widget, QPoint local = QPoint(-1, -1)) {
        // The point (-1, -1) stands for "no place given", so it can't be asked for as a real
        // place.
        if (local == QPoint(-1, -1)) local = widget->rect().center();
        // Set before the event goes out, so that a handler asking for the pointer already gets the
        // new place.
        pointer = widget->mapToGlobal(local);
        QMouseEvent move(QEvent::MouseMove, QPointF(local), QPointF(pointer), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }

    // Qt counts images of different formats as unequal, so this and face() convert to the same one
    // before they are compared.
    QImage look(int i) { return button(i)->pixmap().toImage().convertToFormat(QImage::Format_RGB32); }
    static QImage face(int i, ButtonLook l) { return toolbarButtonFace(i, l).convertToFormat(QImage::Format_RGB32); }

    QImage previewImage() { return in<PictureBox>(console, QStringLiteral("picPreview"))->surface().image(); }
    // The preview as the current design draws it.
    QImage expectedPreview() {
        const QImage now = previewImage();
        QImageSurface surface(now.width(), now.height(), {0, 0, 0});
        // Drawing gets a copy of the working values, so working out the expected picture can't
        // change the program's own.
        WorkingValues working = state.working;
        DrawContext ctx{surface, state.design, working};
        drawPreview(ctx);
        return surface.image();
    }

    // The left click switches the rainbow on and the right click opens its window. A failed ASSERT
    // in here leaves only this helper, not the test that called it.
    void openRainbowWindow() {
        click(rainbowBox());
        rightClickRainbowBox();
        ASSERT_TRUE(rainbow.isVisible());
        // The rainbow window takes the activation as it opens; the tip needs the console's.
        console.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&console));
    }

    QPoint pointer;
    HandTimer* timer = nullptr;
};

TEST_F(ToolbarTest, EachButtonShowsItsTipTrimmedWithOneSpaceEachSide) {
    ASSERT_TRUE(console.consoleActive());
    const char* shown[] = {" Exit ", " Open File ", " Save File as ", " Copy to Clipboard ", " Show on Main Screen ",
                           " Rotate by 90 Degrees ", " Add Borders ", " Add Text ", " About Lumivane ", " Help "};
    for (int i = 0; i < kToolbarButtonCount; ++i) {
        SCOPED_TRACE(i);
        moveOver(button(i));
        pass(500);
        EXPECT_TRUE(tip().isVisible());
        EXPECT_EQ(tip().shownText(), QString::fromLatin1(shown[i]));
    }
}

TEST_F(ToolbarTest, NoTipWhileThePointerMovesFromButtonToButton) {
    // Twelve moves 450 ms apart make 5400 ms in all, yet no tip may show, because each move starts
    // the half second afresh.
    for (int step = 0; step < 12; ++step) {
        moveOver(button(step % 4), QPoint(4 + step, 10));
        pass(450);
        ASSERT_FALSE(tip().isVisible()) << "step " << step;
    }
    // The last step was 11, and 11 % 4 is button 3. Its 450 ms and these 50 make up the full 500.
    pass(50);
    EXPECT_TRUE(tip().isVisible());
    EXPECT_EQ(tip().shownText(), QStringLiteral(" Copy to Clipboard "));  // the last button it went over
}

TEST_F(ToolbarTest, TheBareStripTakesTheTipAwayAtOnceAndLeavingTheToolbarAtTheNextTick) {
    moveOver(button(3));
    pass(500);
    ASSERT_TRUE(tip().isVisible());
    // Between the second and third groups of buttons.
    moveOver(strip(), QPoint(button(3)->geometry().right() + 4, 12));
    // No time has passed since the move, so the move itself must have hidden the tip and stopped
    // the timer.
    EXPECT_FALSE(tip().isVisible());
    EXPECT_FALSE(timer->isActive());

    moveOver(button(4));
    pass(500);
    ASSERT_TRUE(tip().isVisible());
    // Down onto the console's frames below the toolbar: gone at the next tick.
    pointer = console.mapToGlobal(QPoint(button(4)->geometry().center().x(), strip()->geometry().bottom() + 12));
    // Only the pointer's place was changed and no event was sent, so the toolbar can't notice
    // before its timer ticks: at 499 ms the tip still stands, and 1 ms later it goes.
    pass(499);
    EXPECT_TRUE(tip().isVisible());
    pass(1);
    EXPECT_FALSE(tip().isVisible());
    EXPECT_FALSE(timer->isActive());
}

TEST_F(ToolbarTest, NoTipWhileAnotherOfTheProgramsWindowsIsActive) {
    picker.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&picker));
    EXPECT_FALSE(console.consoleActive());
    moveOver(button(2));
    // Long enough for three ticks, so the tip is held back by the inactive console and not by too
    // short a wait.
    pass(1500);
    EXPECT_FALSE(tip().isVisible());

    console.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&console));
    EXPECT_TRUE(console.consoleActive());
    // No new move is sent after the console is active again; the pointer still rests on the
    // button, and time alone must bring the tip.
    pass(500);
    EXPECT_TRUE(tip().isVisible());
    EXPECT_FALSE(tip().isActiveWindow()) << "the tip never takes the activation";
    EXPECT_TRUE(console.consoleActive());
}

TEST_F(ToolbarTest, AButtonLooksPressedWhileAMouseButtonIsDownOnIt) {
    for (int i = 0; i < kToolbarButtonCount; ++i) EXPECT_EQ(look(i), face(i, ButtonLook::Released)) << i;
    // The chooser answers as if cancelled, so releasing the mouse on button 1 opens no real dialog
    // that would hold up the test.
    commands().fileChooser = [](const FileDialogRequest&) { return std::optional<ChosenFile>(); };
    // Buttons whose commands leave the console as it is.
    for (int i : {1, 3, 7}) {
        for (Qt::MouseButton mouse : {Qt::LeftButton, Qt::RightButton}) {
            SCOPED_TRACE(testing::Message() << "button " << i << " mouse " << mouse);
            QTest::mousePress(button(i), mouse, Qt::NoModifier, QPoint(10, 10));
            EXPECT_EQ(look(i), face(i, ButtonLook::Pressed));
            QTest::mouseRelease(button(i), mouse, Qt::NoModifier, QPoint(10, 10));
            EXPECT_EQ(look(i), face(i, ButtonLook::Released));
        }
    }
}

TEST_F(ToolbarTest, EveryCommandStartsWithTheTipTakenAway) {
    // The file dialogs are cancelled.
    commands().fileChooser = [](const FileDialogRequest&) { return std::optional<ChosenFile>(); };
    openRainbowWindow();
    // Taken after the rainbow box was clicked, so that whatever the click changed isn't counted
    // against the commands.
    const Design before = state.design;
    // Copying, button 3, is the one command here that leaves the rainbow window open. Buttons 0,
    // 5, 8 and 9 have tests of their own below.
    const struct {
        int button;
        bool closesRainbowWindow;
    } cases[] = {{1, true}, {2, true}, {3, false}, {4, true}, {6, true}, {7, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        if (!rainbow.isVisible()) {
            // A right click alone reopens the window; another left click would switch the rainbow
            // off and change the design.
            rightClickRainbowBox();
            ASSERT_TRUE(rainbow.isVisible());
            console.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&console));
        }
        moveOver(button(c.button));
        pass(500);
        // Without a tip on show first, finding none after the click would prove nothing.
        ASSERT_TRUE(tip().isVisible());
        click(button(c.button));
        EXPECT_FALSE(tip().isVisible());
        EXPECT_FALSE(timer->isActive());
        EXPECT_EQ(rainbow.isVisible(), !c.closesRainbowWindow);
        EXPECT_EQ(state.working.rainbowWindowOpen, !c.closesRainbowWindow);
        EXPECT_EQ(state.design, before);
        EXPECT_EQ(endRequests, 0);
    }
}

TEST_F(ToolbarTest, RotateTurnsThePatternAndRedrawsThePreview) {
    click(option(0));  // the plain gradation runs the other way when turned
    openRainbowWindow();
    const QImage first = expectedPreview();
    PictureBox* preview = in<PictureBox>(console, QStringLiteral("picPreview"));
    for (int expected : {-1, 1}) {
        SCOPED_TRACE(expected);
        // The preview is wiped before each click, so it can match only if the click drew it again.
        preview->surface().clear();
        click(button(5));
        EXPECT_EQ(state.design.orientation, expected);
        EXPECT_EQ(previewImage(), expectedPreview());
    }
    // Two turns, to -1 and back to 1, must end at the picture the test began with.
    EXPECT_EQ(previewImage(), first);
    // Set directly, since expectedPreview draws from the design. If both orientations looked
    // alike, the comparisons above would pass without showing any turn.
    state.design.orientation = -1;
    EXPECT_NE(expectedPreview(), first) << "turning must show";
    EXPECT_TRUE(rainbow.isVisible()) << "rotating leaves the rainbow window alone";
}

TEST_F(ToolbarTest, ExitEndsTheProgramAtOnce) {
    openRainbowWindow();
    click(button(0));
    EXPECT_EQ(endRequests, 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "nothing is asked";
}

TEST_F(ToolbarTest, AboutShowsTheAboutBoxModallyOverTheConsole) {
    openRainbowWindow();
    moveOver(button(8));
    pass(500);
    bool seen = false;
    // The click below doesn't return while the modal box is open, so the checks are queued
    // beforehand and run inside the box's own event loop.
    QTimer::singleShot(0, &console, [&] {
        auto* box = qobject_cast<AboutBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = true;
        EXPECT_EQ(box->windowTitle(), QStringLiteral("About Lumivane"));
        EXPECT_EQ(box->parentWidget(), &console);
        EXPECT_FALSE(tip().isVisible());
        EXPECT_FALSE(rainbow.isVisible());
        EXPECT_FALSE(state.working.rainbowWindowOpen);
        EXPECT_EQ(look(8), face(8, ButtonLook::Released)) << "no button stays pressed behind the box";
        // The box keeps its own look: the marquee on the button face's colour.
        QWidget* marquee = box->findChild<QWidget*>(QStringLiteral("txtAllrights"));
        ASSERT_NE(marquee, nullptr);
        EXPECT_EQ(marquee->grab().toImage().pixelColor(marquee->width() - 2, 1), box->palette().color(QPalette::Button));
        // Closes the box; without this the click on button 8 would never return.
        box->reject();
    });
    click(button(8));
    // Shows that the queued checks got as far as finding the box; a failed ASSERT inside the
    // lambda ends only the lambda.
    EXPECT_TRUE(seen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(ToolbarTest, HelpOpensTheHelpFileAtItsContentsWithTheConsoleAsOwner) {
    EXPECT_EQ(windows.helpFile(), appFolder() + "Hueloom.hlp");
    // The default path, beside the program, is checked first; then the viewer is pointed at the
    // help file in the source tree.
    windows.setHelpFile(sourceHelpFile().toStdString());
    openRainbowWindow();
    click(button(9));
    EXPECT_FALSE(rainbow.isVisible());
    EXPECT_FALSE(state.working.rainbowWindowOpen);

    HelpViewer* viewer = visibleHelpViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->windowHandle()->transientParent(), console.windowHandle());
    // Placed to keep clear of the console and the picker beside it.
    const auto rectOf = [](const QRect& r) { return PixelRect{r.x(), r.y(), r.width(), r.height()}; };
    // The expected place comes from placeHelpViewer itself, so this checks the rectangles and size
    // the program hands it, not the placement rule.
    const PixelRect expected = placeHelpViewer(rectOf(console.screen()->availableGeometry()),
                                               {rectOf(console.frameGeometry()), rectOf(picker.frameGeometry())},
                                               viewer->width(), viewer->height());
    EXPECT_EQ(viewer->pos(), QPoint(expected.left, expected.top));
    EXPECT_EQ(viewer->browser()->source().toLocalFile(), sourceHelpFile());
    EXPECT_EQ(viewer->browser()->source().fragment(), QStringLiteral("contents"));
    viewer->close();
    // Deletions put off until the event loop are carried out now, so the closed viewer is gone
    // before F1 is tried. The old pointer must not be used after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(visibleHelpViewer(), nullptr);

    // F1 on the console opens the same page.
    console.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&console));
    QTest::keyClick(&console, Qt::Key_F1);
    viewer = visibleHelpViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->browser()->source().fragment(), QStringLiteral("contents"));
    viewer->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace lumivane::test
