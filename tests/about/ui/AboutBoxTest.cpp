/*
 * Checks the real about box through its child controls, which are looked up by object name, so
 * renaming a control breaks these tests. Sizes and positions are compared with font metrics taken
 * at run time and not with fixed pixel widths, since fonts differ between machines. The animations
 * are driven by calling the tick handlers directly, and the timers are only asked for their
 * intervals. One test runs the box modally and closes it from the keyboard.
 */
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "about/ui/AboutBox.h"
#include "about/ui/AboutBoxIcons.h"

namespace lumivane {
namespace {

class InfoBoxTest : public ::testing::Test {
protected:
    template <typename T>
    T* control(const char* name) {
        T* found = box.findChild<T*>(QString::fromLatin1(name));
        // A fatal ASSERT cannot be used in a function that returns a value, so a missing control
        // is recorded here and null is returned.
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QLabel* notice(int i) { return box.findChild<QLabel*>(QStringLiteral("lblNotice(%1)").arg(i)); }
    // Images of different formats never compare equal, so this and icon() convert to the same one
    // before the tests compare pixels.
    QImage shownIcon() { return control<QLabel>("imgMain")->pixmap().toImage().convertToFormat(QImage::Format_ARGB32); }
    static QImage icon(IconStage stage) { return infoIcon(stage).convertToFormat(QImage::Format_ARGB32); }

    // Must stay declared before the box, which is constructed from it; members are initialised in
    // the order of declaration.
    WorkingValues working;
    AboutBox box{working};
};

TEST_F(InfoBoxTest, IsAModalBoxThatTakesItsWidthFromTheFourthNoticeLine) {
    EXPECT_EQ(box.windowTitle(), QStringLiteral("About Lumivane"));
    EXPECT_TRUE(box.isModal());
    EXPECT_FALSE(box.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    const QFrame* panel = control<QFrame>("Frame1");
    const QLabel* longest = notice(3);
    ASSERT_NE(longest, nullptr);
    // If the fourth line measures 280 pixels, the panel must be 312 wide, the separator 296 and
    // the box 328.
    EXPECT_EQ(panel->width(), QFontMetrics(longest->font()).horizontalAdvance(longest->text()) + 32);
    EXPECT_EQ(control<QFrame>("Frame2")->width(), panel->width() - 16);
    EXPECT_EQ(box.width(), panel->width() + 16);
    for (int i = 0; i < kNoticeLineCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_LE(notice(i)->width(), longest->width());
    }
}

TEST_F(InfoBoxTest, EveryTextIsShownInFullAndCentredInThePanel) {
    const QFrame* panel = control<QFrame>("Frame1");
    std::vector<QLabel*> labels = {control<QLabel>("lblAppname"), control<QLabel>("lblVersion"),
                                   control<QLabel>("lblCopyright"), control<QLabel>("lblName")};
    for (int i = 0; i < kNoticeLineCount; ++i) labels.push_back(notice(i));
    for (const QLabel* label : labels) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_FALSE(label->text().isEmpty());
        const QFontMetrics metrics(label->font());
        EXPECT_GE(label->width(), metrics.horizontalAdvance(label->text()));
        EXPECT_GE(label->height(), metrics.height());
        EXPECT_GE(label->x(), 0);
        // QRect::right() is the last pixel inside, x + width - 1, hence the 1 taken off the
        // panel's width; bottom() works the same way.
        EXPECT_LE(label->geometry().right(), panel->width() - 1);
        EXPECT_LE(label->geometry().bottom(), panel->height() - 1);
        // Compares twice the centres to stay in whole numbers. The tolerance of 2 lets a label sit
        // one pixel off centre, as odd widths need.
        EXPECT_NEAR(label->x() * 2 + label->width(), panel->width(), 2);
    }
    EXPECT_TRUE(notice(4)->text().contains(QStringLiteral("Hueloom.hlp")));
    // The box holds the whole panel.
    EXPECT_LE(panel->geometry().right(), box.width() - 1);
    EXPECT_LE(panel->geometry().bottom(), box.height() - 1);
}

TEST_F(InfoBoxTest, TheMarqueeScrollsOneCharacterPerTickWithOneEmptyTick) {
    QLineEdit* marquee = control<QLineEdit>("txtAllrights");
    EXPECT_EQ(box.findChild<QTimer*>(QStringLiteral("Timer1"))->interval(), 127);
    box.onMarqueeTick();
    const QString whole = marquee->text();
    ASSERT_TRUE(whole.startsWith(QString(33, QLatin1Char(' '))));
    box.onMarqueeTick();
    EXPECT_EQ(marquee->text(), whole.mid(1));
    // Two ticks have gone by, so this brings the total to the text's length, and the last of them
    // shows the final character alone.
    for (int i = 2; i < whole.size(); ++i) box.onMarqueeTick();
    EXPECT_EQ(marquee->text(), whole.right(1));
    box.onMarqueeTick();
    EXPECT_EQ(marquee->text(), QString());
    box.onMarqueeTick();
    EXPECT_EQ(marquee->text(), whole);
}

TEST_F(InfoBoxTest, TheIconCyclesFullHalfAndEmpty) {
    EXPECT_EQ(box.findChild<QTimer*>(QStringLiteral("Timer2"))->interval(), 109);
    const QImage full = icon(IconStage::Full);
    const QImage half = icon(IconStage::Half);
    const QImage empty = icon(IconStage::Empty);
    // Neighbouring stages must look different, or the comparisons below would take the first match
    // and report the wrong letter.
    ASSERT_NE(full, half);
    ASSERT_NE(half, empty);
    std::string shown;
    for (int tick = 0; tick < 16; ++tick) {
        box.onIconTick();
        const QImage now = shownIcon();
        // A picture that matches no stage shows up as a question mark in the sequence.
        shown += now == full ? 'F' : now == half ? 'H' : now == empty ? 'E' : '?';
    }
    EXPECT_EQ(shown, "FFFHHEEEFFFHHEEE");
    EXPECT_EQ(control<QLabel>("imgMain")->size(), QSize(32, 32));
}

TEST_F(InfoBoxTest, OkLiesOutOfSightAndEnterClosesTheBox) {
    const QPushButton* ok = control<QPushButton>("cmdOK");
    EXPECT_TRUE(ok->isDefault());
    EXPECT_GE(ok->y(), control<QFrame>("Frame1")->height());

    // Shown modally as the toolbar shows it; Enter is the way out.
    QTimer::singleShot(0, &box, [this] { QTest::keyClick(&box, Qt::Key_Return); });
    // exec() blocks until the box closes, so the key press had to be queued beforehand; the zero
    // timer fires once the box's own event loop runs.
    EXPECT_EQ(box.exec(), QDialog::Accepted);
    EXPECT_FALSE(box.isVisible());
}

TEST(InfoIcons, AreCrispThirtyTwoPixelPictures) {
    for (IconStage stage : {IconStage::Full, IconStage::Half, IconStage::Empty}) {
        const QImage image = infoIcon(stage);
        EXPECT_EQ(image.size(), QSize(kInfoIconSize, kInfoIconSize));
        // Only whole colours: every pixel is either fully covered or left clear.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const int alpha = qAlpha(image.pixel(x, y));
                ASSERT_TRUE(alpha == 0 || alpha == 255) << x << ", " << y;
            }
    }
}

}  // namespace
}  // namespace lumivane
