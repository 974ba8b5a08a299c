/*
 * Lets the user pick one of two rainbow palettes and a colour order, and keeps three things in
 * step: the controls, the working values and the design's rainbow mode. A click stores its choice
 * in the working values, then both are encoded into the mode. In the other direction the mode is
 * decoded into the working values, and the controls are set through helpers that run the same
 * click handlers when something changes. The frame covers nearly the whole window, so its mouse
 * events are filtered to drag or close the window.
 */
#include "console/ui/RainbowWindow.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>

#include "console/ControlNames.h"
#include "console/RainbowSwatch.h"
#include "model/RainbowMode.h"
#include "platform/widgets/AccessibleControl.h"
#include "platform/widgets/Fonts.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/RaisedFrame.h"
#include "platform/widgets/TabOrder.h"
#include "platform/widgets/TwipsPerPixel.h"

namespace lumivane {
namespace {

constexpr TwipRect kWindow{0, 0, 2235, 1095};
// The frame starts above the window's top edge, which cuts that part off: at 15 twips per pixel,
// -45 is 3 pixels. The other three sides keep a margin of 45 twips, for example 2235 - (45 + 2145)
// on the right.
constexpr TwipRect kFrame1{45, -45, 2145, 1095};
constexpr std::array<TwipRect, 2> kOptions = {TwipRect{120, 225, 855, 255}, TwipRect{120, 495, 855, 255}};
// Only the top-left corners are used; open() takes the size from the swatch picture instead.
constexpr std::array<TwipRect, 2> kSwatches = {TwipRect{1050, 210, 975, 255}, TwipRect{1050, 495, 975, 255}};
constexpr TwipRect kInverse{120, 780, 1860, 225};

}  // namespace

RainbowWindow::RainbowWindow(AppState& state)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), state_(state) {
    setObjectName(QStringLiteral("frmRainbow"));
    setWindowTitle(QStringLiteral("Rainbow Colors"));
    setFont(arial(9));
    // Stands in until setRainbowBoxTicked supplies the real box: a mode of 0 counts as unticked,
    // any other as ticked.
    rainbowBoxTicked_ = [this] { return state_.design.rainbowMode != 0; };

    paletteFrame_ = new QGroupBox(this);
    paletteFrame_->setObjectName(QStringLiteral("Frame1"));
    paletteFrame_->installEventFilter(this);
    const char* captions[2] = {"Natural", "Vivid "};
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(QString::fromLatin1(captions[i]), paletteFrame_);
        option->setObjectName(QStringLiteral("optPallette(%1)").arg(i));
        option->setFont(arial(8.25));
        // Qt emits clicked for the user's clicks but not for setChecked, so code that sets an
        // option must call paletteClicked itself.
        connect(option, &QRadioButton::clicked, this, [this, i] { paletteClicked(i); });
        paletteOptions_[static_cast<std::size_t>(i)] = option;

        auto* swatch = new PictureBox(paletteFrame_);
        swatch->setObjectName(QStringLiteral("picColor(%1)").arg(i));
        swatch->setDevicePixels(true);
        // Space or Enter on a swatch choose its palette, as a click does.
        swatch->setKeyboardControl(true);
        makeAccessible(*swatch, QAccessible::PushButton, QString::fromStdString(swatchName(captions[i])), true);
        connect(swatch, &PictureBox::keyPressed, this, [this, i] { selectPalette(i); });
        // The tick is read when the signal arrives, because inverseBox_ is created only after this
        // loop.
        connect(swatch, &PictureBox::pixelRatioChanged, this, [this] { showSwatches(inverseBox_->isChecked()); });
        connect(swatch, &PictureBox::released, this, [this, i](Qt::MouseButton button, QPointF) {
            if (button == Qt::RightButton) {
                closeByUser();
            } else {
                selectPalette(i);
            }
        });
        swatches_[static_cast<std::size_t>(i)] = swatch;
    }
    inverseBox_ = new QCheckBox(QStringLiteral("Inverted Color Order"), paletteFrame_);
    inverseBox_->setObjectName(QStringLiteral("chkInverse"));
    inverseBox_->setFont(arial(8.25));
    connect(inverseBox_, &QCheckBox::clicked, this, [this] { inverseClicked(); });
    chainTabOrder({paletteOptions_[0], swatches_[0], paletteOptions_[1], swatches_[1], inverseBox_});
}

void RainbowWindow::keyPressEvent(QKeyEvent* event) {
    // Escape is the keyboard's right click: the window goes.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        closeByUser();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The scale is read at each opening, so the layout follows the current twips per pixel.
void RainbowWindow::open(QPoint topLeft) {
    const int tp = state_.working.twipsPerPixelX;
    const int tq = state_.working.twipsPerPixelY;
    setFixedSize(twipsToPixels(kWindow, tp, tq).size());
    paletteFrame_->setGeometry(twipsToPixels(kFrame1, tp, tq));
    for (std::size_t i = 0; i < 2; ++i) {
        paletteOptions_[i]->setGeometry(twipsToPixels(kOptions[i], tp, tq));
        // Each swatch box is sized to its picture.
        const QPoint at = twipsToPixels(kSwatches[i], tp, tq).topLeft();
        swatches_[i]->setInnerGeometry(at.x(), at.y(), kRainbowSwatchWidth, kRainbowSwatchHeight);
    }
    inverseBox_->setGeometry(twipsToPixels(kInverse, tp, tq));
    move(topLeft);

    // As first built: natural selected, normal order.
    paletteOptions_[0]->setChecked(true);
    // These resets run no click handler, so the working values and the design stay as they are
    // until takeDesignChoice compares them with the controls.
    inverseBox_->setChecked(false);
    // Needed even for normal order: setInverse(false) finds the box already clear and returns
    // without drawing.
    showSwatches(false);

    takeDesignChoice();
    show();
    raise();
}

void RainbowWindow::showDesignChoice() {
    // A hidden window can skip this, since open() reads the design again.
    if (isVisible()) takeDesignChoice();
}

// Both working values are stored before any control changes, because setInverse may encode the
// mode at once and would otherwise mix the new order with the old palette. When the mode decodes
// to nothing, the earlier working values are shown.
void RainbowWindow::takeDesignChoice() {
    if (const auto choice = decodeRainbowMode(state_.design.rainbowMode)) {
        state_.working.rainbowPalette = choice->palette;
        state_.working.rainbowInverse = choice->inverse;
    }
    setInverse(state_.working.rainbowInverse == 1);
    selectPalette(state_.working.rainbowPalette == 0 ? 0 : 1);
}

// Setting a choice from code runs its click whenever the value changes.
void RainbowWindow::selectPalette(int index) {
    QRadioButton* option = paletteOptions_[static_cast<std::size_t>(index)];
    if (option->isChecked()) return;
    // The two options share a parent, so Qt clears the other one when this is checked.
    option->setChecked(true);
    paletteClicked(index);
}

void RainbowWindow::setInverse(bool ticked) {
    if (inverseBox_->isChecked() == ticked) return;
    inverseBox_->setChecked(ticked);
    inverseClicked();
}

// The swatches need no redraw here: each shows its own palette, and only the colour order alters
// them.
void RainbowWindow::paletteClicked(int index) {
    state_.working.rainbowPalette = static_cast<std::int16_t>(index);
    recomputeRainbowMode();
}

void RainbowWindow::inverseClicked() {
    // Qt has already flipped the box when clicked arrives, so this is the new state.
    const bool ticked = inverseBox_->isChecked();
    showSwatches(ticked);
    state_.working.rainbowInverse = ticked ? 1 : 0;
    recomputeRainbowMode();
}

// An empty rainbowBoxTicked_ counts as unticked; calling it would throw.
void RainbowWindow::recomputeRainbowMode() {
    state_.design.rainbowMode = encodeRainbowMode(
        rainbowBoxTicked_ && rainbowBoxTicked_(), {state_.working.rainbowPalette, state_.working.rainbowInverse});
}

void RainbowWindow::showSwatches(bool inverted) {
    for (std::int16_t i = 0; i < 2; ++i) {
        PictureBox* swatch = swatches_[static_cast<std::size_t>(i)];
        drawRainbowSwatch(swatch->surface(), i, inverted);
        swatch->update();
    }
}

// The flag is cleared here because unload() only hides the window.
void RainbowWindow::closeByUser() {
    state_.working.rainbowWindowOpen = false;
    unload();
}

// The left button is tested first, so a left press starts a drag even while the right button is
// held.
void RainbowWindow::bodyPressed(QMouseEvent& event) {
    if (event.button() == Qt::LeftButton) {
        drag_.press(event);
    } else if (event.buttons() & Qt::RightButton) {
        closeByUser();
    }
}

bool RainbowWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == paletteFrame_) {
        // Only mouse events are mouse events: the frame hears of its children too.
        switch (event->type()) {
            // Returning true keeps the event from travelling on to the window, whose own mouse
            // handlers would act on it a second time.
            case QEvent::MouseButtonPress: bodyPressed(*static_cast<QMouseEvent*>(event)); return true;
            case QEvent::MouseMove: drag_.move(*static_cast<QMouseEvent*>(event)); return true;
            case QEvent::MouseButtonRelease: drag_.release(); return true;
            default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void RainbowWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintRaisedFrame(painter, *this);
}

void RainbowWindow::mousePressEvent(QMouseEvent* event) { bodyPressed(*event); }

void RainbowWindow::mouseMoveEvent(QMouseEvent* event) { drag_.move(*event); }

void RainbowWindow::mouseReleaseEvent(QMouseEvent*) { drag_.release(); }

}  // namespace lumivane
