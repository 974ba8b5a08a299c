/*
 * Runs a small frameless window where the user picks one of two rainbow palettes and whether its
 * colour order is inverted. The option buttons, swatches and check box lead to paletteClicked() or
 * inverseClicked(), which store the choice in the shared working state and then re-encode it into
 * the design's rainbow mode. open() goes the other way: it lays the window out and decodes that
 * mode back into the controls. The window and its frame share one drag helper, and a right press
 * on either closes the window.
 */
#include "console/frmRainbow.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>

#include "console/RainbowSwatch.h"
#include "model/RainbowMode.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/RaisedFrame.h"
#include "platform/widgets/TwipsPerPixel.h"

namespace lumivane {
namespace {

constexpr TwipRect kWindow{0, 0, 2235, 1095};
// The frame starts 45 twips above the window and ends 45 short of its bottom and sides. At 15
// twips per pixel that leaves a strip of 3 pixels uncovered at the left, right and bottom, where
// the window's own mouse handlers take over.
constexpr TwipRect kFrame1{45, -45, 2145, 1095};
constexpr std::array<TwipRect, 2> kOptions = {TwipRect{120, 225, 855, 255}, TwipRect{120, 495, 855, 255}};
constexpr std::array<TwipRect, 2> kSwatches = {TwipRect{1050, 210, 975, 255}, TwipRect{1050, 495, 975, 255}};
constexpr TwipRect kInverse{120, 780, 1860, 225};

QFont arial(double points) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    return font;
}

}  // namespace

frmRainbow::frmRainbow(AppState& state)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), state_(state) {
    setObjectName(QStringLiteral("frmRainbow"));
    setWindowTitle(QStringLiteral("Rainbow Colors"));
    setFont(arial(9));
    // Any nonzero mode counts as a ticked rainbow box here. recomputeRainbowMode() asks before it
    // stores the new mode, so the answer reflects the old one.
    rainbowBoxTicked_ = [this] { return state_.design.rainbowMode != 0; };

    frame1_ = new QGroupBox(this);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    frame1_->installEventFilter(this);
    const char* captions[2] = {"Natural", "Vivid "};
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(QString::fromLatin1(captions[i]), frame1_);
        option->setObjectName(QStringLiteral("optPallette(%1)").arg(i));
        option->setFont(arial(8.25));
        // Qt emits clicked for the user's click but not for setChecked(), so code that changes a
        // choice has to call the handler itself, as selectPalette() and setInverse() do.
        connect(option, &QRadioButton::clicked, this, [this, i] { paletteClicked(i); });
        optPallette_[static_cast<std::size_t>(i)] = option;

        auto* swatch = new PictureBox(frame1_);
        swatch->setObjectName(QStringLiteral("picColor(%1)").arg(i));
        connect(swatch, &PictureBox::released, this, [this, i](Qt::MouseButton button, QPointF) {
            if (button == Qt::RightButton) {
                closeByUser();
            } else {
                selectPalette(i);
            }
        });
        picColor_[static_cast<std::size_t>(i)] = swatch;
    }
    chkInverse_ = new QCheckBox(QStringLiteral("Inverted Color Order"), frame1_);
    chkInverse_->setObjectName(QStringLiteral("chkInverse"));
    chkInverse_->setFont(arial(8.25));
    connect(chkInverse_, &QCheckBox::clicked, this, [this] { inverseClicked(); });
}

void frmRainbow::open(QPoint topLeft) {
    const int tp = state_.working.TwipsPerPixelX;
    const int tq = state_.working.TwipsPerPixelY;
    setFixedSize(twipsToPixels(kWindow, tp, tq).size());
    frame1_->setGeometry(twipsToPixels(kFrame1, tp, tq));
    for (std::size_t i = 0; i < 2; ++i) {
        optPallette_[i]->setGeometry(twipsToPixels(kOptions[i], tp, tq));
        // Each swatch box is sized to its picture.
        const QPoint at = twipsToPixels(kSwatches[i], tp, tq).topLeft();
        picColor_[i]->setInnerGeometry(at.x(), at.y(), kRainbowSwatchWidth, kRainbowSwatchHeight);
    }
    chkInverse_->setGeometry(twipsToPixels(kInverse, tp, tq));
    move(topLeft);

    // As first built: natural selected, normal order.
    optPallette_[0]->setChecked(true);
    chkInverse_->setChecked(false);
    showSwatches(false);

    // When the mode decodes to no choice, the working values keep what they last held and decide
    // what the controls show.
    if (const auto choice = decodeRainbowMode(state_.design.rainbowMode)) {
        state_.working.rainbowPalette = choice->palette;
        state_.working.rainbowInverse = choice->inverse;
    }
    // Both calls compare with the controls as just reset, so only a departure from natural and
    // normal order runs a click. With palette 1 and inverse 1, both handlers run and encode the
    // same pair; with 0 and 0, neither runs and the stored mode stays as it was.
    setInverse(state_.working.rainbowInverse == 1);
    selectPalette(state_.working.rainbowPalette == 0 ? 0 : 1);
    show();
    raise();
}

// Setting a choice from code runs its click whenever the value changes.
void frmRainbow::selectPalette(int index) {
    QRadioButton* option = optPallette_[static_cast<std::size_t>(index)];
    if (option->isChecked()) return;
    option->setChecked(true);
    paletteClicked(index);
}

void frmRainbow::setInverse(bool ticked) {
    if (chkInverse_->isChecked() == ticked) return;
    chkInverse_->setChecked(ticked);
    inverseClicked();
}

void frmRainbow::paletteClicked(int index) {
    state_.working.rainbowPalette = static_cast<std::int16_t>(index);
    recomputeRainbowMode();
}

void frmRainbow::inverseClicked() {
    const bool ticked = chkInverse_->isChecked();
    showSwatches(ticked);
    state_.working.rainbowInverse = ticked ? 1 : 0;
    recomputeRainbowMode();
}

void frmRainbow::recomputeRainbowMode() {
    // A missing callback counts as an unticked box.
    state_.design.rainbowMode = encodeRainbowMode(
        rainbowBoxTicked_ && rainbowBoxTicked_(), {state_.working.rainbowPalette, state_.working.rainbowInverse});
}

void frmRainbow::showSwatches(bool inverted) {
    for (std::int16_t i = 0; i < 2; ++i) {
        PictureBox* swatch = picColor_[static_cast<std::size_t>(i)];
        drawRainbowSwatch(swatch->surface(), i, inverted);
        swatch->update();
    }
}

void frmRainbow::closeByUser() {
    // Cleared first, so anything unload() sets off already finds the window marked closed.
    state_.working.rainbowWindowOpen = false;
    unload();
}

void frmRainbow::bodyPressed(QMouseEvent& event) {
    // button() is the one that caused this press, buttons() all those held. A left press therefore
    // starts a drag even with the right button down, while a middle press with the right one held
    // closes the window.
    if (event.button() == Qt::LeftButton) {
        drag_.press(event);
    } else if (event.buttons() & Qt::RightButton) {
        closeByUser();
    }
}

bool frmRainbow::eventFilter(QObject* watched, QEvent* event) {
    // The frame covers nearly the whole window and receives these events in its place; returning
    // true ends their handling here.
    if (watched == frame1_) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        switch (event->type()) {
            case QEvent::MouseButtonPress: bodyPressed(*mouse); return true;
            case QEvent::MouseMove: drag_.move(*mouse); return true;
            case QEvent::MouseButtonRelease: drag_.release(); return true;
            default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmRainbow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintRaisedFrame(painter, *this);
}

void frmRainbow::mousePressEvent(QMouseEvent* event) { bodyPressed(*event); }

void frmRainbow::mouseMoveEvent(QMouseEvent* event) { drag_.move(*event); }

void frmRainbow::mouseReleaseEvent(QMouseEvent*) { drag_.release(); }

}  // namespace lumivane
