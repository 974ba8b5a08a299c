#include "picture/ui/PictureWindow.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <algorithm>

#include "picture/Borders.h"
#include "picture/PictureKeys.h"
#include "picture/LabelMoves.h"
#include "picture/ScreenFit.h"
#include "picture/SizeReadout.h"
#include "picture/TextLabels.h"
#include "picture/TextPrinting.h"
#include "picture/ui/PictureDisplay.h"
#include "picture/ui/ProgressWindow.h"
#include "picture/ui/TextLabel.h"
#include "model/DevicePixels.h"
#include "model/Numeric.h"
#include "model/TwipScale.h"
#include "picture/TileBuild.h"
#include "platform/widgets/Fonts.h"
#include "platform/widgets/Hourglass.h"
#include "platform/widgets/KeyShortcut.h"
#include "platform/widgets/RaisedFrame.h"
#include "raster/ParallelWork.h"
#include "render/Renderers.h"

namespace lumivane {
namespace {

// The read-out stands 30 twips from the picture's top-left corner.
constexpr int kReadoutOffsetTwips = 30;

NudgeKey nudgeKeyOf(int key) {
    switch (key) {
        case Qt::Key_Left: return NudgeKey::Left;
        case Qt::Key_Right: return NudgeKey::Right;
        case Qt::Key_Up: return NudgeKey::Up;
        case Qt::Key_Down: return NudgeKey::Down;
        default: return NudgeKey::Other;
    }
}

}  // namespace

PictureWindow::PictureWindow(AppState& state, ProgressWindow& progress, std::function<ConsoleGeometry()> console)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), state_(state), progress_(progress),
      console_(std::move(console)), source_(1, 1, {}, PenStyle::InsideSolid) {
    setObjectName(QStringLiteral("frmPicture"));
    setWindowTitle(QString());
    setMouseTracking(true);  // the sizing border shows which way it resizes

    display_ = new PictureDisplay(this);
    // One picture pixel to each pixel of the screen, scaled or not.
    display_->setDevicePixels(true);
    connect(display_, &PictureBox::pixelRatioChanged, this, &PictureWindow::pixelRatioChanged);
    display_->installEventFilter(this);
    setFocusProxy(display_);
    // Every processor draws, fills and copies bands of the picture's rows.
    display_->surface().setThreads(hardwareThreads());
    source_.setThreads(hardwareThreads());

    sizeReadout_ = new QLabel(display_);
    sizeReadout_->setObjectName(QStringLiteral("lblSize"));
    sizeReadout_->setTextFormat(Qt::PlainText);
    sizeReadout_->setFont(arial(8.25));
    QPalette p = sizeReadout_->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    sizeReadout_->setPalette(p);
    // Presses and double-clicks on the read-out act as on the picture.
    sizeReadout_->setAttribute(Qt::WA_TransparentForMouseEvents);
    display_->setDropRefusal([this](QPoint at) {
        return !sizeReadout_->text().isEmpty() && sizeReadout_->geometry().contains(at);
    });
    connect(display_, &PictureDisplay::labelDropped, this, &PictureWindow::droppedOnPicture);
    connect(display_, &PictureDisplay::draggedOver, this, &PictureWindow::dragOutlineAt);

    for (int i = 0; i < textItemCount; ++i) {
        auto* label = new TextLabel(i, display_);
        connect(label, &TextLabel::pressed, this, &PictureWindow::labelPressed);
        connect(label, &TextLabel::droppedOn, this, &PictureWindow::droppedOnLabel);
        connect(label, &TextLabel::draggedOver, this,
                [this, label](QPointF at) { dragOutlineAt(label->mapTo(display_, at)); });
        connect(label, &TextLabel::dragEnded, display_, &PictureDisplay::hideDragOutline);
        labels_[static_cast<std::size_t>(i)] = label;
    }
    // Item 0 is printed last, over all others: its label stands on top too.
    for (auto it = labels_.rbegin(); it != labels_.rend(); ++it) (*it)->raise();
    connect(keyShortcut(kExportPictureKeys, this), &QShortcut::activated, this, &PictureWindow::exportRequested);
    connect(keyShortcut(kSetBackgroundKeys, this), &QShortcut::activated, this, &PictureWindow::backgroundRequested);
    load();
}

QRect PictureWindow::pixelsOf(int left, int top, int width, int height) const {
    const TwipScale scale = TwipScale::of(state_.working);
    const PictureSizePixels outer = pictureOuterPixels(width, height, scale);
    return {scale.toPixelsX(left), scale.toPixelsY(top), outer.width, outer.height};
}

// The screen the wanted place lies on, else the one that shows the console.
QRect PictureWindow::availableScreenArea(const QRect& wanted) const {
    QScreen* screen = QGuiApplication::screenAt(wanted.center());
    if (!screen && console_) {
        const ConsoleGeometry console = console_();
        const PixelRect r = console.scale.toPixels(console.outer);
        screen = QGuiApplication::screenAt(QRect(r.left, r.top, r.width, r.height).center());
    }
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// A design may hold any place and size; the window keeps them where it can
// be taken hold of, and always has room for its border and its read-out.
void PictureWindow::placeFromTwips(int left, int top, int width, int height) {
    const QRect wanted = pixelsOf(left, top, width, height);
    const TwipScale scale = TwipScale::of(state_.working);
    const QFontMetrics readout(sizeReadout_->font());
    const int leastWidth = 2 * (kSizingBorder + scale.toPixelsX(kReadoutOffsetTwips)) +
                           readout.horizontalAdvance(QString::fromStdString(sizeReadout(999, 999)));
    const int leastHeight = 2 * (kSizingBorder + scale.toPixelsY(kReadoutOffsetTwips)) + readout.height();
    const QRect area = availableScreenArea(wanted);
    const PixelRect fitted = fitOnScreen({wanted.x(), wanted.y(), wanted.width(), wanted.height()},
                                         {area.x(), area.y(), area.width(), area.height()}, leastWidth, leastHeight);
    setGeometry(fitted.left, fitted.top, fitted.width, fitted.height);
    given_ = GivenPlace{{clampToInt16(left), clampToInt16(top), clampToInt16(width), clampToInt16(height)}, geometry()};
}

QSize PictureWindow::innerSizeFor(QSize outer) const {
    const PictureSizePixels inner = pictureInnerPixels({outer.width(), outer.height()});
    return {inner.width, inner.height};
}

void PictureWindow::load() {
    const Design& d = state_.design;
    placeFromTwips(d.pictureLeft, d.pictureTop, d.pictureWidth, d.pictureHeight);
    const QSize inner = innerSizeFor(size());
    display_->place(QRect(QPoint(kSizingBorder, kSizingBorder), inner));
    followPixelRatio();
    for (int i = 0; i < textItemCount; ++i) {
        labels_[static_cast<std::size_t>(i)]->apply(
            textLabelLook(d.textItems[static_cast<std::size_t>(i)], CaptionRule::AsStored));
    }
    source_.resize(display_->surface().scaleWidth(), display_->surface().scaleHeight());
    DrawContext ctx{source_, state_.design, state_.working};
    drawPattern(ctx, 0, 0, clampToInt16(source_.scaleWidth()), clampToInt16(source_.scaleHeight()));
    const TwipScale scale = TwipScale::of(state_.working);
    sizeReadout_->move(scale.toPixelsX(kReadoutOffsetTwips), scale.toPixelsY(kReadoutOffsetTwips));
}

void PictureWindow::setPlaceTwips(int left, int top, int width, int height) {
    placeFromTwips(left, top, width, height);
    // A hidden window hears of its new size only when shown; the picture follows now.
    if (display_->size() != innerSizeFor(size())) resized();
}

PicturePlaceTwips PictureWindow::placeInTwips() const {
    const QRect g = geometry();
    if (given_ && given_->put == g) return given_->twips;
    const TwipScale scale = TwipScale::of(state_.working);
    return pictureRectFromPixels(g.x(), g.y(), g.width(), g.height(), scale.perPixelX(), scale.perPixelY());
}

void PictureWindow::showPicture() {
    state_.working.pictureWindowOpen = true;
    show();
    raise();
}

// The picture's pixels are the screen's: texts print at its resolution and
// labels stand at their positions ÷ its ratio.
void PictureWindow::followPixelRatio() {
    const double ratio = display_->pixelRatio();
    display_->surface().setLogicalDpi(deviceDpi(ratio));
    for (TextLabel* label : labels_) label->setPixelRatio(ratio);
}

void PictureWindow::pixelRatioChanged() {
    followPixelRatio();
    for (int i = 0; i < textItemCount; ++i) {
        const TextItem& item = state_.design.textItems[static_cast<std::size_t>(i)];
        labels_[static_cast<std::size_t>(i)]->placeAt(item.x, item.y);
    }
    resized();
}

void PictureWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    shown_ = true;
}

void PictureWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    resized();
}

// A size that arrives while a rebuild runs (the rebuild lets window
// messages run) is not built on its own: the running rebuild goes round
// once more at the newest size, so stale sizes are never built.
void PictureWindow::resized() {
    if (resizing_ || holdResizes_) {
        resizeAgain_ = true;
        return;
    }
    resizing_ = true;
    do {
        resizeAgain_ = false;
        resizeSteps();
    } while (resizeAgain_);
    resizing_ = false;
}

void PictureWindow::resizeSteps() {
    WorkingValues& w = state_.working;
    const QSize inner = innerSizeFor(size());
    // The new size clears the picture; the screen keeps the last one until the tiles are in.
    display_->holdPainting(true);
    display_->place(QRect(QPoint(kSizingBorder, kSizingBorder), inner));
    const QImageSurface& shown = display_->surface();
    if (source_.scaleWidth() != shown.scaleWidth() || source_.scaleHeight() != shown.scaleHeight())
        source_.resize(shown.scaleWidth(), shown.scaleHeight());
    writeSizeReadout();
    w.pictureScaleWidth = clampToInt16(display_->surface().scaleWidth());
    w.pictureScaleHeight = clampToInt16(display_->surface().scaleHeight());
    QCoreApplication::processEvents();
    // A newer size came meanwhile: this one is stale, the loop builds that
    // one, and the screen keeps the last picture until then.
    if (resizeAgain_) return;
    buildSkipped_ = false;
    buildTiledPicture();
    if (buildSkipped_) return;
    display_->holdPainting(false);
    QCoreApplication::processEvents();
    if (!w.loadingDesign) drawBorders();
    // Governs the next build, not the one just made.
    w.showProgress = w.progressOnResize;
}

void PictureWindow::enlargeForTiles() {
    const PictureSizePixels outer{width(), height()};
    const PictureSizePixels grown = outerGrownForTiles(outer, state_.design, state_.working);
    if (grown == outer) return;
    resize(grown.width, grown.height);
    // A visible window has run its resize handling by now; a hidden one runs it here.
    if (display_->size() != innerSizeFor(size())) resized();
}

void PictureWindow::buildTiledPicture() {
    Hourglass hourglass;
    enlargeForTiles();
    progress_.prepare();
    if (state_.working.showProgress) {
        // A size that arrives while the progress window goes up is built
        // after this build, not inside it.
        holdResizes_ = true;
        progress_.present();
        holdResizes_ = false;
        // A newer size came meanwhile: the resize under way builds that one instead.
        if (resizing_ && resizeAgain_) {
            progress_.finishSoon();
            buildSkipped_ = true;
            return;
        }
    }
    buildTiles(source_, display_->surface(), state_, [this](float f) { progress_.setFraction(f); });
    display_->update();
    QCoreApplication::processEvents();
    // A resize's build may be one step of a frame drag: the window stays up
    // for the next step rather than leaving and coming back.
    if (resizing_) {
        progress_.finishSoon();
    } else {
        progress_.finish();
    }
    if (resizeAgain_ && !resizing_) resized();
}

void PictureWindow::writeSizeReadout() {
    sizeReadout_->setText(QString::fromStdString(
        sizeReadout(display_->surface().scaleWidth(), display_->surface().scaleHeight())));
    sizeReadout_->adjustSize();
}

void PictureWindow::applyTextItems() {
    for (int i = 0; i < textItemCount; ++i) {
        labels_[static_cast<std::size_t>(i)]->apply(
            textLabelLook(state_.design.textItems[static_cast<std::size_t>(i)], CaptionRule::TrailingSpace));
    }
}

void PictureWindow::drawBorders() {
    lumivane::drawBorders(display_->surface(), state_.design);
    const QImageSurface& s = display_->surface();
    for (const PixelRect& strip : borderStrips(state_.design, s.scaleWidth(), s.scaleHeight()))
        display_->showPixels(strip);
}

void PictureWindow::clearPicture() {
    display_->surface().clear();
    display_->update();
}

void PictureWindow::clearLabels() {
    for (TextLabel* label : labels_) label->clearCaption();
}

void PictureWindow::printTextItems() {
    lumivane::printTextItems(display_->surface(), state_.design);
    display_->update();
}

QImage PictureWindow::picture() const { return display_->surface().image(); }

QSize PictureWindow::pictureSize() const {
    return {display_->surface().scaleWidth(), display_->surface().scaleHeight()};
}

double PictureWindow::pixelRatio() const { return display_->pixelRatio(); }

void PictureWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintRaisedFrame(painter, *this);
}

void PictureWindow::mousePressEvent(QMouseEvent* event) { edges_.press(*event); }

void PictureWindow::mouseMoveEvent(QMouseEvent* event) {
    edges_.move(*event);
    if (event->buttons() != Qt::NoButton) return;
    const Qt::Edges e = edges_.edgesAt(event->position().toPoint());
    const bool across = e & (Qt::LeftEdge | Qt::RightEdge);
    const bool down = e & (Qt::TopEdge | Qt::BottomEdge);
    if (across && down) {
        const bool falling = (e.testFlag(Qt::LeftEdge) && e.testFlag(Qt::TopEdge)) ||
                             (e.testFlag(Qt::RightEdge) && e.testFlag(Qt::BottomEdge));
        setCursor(falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor);
    } else if (across) {
        setCursor(Qt::SizeHorCursor);
    } else if (down) {
        setCursor(Qt::SizeVerCursor);
    } else {
        unsetCursor();
    }
}

void PictureWindow::mouseReleaseEvent(QMouseEvent*) { edges_.release(); }

bool PictureWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != display_) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: pictureMouse(*event); return true;
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            nudge(key->key(), key->modifiers());
            return true;
        }
        default: return QWidget::eventFilter(watched, event);
    }
}

// The picture and the read-out: the left button drags the window, the right
// one hides it, a double-click empties the read-out.
void PictureWindow::pictureMouse(QEvent& event) {
    auto& mouse = static_cast<QMouseEvent&>(event);
    switch (event.type()) {
        case QEvent::MouseButtonPress:
            display_->setFocus();
            if (mouse.button() == Qt::LeftButton) {
                drag_.press(mouse);
            } else if (mouse.button() == Qt::RightButton) {
                state_.working.pictureWindowOpen = false;
                hide();
            }
            break;
        case QEvent::MouseMove: drag_.move(mouse); break;
        case QEvent::MouseButtonRelease: drag_.release(); break;
        case QEvent::MouseButtonDblClick:
            if (mouse.button() == Qt::LeftButton) {
                sizeReadout_->setText(QString());
                sizeReadout_->adjustSize();
            }
            break;
        default: break;
    }
}

void PictureWindow::nudge(int key, Qt::KeyboardModifiers modifiers) {
    const std::int16_t selected = state_.working.selectedTextItem;
    if (selected < 0 || selected >= textItemCount) return;
    const TextItem& item = state_.design.textItems[static_cast<std::size_t>(selected)];
    const KeyModifiers held{modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::ControlModifier),
                            modifiers.testFlag(Qt::AltModifier)};
    if (const auto moved = nudged({item.x, item.y}, nudgeKeyOf(key), held)) moveSelectedLabel(moved->x, moved->y);
}

void PictureWindow::labelPressed(int index, QPointF at) {
    state_.working.selectedTextItem = static_cast<std::int16_t>(index);
    const TwipScale scale = TwipScale::of(state_.working);
    pressXTwips_ = at.x() * scale.perPixelX();
    pressYTwips_ = at.y() * scale.perPixelY();
    display_->setFocus();
}

// The dragged label's outline, held where the label was pressed.
void PictureWindow::dragOutlineAt(QPointF at) {
    const std::int16_t selected = state_.working.selectedTextItem;
    if (selected < 0 || selected >= textItemCount) return;
    const TwipScale scale = TwipScale::of(state_.working);
    const QPointF grip(pressXTwips_ / scale.perPixelX(), pressYTwips_ / scale.perPixelY());
    display_->showDragOutline(QRect((at - grip).toPoint(), labels_[static_cast<std::size_t>(selected)]->size()));
}

// The grip and drop points are measured in logical pixels; positions are
// picture pixels, so both are taken up by the picture's pixel ratio.
LabelGrip PictureWindow::pictureGrip() const {
    const TwipScale scale = TwipScale::of(state_.working);
    const double ratio = display_->pixelRatio();
    return {pressXTwips_ * ratio, pressYTwips_ * ratio, scale.perPixelX(), scale.perPixelY()};
}

void PictureWindow::droppedOnLabel(int target, QPointF at) {
    const TwipScale scale = TwipScale::of(state_.working);
    const double ratio = display_->pixelRatio();
    // The label stands at its item's position, which on a scaled screen is
    // finer than the logical pixel the label is placed at.
    const TextItem& onto = state_.design.textItems[static_cast<std::size_t>(target)];
    const LabelPosition p = dropOnLabel({onto.x, onto.y}, at.x() * scale.perPixelX() * ratio,
                                        at.y() * scale.perPixelY() * ratio, pictureGrip());
    display_->hideDragOutline();
    moveSelectedLabel(p.x, p.y);
}

void PictureWindow::droppedOnPicture(QPointF at) {
    const double ratio = display_->pixelRatio();
    const LabelPosition p = dropOnPicture(at.x() * ratio, at.y() * ratio, pictureGrip());
    display_->hideDragOutline();
    moveSelectedLabel(p.x, p.y);
}

void PictureWindow::moveSelectedLabel(std::int16_t x, std::int16_t y) {
    const std::int16_t selected = state_.working.selectedTextItem;
    if (selected < 0 || selected >= textItemCount) return;
    TextItem& item = state_.design.textItems[static_cast<std::size_t>(selected)];
    item.x = x;
    item.y = y;
    labels_[static_cast<std::size_t>(selected)]->placeAt(x, y);
}

}  // namespace lumivane
