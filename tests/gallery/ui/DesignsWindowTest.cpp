// The Designs window by itself: placeholders at once, thumbnails as they
// come, the keyboard alone reaching every design and button, names for
// assistive tools, and what each gesture asks for.
#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "gallery/ui/DesignsWindow.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

namespace lumivane::test {
namespace {

namespace fs = std::filesystem;

// Found from this source file's own folder, so the sample designs are read from the source tree.
const fs::path kData = fs::path(__FILE__).parent_path() / "../../design/data";

// Each test gets a shown, active window with seven designs and a cache folder of its own, so no
// thumbnail is left over from another test.
class DesignsWindowTest : public ::testing::Test {
protected:
    DesignsWindowTest() {
        for (int i = 0; i < 7; ++i) {
            const std::string path = temp.path("design-" + std::to_string(i) + ".lmv");
            // One entry among the seven has no readable design, so its thumbnail must fail while
            // the others succeed.
            if (i == 2) {
                std::ofstream(path) << "damaged";
            } else {
                // Odd numbers (1, 3, 5) copy the sampler and even ones (0, 4, 6) the default
                // design, so several paths share the same bytes.
                fs::copy_file(kData / (i % 2 ? "sampler.lmv" : "default.lmv"), path);
            }
            entries.push_back({path, "Design " + std::to_string(i), i == 0});
        }
        window.showEntries(entries);
        window.show();
        window.activateWindow();
        // Focus and keys need an active window. EXPECT stands here because gtest's ASSERT macros
        // cannot be used in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QListWidget* grid() { return window.findChild<QListWidget*>(QStringLiteral("lstDesigns")); }
    QPushButton* button(const char* name) { return window.findChild<QPushButton*>(QString::fromLatin1(name)); }
    // Turns the event loop until all seven count as shown, the damaged one included, for at most a
    // minute. A failed ASSERT leaves only this helper; the calling test goes on.
    void waitForThumbnails() {
        ASSERT_TRUE(QTest::qWaitFor([this] { return window.thumbnailsShown() == static_cast<int>(entries.size()); },
                                    60000));
    }

    // The order of these members matters: the window takes its cache path from temp, so temp is
    // built before it and its folder outlasts it.
    TempFolder temp{"lumivane-designs-window"};
    std::vector<GalleryEntry> entries;
    DesignsWindow window{temp.path("cache")};
};

TEST_F(DesignsWindowTest, EveryControlHasItsObjectAndAccessibleName) {
    EXPECT_EQ(window.objectName(), QStringLiteral("frmDesigns"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Lumivane - Designs"));
    ASSERT_NE(grid(), nullptr);
    EXPECT_FALSE(grid()->accessibleName().isEmpty());
    for (const char* name : {"cmdOpen", "cmdBackground", "cmdDarkBackground", "cmdClose"}) {
        ASSERT_NE(button(name), nullptr) << name;
        EXPECT_FALSE(button(name)->accessibleName().isEmpty()) << name;
    }
    EXPECT_EQ(button("cmdBackground")->accessibleName(), QStringLiteral("Set as Desktop Background"));
    EXPECT_EQ(button("cmdDarkBackground")->accessibleName(), QStringLiteral("Set as Dark-Mode Background"));
    for (int i = 0; i < grid()->count(); ++i) {
        EXPECT_EQ(grid()->item(i)->data(Qt::AccessibleTextRole).toString().toStdString(), entries[i].title);
        EXPECT_EQ(grid()->item(i)->text().toStdString(), entries[i].title);
    }
    EXPECT_FALSE(window.isModal());
}

// Each cell has a placeholder before any thumbnail is there; each thumbnail
// replaces its own, at the screen's pixels; the damaged design shows the
// design files' icon.
TEST_F(DesignsWindowTest, PlaceholdersFirstThenEachThumbnailTheDamagedOneAnIcon) {
    // Filled afresh: nothing has come before the event loop turns.
    window.showEntries(entries);
    ASSERT_EQ(grid()->count(), 7);
    // The fixture's wait for the window already turned the event loop, so thumbnails may have come
    // before; filling again must start the count from zero.
    EXPECT_EQ(window.thumbnailsShown(), 0);
    std::vector<qint64> placeholders;
    for (int i = 0; i < grid()->count(); ++i) {
        EXPECT_FALSE(grid()->item(i)->icon().isNull()) << i;
        // cacheKey() identifies an icon's content, so a different key later shows that the icon
        // was replaced.
        placeholders.push_back(grid()->item(i)->icon().cacheKey());
    }
    waitForThumbnails();
    for (int i = 0; i < grid()->count(); ++i) EXPECT_NE(grid()->item(i)->icon().cacheKey(), placeholders[i]) << i;
    EXPECT_EQ(grid()->item(2)->data(Qt::AccessibleDescriptionRole).toString(),
              QStringLiteral("Design without a picture"));
    const qreal ratio = window.devicePixelRatioF();
    // The thumbnail at the screen's own pixels: as wide as the cell's box.
    const QPixmap shown = grid()->item(0)->icon().pixmap(grid()->iconSize(), ratio);
    // The width is in device pixels: at a ratio of 2 it must be twice kThumbnailSide.
    EXPECT_EQ(shown.width(), qRound(DesignsWindow::kThumbnailSide * ratio));
    const QImage pixels = shown.toImage();
    // A pixel just inside the lower left corner must be fully opaque, so the picture reaches there
    // with no transparent band.
    EXPECT_EQ(qAlpha(pixels.pixel(1, pixels.height() - 2)), 255);
}

// Arrow keys move through the grid, Tab goes on to the buttons, Enter opens.
TEST_F(DesignsWindowTest, TheKeyboardAloneMovesThroughTheGridAndReachesTheButtons) {
    grid()->setFocus();
    ASSERT_EQ(grid()->currentRow(), 0);
    QTest::keyClick(grid(), Qt::Key_Right);
    EXPECT_EQ(grid()->currentRow(), 1);
    const QRect before = grid()->visualItemRect(grid()->currentItem());
    QTest::keyClick(grid(), Qt::Key_Down);
    const QRect below = grid()->visualItemRect(grid()->currentItem());
    // How many designs fit in a row depends on the layout, so the row number after Down is not
    // fixed. The same x and a larger y show that the move went straight down.
    EXPECT_GT(grid()->currentRow(), 1);
    EXPECT_EQ(below.x(), before.x());
    EXPECT_GT(below.y(), before.y());
    QTest::keyClick(grid(), Qt::Key_Up);
    EXPECT_EQ(grid()->currentRow(), 1);
    QTest::keyClick(grid(), Qt::Key_Left);
    EXPECT_EQ(grid()->currentRow(), 0);
    QTest::keyClick(grid(), Qt::Key_End);
    EXPECT_EQ(grid()->currentRow(), 6);

    // A spy records only what is sent after it is made, so it must come before the key press.
    QSignalSpy opened(&window, &DesignsWindow::openRequested);
    QTest::keyClick(grid(), Qt::Key_Return);
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.at(0).at(0).toString().toStdString(), entries[6].path);

    std::vector<QString> reached;
    for (int i = 0; i < 4; ++i) {
        // Tab goes to whichever widget has the focus now, so each press carries on from the last.
        // Four presses reach the buttons, and the fifth below returns to the grid.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.push_back(QApplication::focusWidget()->objectName());
    }
    EXPECT_EQ(reached, (std::vector<QString>{"cmdOpen", "cmdBackground", "cmdDarkBackground", "cmdClose"}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), grid());
}

// Each way of asking names the selected design.
TEST_F(DesignsWindowTest, ButtonsKeysAndDoubleClickActOnTheSelectedDesign) {
    QSignalSpy opened(&window, &DesignsWindow::openRequested);
    QSignalSpy background(&window, &DesignsWindow::backgroundRequested);
    QSignalSpy dark(&window, &DesignsWindow::darkBackgroundRequested);
    grid()->setCurrentRow(3);
    const QString third = QString::fromStdString(entries[3].path);
    QTest::mouseClick(button("cmdBackground"), Qt::LeftButton);
    QTest::mouseClick(button("cmdDarkBackground"), Qt::LeftButton);
    QTest::keyClick(&window, Qt::Key_B, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::mouseClick(button("cmdOpen"), Qt::LeftButton);
    // Background and dark background are each asked for twice, by button and by shortcut (Ctrl+B,
    // Ctrl+Shift+B); opening only once, by button.
    ASSERT_EQ(background.count(), 2);
    ASSERT_EQ(dark.count(), 2);
    ASSERT_EQ(opened.count(), 1);
    for (const QSignalSpy* spy : {&background, &dark, &opened})
        for (const auto& call : *spy) EXPECT_EQ(call.at(0).toString(), third);

    // A single click selects, a double click opens.
    const QPoint fifth = grid()->visualItemRect(grid()->item(5)).center();
    // An item view takes its mouse events on the viewport, and visualItemRect() is in the
    // viewport's coordinates.
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, Qt::NoModifier, fifth);
    EXPECT_EQ(grid()->currentRow(), 5);
    EXPECT_EQ(opened.count(), 1);
    QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, Qt::NoModifier, fifth);
    // Two in all: the earlier button press and this double click.
    ASSERT_EQ(opened.count(), 2);
    EXPECT_EQ(opened.at(1).at(0).toString().toStdString(), entries[5].path);
}

// Stands outside the fixture, which fills its window with seven designs before a test begins.
TEST(DesignsWindowEmpty, NoDesignsLeavesTheButtonsOff) {
    TempFolder temp("lumivane-designs-none");
    DesignsWindow window(temp.path("cache"));
    window.showEntries({});
    EXPECT_FALSE(window.selectedDesign());
    for (const char* name : {"cmdOpen", "cmdBackground", "cmdDarkBackground"})
        EXPECT_FALSE(window.findChild<QPushButton*>(QString::fromLatin1(name))->isEnabled()) << name;
}

}  // namespace
}  // namespace lumivane::test
