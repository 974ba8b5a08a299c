// The program's one busy state: input is held back from every window but
// the progress, which appears once the work has taken a while, says what it
// waits for and cancels; a second piece of work cannot enter meanwhile.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/widgets/BusyState.h"

namespace lumivane::test {
namespace {

// Follows one piece of work from enter() to leave(), sending the field the same kind of keys while
// busy and afterwards.
TEST(BusyStateTest, InputWaitsProgressAppearsAndCancelReachesTheWork) {
    QLineEdit field;
    field.show();
    field.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&field));
    BusyState busy;
    int cancels = 0;
    float done = 0.25f;
    int shown = 0;
    BusyOptions options;
    // Leaves a short stretch in which input is already held back but no progress window exists
    // yet, so both can be checked apart.
    options.progressAfterMs = 100;
    options.progressShown = [&](WorkProgressWindow&) { ++shown; };
    ASSERT_TRUE(busy.enter(&field, {QStringLiteral(" Work"), QStringLiteral("frmWork"), QStringLiteral("Making ..."),
                                    [&] { return done; }, [&] { ++cancels; }},
                           options));
    EXPECT_TRUE(busy.busy());
    // This second call brings an empty description; the name, title and caption checked below are
    // still those of the first work, so a refused call must replace nothing.
    EXPECT_FALSE(busy.enter(&field, {}, options)) << "other work waits its turn";

    // As the window system hands them in: to the window first, then its widgets.
    QTest::keyClick(field.windowHandle(), Qt::Key_A);
    // These go straight to the widget, so holding back must also cover events that never pass
    // through the window's handle.
    QTest::keyClicks(&field, "bc");
    EXPECT_EQ(field.text(), QString()) << "input is held back";
    EXPECT_EQ(busy.progress(), nullptr) << "not before the work has taken a while";
    ASSERT_TRUE(QTest::qWaitFor([&] { return busy.progress() != nullptr; }, 5000));
    WorkProgressWindow* progress = busy.progress();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(progress->objectName(), QStringLiteral("frmWork"));
    EXPECT_EQ(progress->windowTitle(), QStringLiteral(" Work"));
    EXPECT_EQ(progress->captionLabel()->text(), QStringLiteral("Making ..."));
    EXPECT_TRUE(progress->isModal());

    // The open window takes the new caption; the pointer fetched above stays in use.
    busy.follow(QStringLiteral("Waiting for the desktop's answer ..."), nullptr);
    EXPECT_EQ(progress->captionLabel()->text(), QStringLiteral("Waiting for the desktop's answer ..."));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(progress));
    QTest::keyClick(field.windowHandle(), Qt::Key_Escape);
    EXPECT_EQ(cancels, 0) << "the other windows' keys are held back";
    QTest::keyClick(progress->windowHandle(), Qt::Key_Escape);
    EXPECT_EQ(cancels, 1) << "Escape in the progress cancels";
    EXPECT_FALSE(progress->cancelButton()->isEnabled());
    EXPECT_EQ(progress->captionLabel()->text(), QStringLiteral("Stopping ..."));
    EXPECT_TRUE(busy.busy()) << "until the work has ended";

    busy.leave();
    EXPECT_FALSE(busy.busy());
    EXPECT_EQ(busy.progress(), nullptr);
    // Held-back keys are dropped, not saved up: the field ends with "a", where replaying the
    // earlier ones would give "abca".
    QTest::keyClick(field.windowHandle(), Qt::Key_A);
    EXPECT_EQ(field.text(), QStringLiteral("a"));
}

TEST(BusyStateTest, ShortWorkEndsWithoutAProgressWindow) {
    QWidget window;
    BusyState busy;
    ASSERT_TRUE(busy.enter(&window, {QStringLiteral(" Work"), QStringLiteral("frmWork"), {}, nullptr, nullptr}, {}));
    busy.leave();
    // Gives a delay still running from enter() time to end, so that a progress window opening
    // after leave() would be noticed.
    QTest::qWait(600);
    EXPECT_EQ(busy.progress(), nullptr);
    EXPECT_TRUE(busy.enter(&window, {QStringLiteral(" Work"), QStringLiteral("frmWork"), {}, nullptr, nullptr}, {}));
    busy.leave();
}

}  // namespace
}  // namespace lumivane::test
