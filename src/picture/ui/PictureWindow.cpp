/*
 * Holds the picture's display, text labels and size read-out in a frameless window, and leaves
 * placing, rebuilding, dragging and printing to helpers that work on the same display, design and
 * working values. Loading places the window first, because the display and the source surface take
 * their sizes from it. Later changes of size or pixel ratio go to the rebuild, which calls back
 * here to write the read-out. An event filter on the display turns its mouse events and arrow keys
 * into window drags, hiding and label nudges.
 */
#include "picture/ui/PictureWindow.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "model/DevicePixels.h"
#include "model/TwipScale.h"
#include "picture/PictureNames.h"
#include "picture/SizeReadout.h"
#include "picture/TextLabels.h"
#include "picture/ui/PictureDisplay.h"
#include "picture/ui/TextLabel.h"
#include "platform/widgets/AccessibleControl.h"
#include "platform/widgets/DesignDrop.h"
#include "platform/widgets/Fonts.h"
#include "platform/widgets/RaisedFrame.h"
#include "platform/widgets/TabOrder.h"
#include "raster/ParallelWork.h"

namespace lumivane {
namespace {

// The read-out of the picture's size, white on the picture; presses and
// double-clicks on it act as on the picture.
QLabel* newSizeReadout(QWidget* display) {
    auto* readout = new QLabel(display);
    readout->setObjectName(QStringLiteral("lblSize"));
    readout->setTextFormat(Qt::PlainText);
    readout->setFont(arial(8.25));
    QPalette p = readout->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    readout->setPalette(p);
    // Mouse events pass through to the display, where eventFilter picks them up.
    readout->setAttribute(Qt::WA_TransparentForMouseEvents);
    return readout;
}

}  // namespace

// Members are initialised in the order the class declares them, whatever this list says. display_
// must therefore be declared before the members built from it, and sizeReadout_ before placement_.
// dragging_ keeps a reference to labels_, so it sees the labels that the body fills in later.
PictureWindow::PictureWindow(AppState& state, ProgressWindow& progress, std::function<ConsoleGeometry()> console)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), state_(state), display_(new PictureDisplay(this)),
      sizeReadout_(newSizeReadout(display_)), printing_(*display_, state.design),
      placement_(*this, state.working, *sizeReadout_, std::move(console)),
      rebuild_(*this, *display_, state, progress, printing_, [this] { writeSizeReadout(); }),
      dragging_(state, *display_, labels_) {
    setObjectName(QStringLiteral("frmPicture"));
    setWindowTitle(QString());
    setMouseTracking(true);  // the sizing border shows which way it resizes

    // One picture pixel to each pixel of the screen, scaled or not.
    display_->setDevicePixels(true);
    connect(display_, &PictureBox::pixelRatioChanged, this, &PictureWindow::pixelRatioChanged);
    display_->installEventFilter(this);
    makeAccessible(*display_, QAccessible::Graphic, QStringLiteral("Picture"), false);
    // Focus given to the window lands on the display, where the event filter hears the keys.
    setFocusProxy(display_);
    // Every processor draws, fills and copies bands of the picture's rows.
    display_->surface().setThreads(hardwareThreads());

    display_->setDropRefusal([this](QPoint at) {
        // An emptied read-out refuses nothing, so after a double-click has cleared it a label can
        // be dropped there too.
        return !sizeReadout_->text().isEmpty() && sizeReadout_->geometry().contains(at);
    });
    connect(display_, &PictureDisplay::labelDropped, this, [this](QPointF at) { dragging_.droppedOnPicture(at); });
    connect(display_, &PictureDisplay::draggedOver, this, [this](QPointF at) { dragging_.dragOutlineAt(at); });

    for (int i = 0; i < textItemCount; ++i) {
        auto* label = new TextLabel(i, display_);
        connect(label, &TextLabel::pressed, this, [this](int index, QPointF at) { dragging_.labelPressed(index, at); });
        connect(label, &TextLabel::droppedOn, this,
                [this](int target, QPointF at) { dragging_.droppedOnLabel(target, at); });
        // The label reports points inside itself, but the outline is measured in the display. For
        // a label at (50, 20), a pointer at (5, 5) becomes (55, 25).
        connect(label, &TextLabel::draggedOver, this,
                [this, label](QPointF at) { dragging_.dragOutlineAt(label->mapTo(display_, at)); });
        connect(label, &TextLabel::dragEnded, display_, &PictureDisplay::hideDragOutline);
        connect(label, &TextLabel::focused, this, [this](int index) { dragging_.select(index); });
        labels_[static_cast<std::size_t>(i)] = label;
    }
    std::vector<QWidget*> order = {display_};
    order.insert(order.end(), labels_.begin(), labels_.end());
    chainTabOrder(order);
    // Item 0 is printed last, over all others: its label stands on top too.
    for (auto it = labels_.rbegin(); it != labels_.rend(); ++it) (*it)->raise();
    new DesignDrop(*this, [this](const std::string& path) { emit designDropped(QString::fromStdString(path)); });
    // Comes last, since loading applies a look to each label and they must all exist by then.
    load();
}

// The order matters: placeDisplay measures the window that place has just set, and drawWholeSource
// takes the display's size. The pixel ratio reaches the labels before their looks are applied, as
// their positions are divided by it. placeDisplay is called outright because a hidden window gets
// no resize event until it is shown.
void PictureWindow::load() {
    const Design& d = state_.design;
    placement_.place(d.pictureLeft, d.pictureTop, d.pictureWidth, d.pictureHeight);
    rebuild_.placeDisplay();
    followPixelRatio();
    for (int i = 0; i < textItemCount; ++i) {
        labels_[static_cast<std::size_t>(i)]->apply(
            textLabelLook(d.textItems[static_cast<std::size_t>(i)], CaptionRule::AsStored));
    }
    rebuild_.drawWholeSource();
    const TwipScale scale = TwipScale::of(state_.working);
    sizeReadout_->move(scale.toPixelsX(kReadoutOffsetTwips), scale.toPixelsY(kReadoutOffsetTwips));
}

void PictureWindow::setPlaceTwips(int left, int top, int width, int height) {
    placement_.place(left, top, width, height);
    // A hidden window hears of its new size only when shown; the picture follows now.
    rebuild_.followWindowSize();
}

PicturePlaceTwips PictureWindow::placeInTwips() const { return placement_.placeInTwips(); }

void PictureWindow::showPicture() {
    // Set before show(), which can deliver a waiting resize event; the rebuild that follows lets
    // other events run, and they already find the window marked open.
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

// A new ratio changes the number of picture pixels even if the window keeps its logical size, so
// no resize event can be counted on and the rebuild is started here. The labels learn the ratio
// before they are placed again: at ratio 1.5, a stored position of 300 stands at logical point
// 200.
void PictureWindow::pixelRatioChanged() {
    followPixelRatio();
    for (int i = 0; i < textItemCount; ++i) {
        const TextItem& item = state_.design.textItems[static_cast<std::size_t>(i)];
        labels_[static_cast<std::size_t>(i)]->placeAt(item.x, item.y);
    }
    rebuild_.sizeChanged();
}

void PictureWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    shown_ = true;
}

void PictureWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The rebuild processes events, so this handler can be entered again while it runs. The inner
    // call just records the newer size, and the outer loop goes round once more for it.
    rebuild_.sizeChanged();
}

void PictureWindow::buildTiledPicture() {
    rebuild_.buildTiledPicture();
    // A build at an unchanged size need not pass through writeSizeReadout, so the name is written
    // here as well, in case the pattern is a different one.
    namePicture();
}

void PictureWindow::writeSizeReadout() {
    sizeReadout_->setText(QString::fromStdString(
        sizeReadout(display_->surface().scaleWidth(), display_->surface().scaleHeight())));
    // The label shrinks or grows to its text because its rectangle is the area where drops are
    // refused.
    sizeReadout_->adjustSize();
    namePicture();
}

// The screen reader hears what the picture shows: its pattern and size.
void PictureWindow::namePicture() {
    display_->setAccessibleName(QString::fromStdString(
        pictureName(state_.design.pattern, display_->surface().scaleWidth(), display_->surface().scaleHeight())));
}

// Applies the design's texts with the TrailingSpace caption rule, where load uses AsStored.
void PictureWindow::applyTextItems() {
    for (int i = 0; i < textItemCount; ++i) {
        labels_[static_cast<std::size_t>(i)]->apply(
            textLabelLook(state_.design.textItems[static_cast<std::size_t>(i)], CaptionRule::TrailingSpace));
    }
}

void PictureWindow::drawBorders() { printing_.drawBorders(); }

void PictureWindow::clearPicture() { printing_.clearPicture(); }

// Empties the labels alone; the design keeps its texts, so applyTextItems can bring the captions
// back.
void PictureWindow::clearLabels() {
    for (TextLabel* label : labels_) label->clearCaption();
}

void PictureWindow::printTextItems() { printing_.printTextItems(); }

QImage PictureWindow::picture() const { return display_->surface().image(); }

// Counted in picture pixels, not logical points: at ratio 1.5 a display 400 points wide gives 600.
QSize PictureWindow::pictureSize() const {
    return {display_->surface().scaleWidth(), display_->surface().scaleHeight()};
}

double PictureWindow::pixelRatio() const { return display_->pixelRatio(); }

void PictureWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintRaisedFrame(painter, *this);
}

// The display fills the window inside the sizing border and its mouse events end in pictureMouse,
// so a press that arrives here is on the border.
void PictureWindow::mousePressEvent(QMouseEvent* event) { edges_.press(*event); }

void PictureWindow::mouseMoveEvent(QMouseEvent* event) { edges_.move(*event); }

void PictureWindow::mouseReleaseEvent(QMouseEvent*) { edges_.release(); }

// Returning true ends the event here and the display's own handlers don't see it; returning false
// lets it go on to the display.
bool PictureWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != display_) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: pictureMouse(*event); return true;
        case QEvent::KeyPress: {
            // The arrows nudge the selected text; Escape hides the window as
            // a right press does; Tab and the rest go on.
            const auto* key = static_cast<QKeyEvent*>(event);
            switch (key->key()) {
                case Qt::Key_Left:
                case Qt::Key_Right:
                case Qt::Key_Up:
                case Qt::Key_Down: dragging_.nudge(key->key(), key->modifiers()); return true;
                case Qt::Key_Escape:
                    // Escape with a modifier held, such as Shift+Escape, is left to the display
                    // and does not hide the window.
                    if (key->modifiers() != Qt::NoModifier) return false;
                    state_.working.pictureWindowOpen = false;
                    hide();
                    return true;
                default: return false;
            }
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
            // A plain setFocus() carries OtherFocusReason, which the display does not count as
            // keyboard focus, so a click that brings the focus puts no mark over the picture.
            display_->setFocus();
            if (mouse.button() == Qt::LeftButton) {
                drag_.press(mouse);
            } else if (mouse.button() == Qt::RightButton) {
                // Hiding discards nothing: the picture and labels stay as they are for the next
                // showPicture.
                state_.working.pictureWindowOpen = false;
                hide();
            }
            break;
        case QEvent::MouseMove: drag_.move(mouse); break;
        case QEvent::MouseButtonRelease: drag_.release(); break;
        // Qt sends this in place of the second press, so drag_ gets no new press. The read-out
        // stays empty until writeSizeReadout next runs, as it does when the picture is rebuilt for
        // a new size.
        case QEvent::MouseButtonDblClick:
            if (mouse.button() == Qt::LeftButton) {
                sizeReadout_->setText(QString());
                sizeReadout_->adjustSize();
            }
            break;
        default: break;
    }
}

}  // namespace lumivane
