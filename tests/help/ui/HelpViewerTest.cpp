/*
 * Opens the help file of the source tree in a real viewer window and tells the page shown by the
 * text at the top of the visible area or by the fragment of the source. The window is shown before
 * a page is opened, and pending events are run before the top line is read, because that line
 * depends on layout and scrolling. The last test goes through HelpDesk, which hands out one viewer
 * until it is closed.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <filesystem>
#include <gtest/gtest.h>

#include "help/ui/HelpViewer.h"

namespace lumivane {
namespace {

QString helpFile() {
    const std::filesystem::path source =
        std::filesystem::path(__FILE__).parent_path() / "../../../src/help" / kHelpFileName;
    // Resolves the "../../.." without requiring the file to exist, so a missing file shows up in
    // the test that opens it.
    return QString::fromStdString(std::filesystem::weakly_canonical(source).string());
}

// The text of the line at the top of the viewer's visible area.
QString topLine(const HelpViewer& viewer) {
    // The point is in viewport coordinates, so the answer follows the scrolling. The block is the
    // whole paragraph, so a heading wrapped over two lines still compares complete.
    return viewer.browser()->cursorForPosition(QPoint(4, 4)).block().text();
}

class HelpViewerTest : public ::testing::Test {
protected:
    // EXPECT is used because the ASSERT macros return from the function, which a constructor does
    // not allow.
    HelpViewerTest() {
        // A topic's heading can reach the top only if enough text follows it to fill the window,
        // so a much taller window could break the tests.
        viewer.resize(480, 320);
        viewer.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    }
    HelpViewer viewer;
};

TEST_F(HelpViewerTest, OpensAtTheContentsOrAtANumberedTopic) {
    struct Case {
        HelpRequest request;
        const char* heading;
    };
    const Case cases[] = {
        {toolbarHelp(), "Lumivane Help"},
        {textDialogHelp(), "Texts and fonts"},
        {borderDialogHelp(), "Borders"},
        {toolbarHelp(), "Lumivane Help"},  // back to the top again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        ASSERT_TRUE(viewer.openHelp(helpFile(), c.request));
        QCoreApplication::processEvents();
        EXPECT_EQ(topLine(viewer), QString::fromLatin1(c.heading));
    }
}

TEST_F(HelpViewerTest, AFileThatCannotBeReadIsReportedInTheViewer) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString unreadable = folder.filePath(QStringLiteral("locked.hlp"));
    {
        // The block closes the file, writing its content out, before the permissions change.
        QFile file(unreadable);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<p>secret</p>");
    }
    QFile::setPermissions(unreadable, QFileDevice::WriteOwner);
    const bool permissionsHold = !QFile(unreadable).open(QIODevice::ReadOnly);  // root reads anything

    // A missing file and a folder in place of a file; both must be refused like an unreadable one.
    std::vector<QString> paths = {folder.filePath(QStringLiteral("Hueloom.hlp")), folder.path()};
    if (permissionsHold) paths.push_back(unreadable);
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        // Failure is told twice: to the caller by the result, and to the user by a text naming the
        // path in the window, which stays open.
        EXPECT_FALSE(viewer.openHelp(path, textDialogHelp()));
        const QString shown = viewer.browser()->toPlainText();
        EXPECT_TRUE(shown.contains(QStringLiteral("could not be opened"))) << shown.toStdString();
        EXPECT_TRUE(shown.contains(path)) << shown.toStdString();
        EXPECT_TRUE(viewer.isVisible());
    }
    // A good file afterwards shows again.
    EXPECT_TRUE(viewer.openHelp(helpFile(), borderDialogHelp()));
    QCoreApplication::processEvents();
    EXPECT_EQ(topLine(viewer), QStringLiteral("Borders"));
}

TEST_F(HelpViewerTest, ContentsLinksLeadToTheirPagesAndBackComesHome) {
    ASSERT_TRUE(viewer.openHelp(helpFile(), toolbarHelp()));
    // Keeping the file and changing only the fragment does what a click on a contents link does.
    // setSource also records the step that backward() then takes back.
    QUrl link = viewer.browser()->source();
    link.setFragment(QStringLiteral("topic11"));
    viewer.browser()->setSource(link);
    QCoreApplication::processEvents();
    EXPECT_EQ(topLine(viewer), QStringLiteral("Borders"));
    viewer.browser()->backward();
    QCoreApplication::processEvents();
    EXPECT_EQ(topLine(viewer), QStringLiteral("Lumivane Help"));
}

// The one call the program makes in place of the platform's help call.
TEST(ShowHelp, OneViewerServesEveryRequestAndStandsByItsOwner) {
    HelpDesk desk;
    QWidget owner;
    owner.setGeometry(100, 100, 300, 200);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));

    HelpViewer* first = desk.showHelp(&owner, helpFile().toStdString(), HelpCommand::Contents, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    // The transient parent is what lets the window system keep the viewer with its owner.
    // windowHandle() is null until a widget has a native window, so the owner is shown first.
    EXPECT_EQ(first->windowHandle()->transientParent(), owner.windowHandle());

    HelpViewer* second = desk.showHelp(&owner, helpFile().toStdString(), HelpCommand::Context, 10);
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->browser()->source().fragment(), QStringLiteral("topic10"));

    // Neither a null owner nor a missing file keeps the desk from returning a viewer; it shows the
    // message instead.
    HelpViewer* missing = desk.showHelp(nullptr, "/no/such/folder/Hueloom.hlp", HelpCommand::Context, 11);
    EXPECT_TRUE(missing->browser()->toPlainText().contains(QStringLiteral("/no/such/folder/Hueloom.hlp")));
    missing->close();
    // Delivers the deferred deletion now, as it would otherwise wait for an event loop. `missing`
    // must not be used after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Closed, the viewer is gone; the next request builds it afresh.
    HelpViewer* again = desk.showHelp(nullptr, helpFile().toStdString(), HelpCommand::Contents, 0);
    // Not compared with the earlier pointers: a new viewer may get the freed address.
    EXPECT_NE(again, nullptr);
    EXPECT_TRUE(again->isVisible());
}

}  // namespace
}  // namespace lumivane
