// The picture window: its read-out, the labels and how they move, hiding,
// the tiled build with its window sizing and progress window, and the
// picture against the headless renderer's.
#include <QDropEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

#include "picture/ui/PictureDisplay.h"
#include "picture/ui/PictureWindow.h"
#include "picture/ui/ProgressWindow.h"
#include "picture/ui/TextLabel.h"
#include "model/Defaults.h"
#include "model/PatternKind.h"
#include "support/ui/PictureImage.h"

namespace lumivane {
namespace {

constexpr int kBorder = PictureWindow::kSizingBorder;

// Counts how often a window is shown.
class ShowCounter : public QObject {
public:
    int shown = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) ++shown;
        return false;
    }
};

// The widths at which a widget was painted.
class PaintedWidths : public QObject {
public:
    std::vector<int> widths;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) widths.push_back(static_cast<QWidget*>(watched)->width());
        return false;
    }
};

class PictureWindowTest : public ::testing::Test {
protected:
    PictureWindowTest()
        : state(startupState()), progress(state.working,
                   [this] {
                       const PixelRect console{200, 150, 420, 300};
                       return ConsoleGeometry::fromPixels(console, console, TwipScale::of(state.working));
                   }),
          window(state, progress) {
        progress.installEventFilter(&shows);
    }

    // Sizes the window so that its picture is width × height pixels and shows it.
    void showWithPicture(int width, int height) {
        window.setPlaceTwips(0, 0, (width + 2 * kBorder) * 15, (height + 2 * kBorder) * 15);
        window.showPicture();
    }

    PictureDisplay* display() { return window.findChild<PictureDisplay*>(QStringLiteral("picShow")); }
    QLabel* readout() { return window.findChild<QLabel*>(QStringLiteral("lblSize")); }
    TextLabel* label(int i) { return window.findChild<TextLabel*>(QStringLiteral("lblText(%1)").arg(i)); }

    // A text label dragged onto `target` and dropped at `at`, as the
    // platform's drag and drop delivers it: enter, move, drop.
    static void drop(QWidget* target, QPointF at) {
        QMimeData data;
        data.setData(TextLabel::dragFormat(), "0");
        QDragEnterEvent enter(at.toPoint(), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        QDragMoveEvent move(at.toPoint(), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &move);
        QDropEvent drop(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &drop);
    }

    AppState state;
    ProgressWindow progress;
    PictureWindow window;
    ShowCounter shows;
};

TEST_F(PictureWindowTest, ReadoutShowsThePictureSizeUntilADoubleClickAndComesBackWithTheNextResize) {
    showWithPicture(320, 240);
    EXPECT_EQ(window.pictureSize(), QSize(320, 240));
    EXPECT_EQ(readout()->text(), QStringLiteral(" W 320, H 240"));
    EXPECT_EQ(readout()->pos(), QPoint(2, 2));  // 30 twips in
    EXPECT_EQ(state.working.pictureScaleWidth, 320);
    EXPECT_EQ(state.working.pictureScaleHeight, 240);

    QTest::mouseDClick(display(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    EXPECT_EQ(readout()->text(), QString());

    showWithPicture(400, 200);
    EXPECT_EQ(readout()->text(), QStringLiteral(" W 400, H 200"));
}

// A click stays with the picture until the pointer moves with the button
// down: the double-click reaches the read-out, a drag moves the window (by
// hand here, where no window manager takes the move).
TEST_F(PictureWindowTest, ClicksOnThePictureReachTheReadoutAndADragMovesTheWindow) {
    showWithPicture(320, 240);
    const QPoint at(100, 100);
    QTest::mousePress(display(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(display(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(display(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(readout()->text(), QString());
    EXPECT_EQ(window.pos(), QPoint(0, 0));

    QTest::mousePress(display(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseMove(display(), at + QPoint(40, 25));
    QTest::mouseRelease(display(), Qt::LeftButton, Qt::NoModifier, at + QPoint(40, 25));
    EXPECT_EQ(window.pos(), QPoint(40, 25));
}

// A place out of reach brings the window onto the screen with room for its
// read-out; the design keeps its values until the user moves the window.
TEST_F(PictureWindowTest, PlaceOutOfReachIsBroughtOntoTheScreenAndTheDesignKeepsItsValues) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    Design& d = state.design;
    d.pictureLeft = -30000;
    d.pictureTop = -30000;
    d.pictureWidth = 0;
    d.pictureHeight = 0;
    PictureWindow loaded(state, progress);
    EXPECT_EQ(loaded.pos(), screen.topLeft());
    loaded.showPicture();
    const auto* sizeLabel = loaded.findChild<QLabel*>(QStringLiteral("lblSize"));
    EXPECT_TRUE(QRect(QPoint(), loaded.pictureSize()).contains(sizeLabel->geometry())) << sizeLabel->text().toStdString();
    EXPECT_EQ(loaded.placeInTwips(), (PicturePlaceTwips{-30000, -30000, 0, 0}));

    loaded.setPlaceTwips(32767, 300, 32767, 32767);
    EXPECT_EQ(loaded.geometry(), screen);  // cut to the screen, so wholly on it
    EXPECT_EQ(loaded.placeInTwips(), (PicturePlaceTwips{32767, 300, 32767, 32767}));

    loaded.setPlaceTwips(1500, 750, 4500, 3000);  // in reach: kept exactly
    EXPECT_EQ(loaded.geometry(), QRect(100, 50, 300, 200));
    loaded.move(130, 70);  // as the user drags it
    EXPECT_EQ(loaded.placeInTwips(), (PicturePlaceTwips{1950, 1050, 4500, 3000}));
}

TEST_F(PictureWindowTest, ArrowKeysNudgeTheSelectedLabelAndItsItem) {
    showWithPicture(320, 240);
    state.working.selectedTextItem = 3;
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int dx, dy;
    } cases[] = {
        {Qt::Key_Right, Qt::NoModifier, 1, 0},
        {Qt::Key_Right, Qt::ShiftModifier, 2, 0},
        {Qt::Key_Up, Qt::ShiftModifier | Qt::ControlModifier, 0, -5},
        {Qt::Key_Right, Qt::ControlModifier, 1, 0},
        {Qt::Key_Down, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, 0, 1},
        {Qt::Key_Left, Qt::AltModifier, -1, 0},
        {Qt::Key_A, Qt::ShiftModifier, 0, 0},
    };
    for (const auto& c : cases) {
        const TextItem before = state.design.textItems[3];
        QTest::keyClick(display(), c.key, c.modifiers);
        const TextItem& after = state.design.textItems[3];
        EXPECT_EQ(after.x - before.x, c.dx) << c.key << " " << c.modifiers.toInt();
        EXPECT_EQ(after.y - before.y, c.dy) << c.key << " " << c.modifiers.toInt();
        EXPECT_EQ(label(3)->pos(), QPoint(after.x, after.y));
    }
}

TEST_F(PictureWindowTest, LabelDroppedOnItselfMovesByThePointersDisplacement) {
    state.design.textItems[5].text = "Drag me";
    window.applyTextItems();
    showWithPicture(320, 240);
    const QPoint start = label(5)->pos();

    QTest::mousePress(label(5), Qt::LeftButton, Qt::NoModifier, QPoint(10, 5));
    QTest::mouseRelease(label(5), Qt::LeftButton, Qt::NoModifier, QPoint(10, 5));
    EXPECT_EQ(state.working.selectedTextItem, 5);
    drop(label(5), QPointF(40, 8));

    EXPECT_EQ(label(5)->pos(), start + QPoint(30, 3));
    EXPECT_EQ(state.design.textItems[5].x, start.x() + 30);
    EXPECT_EQ(state.design.textItems[5].y, start.y() + 3);
}

// Moves shorter than the distance that starts a drag are moves all the
// same: the label goes by the pointer's displacement, as when dropped on
// itself; only a release where the press was is a click.
TEST_F(PictureWindowTest, ShortDragMovesTheLabelByThePointersDisplacementAndAClickLeavesIt) {
    state.design.textItems[5].text = "Nudge me";
    window.applyTextItems();
    showWithPicture(320, 240);
    const QPoint press(10, 5);
    const struct {
        const char* name;
        QPoint release;
        QPoint moved;
    } cases[] = {
        {"a click", press, {0, 0}},
        {"3 pixels right", press + QPoint(3, 0), {3, 0}},
        {"up and to the left", press + QPoint(-2, -3), {-2, -3}},
        {"out past the label's top edge", press + QPoint(1, -7), {1, -7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QPoint start = label(5)->pos();
        QTest::mousePress(label(5), Qt::LeftButton, Qt::NoModifier, press);
        QTest::mouseMove(label(5), c.release);
        QTest::mouseRelease(label(5), Qt::LeftButton, Qt::NoModifier, c.release);
        EXPECT_EQ(label(5)->pos(), start + c.moved);
        EXPECT_EQ(state.design.textItems[5].x, start.x() + c.moved.x());
        EXPECT_EQ(state.design.textItems[5].y, start.y() + c.moved.y());
    }
}

TEST_F(PictureWindowTest, LabelDroppedOnThePictureLandsByItsGripButNotOverTheReadout) {
    state.design.textItems[0].text = "Title";
    window.applyTextItems();
    showWithPicture(320, 240);
    QTest::mousePress(label(0), Qt::LeftButton, Qt::NoModifier, QPoint(6, 4));
    QTest::mouseRelease(label(0), Qt::LeftButton, Qt::NoModifier, QPoint(6, 4));

    drop(display(), QPointF(200, 100));
    EXPECT_EQ(label(0)->pos(), QPoint(194, 96));
    EXPECT_EQ(state.design.textItems[0].x, 194);
    EXPECT_EQ(state.design.textItems[0].y, 96);

    drop(display(), readout()->geometry().center());
    EXPECT_EQ(label(0)->pos(), QPoint(194, 96));
}

TEST_F(PictureWindowTest, RightPressHidesTheWindowAndClearsItsFlag) {
    showWithPicture(200, 100);
    ASSERT_TRUE(state.working.pictureWindowOpen);
    QTest::mousePress(display(), Qt::RightButton, Qt::NoModifier, QPoint(50, 50));
    // The release keeps the next test's mouse state clean.
    QTest::mouseRelease(display(), Qt::RightButton, Qt::NoModifier, QPoint(50, 50));
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(state.working.pictureWindowOpen);
    // The picture stays loaded.
    EXPECT_EQ(window.pictureSize(), QSize(200, 100));
}

TEST_F(PictureWindowTest, CaptionsAsStoredOnLoadWithOneTrailingSpaceWhenApplied) {
    Design& d = state.design;
    d.textItems[0].text = "";
    d.textItems[1].text = "Sale ";
    d.textItems[2].text = "Tom & Jerry";
    d.textItems[2].fontSize = 30;
    d.textItems[2].bold = 1;
    d.textItems[2].color = {0, 128, 255};
    d.textItems[2].x = -20;
    d.textItems[2].y = 70;
    PictureWindow loaded(state, progress);
    auto loadedLabel = [&](int i) { return loaded.findChild<TextLabel*>(QStringLiteral("lblText(%1)").arg(i)); };
    EXPECT_EQ(loadedLabel(0)->text(), QString());
    EXPECT_EQ(loadedLabel(1)->text(), QStringLiteral("Sale "));
    EXPECT_EQ(loadedLabel(2)->text(), QStringLiteral("Tom & Jerry"));

    loaded.applyTextItems();
    EXPECT_EQ(loadedLabel(0)->text(), QStringLiteral(" "));
    EXPECT_EQ(loadedLabel(1)->text(), QStringLiteral("Sale "));
    TextLabel* tom = loadedLabel(2);
    EXPECT_EQ(tom->text(), QStringLiteral("Tom & Jerry "));
    EXPECT_EQ(tom->pos(), QPoint(-20, 70));
    EXPECT_TRUE(tom->font().bold());
    EXPECT_EQ(tom->font().pointSizeF(), 30.0);
    EXPECT_EQ(tom->palette().color(QPalette::WindowText), QColor(0, 128, 255));
    // "&" is a character of its own, not a mnemonic mark: it takes its room.
    EXPECT_GE(tom->sizeHint().width(), tom->fontMetrics().horizontalAdvance(QStringLiteral("Tom & Jerry ")));

    loaded.clearLabels();
    EXPECT_EQ(loadedLabel(2)->text(), QString());
}

TEST_F(PictureWindowTest, BuildEnlargesTheWindowForTenTilesAcross) {
    showWithPicture(60, 150);
    state.design.repeatX = 10;
    window.buildTiledPicture();
    EXPECT_GE(window.placeInTwips().width, 1980);
    EXPECT_EQ(window.placeInTwips().height, (150 + 2 * kBorder) * 15);
    // The new size was handled at once: the picture fills the larger window.
    EXPECT_EQ(window.pictureSize(), QSize(132 - 2 * kBorder, 150));
    EXPECT_EQ(state.working.pictureScaleWidth, 132 - 2 * kBorder);
}

TEST_F(PictureWindowTest, ProgressWindowShownOnlyWhileShowProgressIsSet) {
    state.working.showProgress = false;
    state.working.progressOnResize = false;
    showWithPicture(200, 120);
    window.buildTiledPicture();
    EXPECT_EQ(shows.shown, 0);

    state.working.showProgress = true;
    window.buildTiledPicture();
    EXPECT_EQ(shows.shown, 1);
    EXPECT_FALSE(progress.isVisible());
    // 2535 × 720 twips, centred over the console, its caption centred in it.
    EXPECT_EQ(progress.size(), QSize(169, 48));
    EXPECT_NEAR(progress.geometry().center().x(), QRect(200, 150, 420, 300).center().x(), 1);
    EXPECT_NEAR(progress.geometry().center().y(), QRect(200, 150, 420, 300).center().y(), 1);
    const auto* caption = progress.findChild<QLabel*>(QStringLiteral("picCaption"));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), QStringLiteral("Processing graphics."));
    const int textWidth = caption->fontMetrics().horizontalAdvance(caption->text());
    EXPECT_NEAR(caption->x() + textWidth / 2, progress.width() / 2, 2);
    // The bands moved the fill bar along its track.
    EXPECT_GT(progress.fillWidth(), 0);
}

// The build holds the thread: the progress window must be on the screen
// before it starts, so that every move of the fill bar is painted at once.
TEST_F(PictureWindowTest, ProgressWindowPaintsTheFillBarPartWayThroughTheBuild) {
    state.working.showProgress = false;
    state.working.progressOnResize = false;
    showWithPicture(400, 300);
    state.design.repeatX = 4;
    state.design.repeatY = 3;
    progress.prepare();
    const int designed = progress.fillWidth();
    const int full = progress.findChild<QWidget*>(QStringLiteral("picProgress"))->width();
    PaintedWidths painted;
    progress.findChild<QWidget*>(QStringLiteral("picFill"))->installEventFilter(&painted);

    state.working.showProgress = true;
    window.buildTiledPicture();
    // Less than half the track: painted while the tiles were drawn, not at the end.
    const bool partWay = std::any_of(painted.widths.begin(), painted.widths.end(),
                                     [&](int w) { return w != designed && w > 0 && w < full / 2; });
    EXPECT_TRUE(partWay) << painted.widths.size() << " paints";
}

// Each repaint of the bar waits for the window system: a quick build's
// many small steps are put on the screen at most once a frame, the first
// green at once, and the last when messages run again.
TEST_F(PictureWindowTest, TheProgressBarIsRepaintedAtMostOnceAFrame) {
    progress.prepare();
    progress.present();
    auto* fill = progress.findChild<QWidget*>(QStringLiteral("picFill"));
    const int full = progress.findChild<QWidget*>(QStringLiteral("picProgress"))->width();
    PaintedWidths painted;
    fill->installEventFilter(&painted);
    for (int step = 0; step <= 40; ++step) progress.setFraction(static_cast<float>(step) / 40);
    EXPECT_GE(painted.widths.size(), 1u);
    EXPECT_LE(painted.widths.size(), 3u);
    QCoreApplication::processEvents();
    ASSERT_FALSE(painted.widths.empty());
    EXPECT_EQ(painted.widths.back(), full);
    progress.finish();
}

TEST_F(PictureWindowTest, ResizeHandsOnProgressOnResizeAndSkipsBordersWhileLoading) {
    state.design.borders[BorderTop] = {3, {255, 255, 0}};
    state.working.progressOnResize = true;
    state.working.loadingDesign = true;
    showWithPicture(100, 80);
    EXPECT_TRUE(state.working.showProgress);
    EXPECT_NE(window.picture().pixelColor(50, 0), QColor(255, 255, 0));

    state.working.loadingDesign = false;
    showWithPicture(110, 80);
    EXPECT_EQ(window.picture().pixelColor(50, 0), QColor(255, 255, 0));
}

// A frame drag: the window system delivers the next size while a resize
// lets messages run. The size it replaces is stale and is not built; the
// newest is, once.
TEST_F(PictureWindowTest, ASizeThatArrivesDuringAResizeIsBuiltInsteadOfTheOneItReplaces) {
    state.working.progressOnResize = true;
    showWithPicture(200, 120);
    ASSERT_TRUE(state.working.showProgress);
    // Until the first build's progress window has gone.
    QTest::qWait(400);
    const int before = shows.shown;
    QTimer::singleShot(0, &window, [this] { window.resize(260 + 2 * kBorder, 150 + 2 * kBorder); });
    window.resize(230 + 2 * kBorder, 130 + 2 * kBorder);
    QCoreApplication::processEvents();
    // Each build shows the progress window once.
    EXPECT_EQ(shows.shown - before, 1);
    EXPECT_EQ(window.pictureSize(), QSize(260, 150));
    EXPECT_EQ(state.working.pictureScaleWidth, 260);
}

// The steps of a frame drag come one after another: the progress window
// stays up between their builds instead of leaving and coming back for
// each, and goes a moment after the last.
TEST_F(PictureWindowTest, AFrameDragKeepsTheProgressWindowUpBetweenItsBuilds) {
    state.working.progressOnResize = true;
    showWithPicture(200, 120);
    ASSERT_TRUE(state.working.showProgress);
    QTest::qWait(400);
    ASSERT_FALSE(progress.isVisible());
    const int before = shows.shown;
    for (int step = 1; step <= 3; ++step) {
        window.resize(200 + 10 * step + 2 * kBorder, 120 + 2 * kBorder);
        QCoreApplication::processEvents();
        EXPECT_EQ(window.pictureSize(), QSize(200 + 10 * step, 120));
    }
    EXPECT_EQ(shows.shown - before, 1);
    EXPECT_TRUE(progress.isVisible());
    QTest::qWait(400);
    EXPECT_FALSE(progress.isVisible());
    // A build of its own, not a resize's, takes the window away at once.
    window.buildTiledPicture();
    EXPECT_FALSE(progress.isVisible());
}

// What the window system is handed is the picture itself, pixel for pixel,
// for every pattern, one tile or many: the picture is written into the
// window's image on several threads.
TEST_F(PictureWindowTest, TheScreenShowsThePicturePixelForPixel) {
    struct Look {
        int pattern;
        std::int16_t across;
        std::int16_t down;
    };
    std::vector<Look> looks;
    for (int p = 0; p < patternKindCount; ++p) looks.push_back({p, 1, 1});
    looks.push_back({static_cast<int>(PatternKind::CrossingPleats), 10, 6});
    looks.push_back({static_cast<int>(PatternKind::Wave), 3, 2});
    state.design.borders[BorderRight] = {3, {255, 255, 0}};
    for (const Look& l : looks) {
        state.design.pattern = static_cast<std::int16_t>(l.pattern);
        state.design.repeatX = l.across;
        state.design.repeatY = l.down;
        // A size of its own for each, so each resize builds its pattern.
        const QSize size(320 + l.pattern, 260);
        showWithPicture(size.width(), size.height());
        QCoreApplication::processEvents();
        ASSERT_EQ(window.pictureSize(), size);
        const QImage onScreen = window.screen()->grabWindow(window.winId(), kBorder, kBorder, size.width(),
                                                            size.height()).toImage().convertToFormat(QImage::Format_RGB32);
        // The read-out is a label over the picture, not part of it.
        const QImage picture = window.picture();
        const QRect readoutArea = readout()->geometry();
        int differing = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                differing += !readoutArea.contains(x, y) && onScreen.pixel(x, y) != picture.pixel(x, y);
        EXPECT_EQ(differing, 0) << "pattern " << l.pattern << ", " << l.across << " x " << l.down << " tiles";
    }
}

// While a resize builds, the window is not painted: its first paint after
// the new size shows the finished picture, whole, and is its only one.
TEST_F(PictureWindowTest, AResizePaintsThePictureOnceWithItsTilesIn) {
    showWithPicture(200, 120);
    QCoreApplication::processEvents();
    struct PaintedRegions : QObject {
        std::vector<QRegion> regions;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) regions.push_back(static_cast<QPaintEvent*>(event)->region());
            return false;
        }
    } painted;
    display()->installEventFilter(&painted);
    window.resize(230 + 2 * kBorder, 130 + 2 * kBorder);
    QCoreApplication::processEvents();
    display()->removeEventFilter(&painted);
    ASSERT_EQ(painted.regions.size(), 1u);
    EXPECT_EQ(painted.regions.front(), QRegion(display()->rect()));
    EXPECT_EQ(window.pictureSize(), QSize(230, 130));
}

TEST_F(PictureWindowTest, PictureIsTheHeadlessRenderersPixelForPixel) {
    Design& d = state.design;
    d.pattern = static_cast<std::int16_t>(PatternKind::Sphere);
    d.repeatX = 3;
    d.repeatY = 2;
    d.borders[BorderLeft] = {4, {250, 10, 10}};
    d.borders[BorderBottom] = {2, {10, 250, 10}};
    d.textItems[0].text = "Lumivane";
    d.textItems[0].x = 30;
    d.textItems[0].y = 20;
    showWithPicture(331, 173);
    window.buildTiledPicture();
    window.drawBorders();

    AppState headless = state;
    const QImage expected = renderPictureImage(headless, {331, 173, true, false});
    EXPECT_TRUE(window.picture() == expected);

    window.printTextItems();
    const QImage withText = renderPictureImage(headless, {331, 173, true, true});
    EXPECT_TRUE(window.picture() == withText);
}

// The labels are the texts as the export will print them: a highlight under
// its upper text and a shadow under its own, each overlapping it, show on the
// screen pixel for pixel as in the image that Copy to Clipboard and the
// bitmap file take, the blended glyph edges included.
TEST_F(PictureWindowTest, LabelsShowTheTextsAsTheExportPrintsThem) {
    Design& d = state.design;
    d.textItems[0] = {.text = "Highlight", .fontSize = 22, .color = {255, 255, 0}, .bold = 1, .x = 22, .y = 22};
    d.textItems[1] = d.textItems[0];
    d.textItems[1].color = {255, 255, 255};
    d.textItems[1].x = d.textItems[1].y = 20;
    d.textItems[2] = {.text = "Shadow", .fontSize = 26, .color = {255, 255, 0}, .italic = 1, .x = 40, .y = 80};
    d.textItems[3] = d.textItems[2];
    d.textItems[3].color = {0, 0, 0};
    d.textItems[3].x = 43;
    d.textItems[3].y = 83;
    window.applyTextItems();
    showWithPicture(260, 140);
    // The size read-out is not part of the image.
    QTest::mouseDClick(display(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 120));
    const QImage shown = display()->grab().toImage().convertToFormat(QImage::Format_RGB32);

    window.printTextItems();
    window.clearLabels();
    const QImage exported = window.picture();
    ASSERT_EQ(shown.size(), exported.size());
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) differing += shown.pixel(x, y) != exported.pixel(x, y);
    EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace lumivane
