/*
 * Runs the colour picker window: palette clicks and slider moves become a colour that is shown in
 * the bar and written to whatever the working values name as the target. The child widgets are
 * built once in the constructor, while load() lays them out and fills them on the first showing
 * after each unload(). PointPickerAt() chooses what is edited, and consoleColorBoxClicked()
 * decides whether a pattern colour can be edited or the palette is covered by its dark copy. An
 * attached console is told to repaint its box after a pattern colour is written.
 */
#include "color/frmColor.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "color/PalettePicture.h"
#include "color/PickerTargets.h"
#include "console/frmMain.h"
#include "platform/QtColor.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/RaisedFrame.h"
#include "platform/widgets/Slider.h"

namespace lumivane {
namespace {

constexpr int kTitleStripHeight = 12;
constexpr int kCloseSide = 12;
// The client area stacks up as title strip 0 to 11, palette 15 to 151 and bar 152 to 160. With 3
// pixels of frame above and below that makes 167, the sum kFoldedOuterHeight spells out by hand,
// so change both together.
constexpr int kPaletteTop = kTitleStripHeight + 3;
constexpr int kPaletteHeight = 137;
constexpr int kColorBarHeight = 9;
constexpr int kSliderHeight = 17;
constexpr int kLabelWidth = 24;
// Parking row for the dark palette. It lies below the window even when that is unfolded to 231
// pixels, so the copy is clipped away.
constexpr int kOutOfView = 500;

constexpr RgbColor kCloseFace{189, 189, 189};
constexpr RgbColor kWhite{255, 255, 255};
constexpr RgbColor kGrey{128, 128, 128};
constexpr RgbColor kBlack{0, 0, 0};

const std::array<QColor, 3> kLabelColors = {QColor(255, 0, 0), QColor(0, 128, 0), QColor(0, 0, 255)};

QString objectNameOf(const char* name, int index) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index); }

}  // namespace

// Keeps references to the state and the palette, so both must outlive the window. Nothing is read
// from the design until load().
frmColor::frmColor(AppState& state, const PaletteTable& palette)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), state_(state), palette_(palette) {
    setObjectName(QStringLiteral("frmColor"));
    setWindowTitle(QStringLiteral("Color"));

    imgHide_ = new PictureBox(this, 0);
    imgHide_->setObjectName(QStringLiteral("imgHide"));
    picPalette_ = new PictureBox(this);
    picPalette_->setObjectName(QStringLiteral("picPalette"));
    picPalette_->setCursor(Qt::CrossCursor);
    picPaletteDark_ = new PictureBox(this);
    picPaletteDark_->setObjectName(QStringLiteral("picPaletteDark"));
    picColor_ = new PictureBox(this);
    picColor_->setObjectName(QStringLiteral("picColor"));
    picture1_ = new QWidget(this);
    picture1_->setObjectName(QStringLiteral("Picture1"));

    QFont labelFont(QStringLiteral("Arial"));
    labelFont.setPointSizeF(8.25);
    for (int i = 0; i < 3; ++i) {
        auto* slider = new Slider(Qt::Horizontal, picture1_);
        slider->setObjectName(objectNameOf("sliColor", i));
        slider->setRange(0, 255);
        slider->setSingleStep(1);
        slider->setPageStep(16);
        // Connected after the range is set, so the set-up cannot reach sliderMoved(), which reads
        // all three sliders, while some are still null.
        connect(slider, &Slider::changed, this, [this, i] { sliderMoved(i); });
        sliColor_[static_cast<std::size_t>(i)] = slider;

        auto* label = new QLabel(picture1_);
        label->setObjectName(objectNameOf("lblColor", i));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setFont(labelFont);
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, kLabelColors[static_cast<std::size_t>(i)]);
        label->setPalette(p);
        lblColor_[static_cast<std::size_t>(i)] = label;
    }

    // The click signal is handled without a position, so the press is remembered for
    // paletteClicked(). The cell picked is the one where the button went down, not where it came
    // up.
    connect(picPalette_, &PictureBox::pressed, this, [this](Qt::MouseButton, QPointF at, Qt::MouseButtons) {
        mouseDownX_ = static_cast<float>(at.x());
        mouseDownY_ = static_cast<float>(at.y());
    });
    connect(picPalette_, &PictureBox::clicked, this, [this] { paletteClicked(); });
    connect(picColor_, &PictureBox::clicked, this, [this] { colorBarClicked(); });
    connect(imgHide_, &PictureBox::pressed, this, [this](Qt::MouseButton, QPointF, Qt::MouseButtons) { drawCloseButton(true); });
    connect(imgHide_, &PictureBox::released, this, [this](Qt::MouseButton, QPointF) { drawCloseButton(false); });
    // colorPickerOpen is cleared here and not in unload(), so other callers of unload() must see
    // to that flag themselves.
    connect(imgHide_, &PictureBox::clicked, this, [this] {
        state_.working.colorPickerOpen = false;
        unload();
    });
}

QRect frmColor::clientRect(int left, int top, int width, int height) const {
    return QRect(kFrame + left, kFrame + top, width, height);
}

void frmColor::showPicker() {
    if (!loaded_) load();
    show();
}

// The widgets live on. Clearing loaded_ makes the next showing run load() again, which refolds the
// panel and, with a console attached, moves the window back beside it.
void frmColor::unload() {
    hide();
    loaded_ = false;
}

// Each creation puts the window beside the console, folds the panel and
// shows the selected pattern colour, whatever the target.
void frmColor::load() {
    loaded_ = true;
    if (console_) {
        // frameGeometry() counts the console's own window frame, so a console at x 100 that is 400
        // wide puts the picker at x 500, clear of its border.
        const QRect console = console_->frameGeometry();
        move(console.x() + console.width(), console.y());
    }
    layoutControls();
    drawPalettePicture(picPalette_->surface(), palette_, false);
    drawPalettePicture(picPaletteDark_->surface(), palette_, true);
    // A negative index becomes a huge size_t and fails the same bound test as one that is too
    // large; both show the default colour.
    const auto index = static_cast<std::size_t>(state_.working.selectedPatternColor);
    const RgbColor color = index < state_.design.colors.size() ? state_.design.colors[index] : RgbColor{};
    ShowColorInPalette(picPalette_->surface(), palette_, color);
    setSliders(color, sliColor_[0]->isEnabled());
    showColor(color);
    // layoutControls() has just set the folded height, and the sign must agree. A leftover +1
    // would make the next bar click shrink the window to 103 pixels instead of opening the panel.
    panelSign_ = -1;
}

void frmColor::layoutControls() {
    const int w = kClientWidth;
    imgHide_->place(clientRect(w - kCloseSide, 0, kCloseSide, kCloseSide));
    drawCloseButton(false);
    picPalette_->place(clientRect(0, kPaletteTop, w, kPaletteHeight));
    picPaletteDark_->place(clientRect(0, kOutOfView, w, kPaletteHeight));
    const int colorTop = kPaletteTop + kPaletteHeight;
    picColor_->place(clientRect(0, colorTop, w, kColorBarHeight));
    setFixedSize(w + 2 * kFrame, colorTop + kColorBarHeight + 2 * kFrame);
    picture1_->setGeometry(clientRect(0, colorTop + kColorBarHeight + 1, w, kPanelHeight));

    // The slider is 101 - 24 - 6 = 71 pixels wide and covers x 2 to 72, while its label starts at
    // x 69. They overlap by 4 pixels, hence the raise() below.
    const int sliderWidth = w - kLabelWidth - 6;
    const int firstTop = (kPanelHeight - 3 * kSliderHeight) / 2;
    for (int i = 0; i < 3; ++i) {
        const int top = firstTop + i * kSliderHeight;
        sliColor_[static_cast<std::size_t>(i)]->setGeometry(2, top, sliderWidth, kSliderHeight);
        lblColor_[static_cast<std::size_t>(i)]->setGeometry(sliderWidth - 2, top + 1, kLabelWidth, kSliderHeight - 2);
        lblColor_[static_cast<std::size_t>(i)]->raise();
    }
}

void frmColor::showColor(RgbColor color) { picColor_->setBackColor(color); }

// The index order red, green, blue is also the component numbering sliderMoved() passes to
// writeTargetComponent(). The label takes its number from the colour, not the slider, so a
// component outside 0..255 is shown as stored.
void frmColor::setSliders(RgbColor color, bool enabled) {
    const std::array<std::int32_t, 3> parts = {color.red, color.green, color.blue};
    for (std::size_t i = 0; i < 3; ++i) {
        sliColor_[i]->setEnabled(enabled);
        sliColor_[i]->setPosition(parts[i]);
        lblColor_[i]->setText(QString::number(parts[i]));
    }
}

// Target and index are stored first because targetColor() reads them from the working values. The
// colour is shown after showPicker(), since a fresh load() fills the window with the selected
// pattern colour, which would otherwise replace a border or text colour.
void frmColor::PointPickerAt(int target, int index) {
    WorkingValues& w = state_.working;
    w.colorTarget = static_cast<std::int16_t>(target);
    switch (target) {
        case TargetPatternColor: w.selectedPatternColor = static_cast<std::int16_t>(index); break;
        case TargetBorderColor: w.selectedBorder = static_cast<std::int16_t>(index); break;
        case TargetTextColor: w.selectedTextItem = static_cast<std::int16_t>(index); break;
        default: break;
    }
    w.colorPickerOpen = true;
    showPicker();
    // A target that names no colour shows black and leaves the design alone.
    const RgbColor color = targetColor(state_).value_or(RgbColor{});
    showColor(color);
    ShowColorInPalette(picPalette_->surface(), palette_, color);
    picPalette_->update();
    SetPaletteEnabled(true);
    setSliders(color, true);
}

// Blocks the palette by sliding the dark copy over it, or parks the copy again. The position comes
// from picPalette_, so layoutControls() must have run before.
void frmColor::SetPaletteEnabled(bool enabled) {
    paletteEnabled_ = enabled;
    const QRect palette = picPalette_->geometry();
    const int top = enabled ? kFrame + kOutOfView : palette.top();
    picPaletteDark_->move(palette.left(), top);
    if (!enabled) picPaletteDark_->raise();
}

// The target moves to the clicked colour even if the pattern does not draw with it. With rainbow
// colours on, box 0 gets a covered palette, while box 2 opens the picker unless the pattern is
// all-rainbow.
void frmColor::consoleColorBoxClicked(int index) {
    state_.working.colorTarget = TargetPatternColor;
    state_.working.selectedPatternColor = static_cast<std::int16_t>(index);
    if (patternUsesColor(state_.design, index)) {
        PointPickerAt(TargetPatternColor, index);
        if (console_) console_->setBoldColorLabel(index);
        return;
    }
    // The picker stays hidden if it is; only its palette and sliders go dead.
    if (!loaded_) load();
    SetPaletteEnabled(false);
    for (Slider* slider : sliColor_) slider->setEnabled(false);
}

void frmColor::paletteClicked() {
    if (!paletteEnabled_) return;
    const PaletteCell cell = paletteCellAt(mouseDownX_, mouseDownY_);
    // Leaves before anything changes, so a click on an empty cell keeps the bar, sliders, mark and
    // design as they were.
    if (isEmptyPaletteCell(cell)) return;
    const auto color = PaletteCellColor(palette_, cell.column, cell.row);
    if (!color) return;
    showColor(*color);
    setSliders(*color, sliColor_[0]->isEnabled());
    if (writeTargetColor(state_, *color) && state_.working.colorTarget == TargetPatternColor)
        paintConsoleBox(state_.working.selectedPatternColor);
    MarkPaletteCell(picPalette_->surface(), palette_, cell);
    picPalette_->update();
}

void frmColor::sliderMoved(int index) {
    // A mixed colour has no cell of its own: no mark stays.
    picPalette_->surface().clear();
    picPalette_->update();
    const auto i = static_cast<std::size_t>(index);
    lblColor_[i]->setText(QString::number(sliColor_[i]->position()));
    showColor({sliColor_[0]->position(), sliColor_[1]->position(), sliColor_[2]->position()});
    // Just the moved component is written, while the bar shows all three slider positions
    // together.
    if (writeTargetComponent(state_, index, sliColor_[i]->position()) &&
        state_.working.colorTarget == TargetPatternColor)
        paintConsoleBox(state_.working.selectedPatternColor);
}

void frmColor::colorBarClicked() {
    // Folded, the sign is -1 and 167 + 64 gives 231; the sign then turns to +1 and the next click
    // gives 231 - 64 = 167. The extra pixel is the gap between bar and panel.
    setFixedHeight(height() - panelSign_ * (kPanelHeight + 1));
    panelSign_ = -panelSign_;
}

void frmColor::paintConsoleBox(int index) {
    if (console_) console_->paintColorBox(index);
}

void frmColor::drawCloseButton(bool pressed) {
    QImageSurface& s = imgHide_->surface();
    const int last = kCloseSide - 1;
    s.setDrawWidth(1);
    // Filling the whole face first wipes the cross and edges left from the other state.
    s.filledBox({0, 0}, {last, last}, kCloseFace);
    // Raised: white at the top left, grey and black at the bottom right;
    // pressed: the same edges the other way round.
    const RgbColor topLeftOuter = pressed ? kBlack : kWhite;
    const RgbColor bottomRightOuter = pressed ? kWhite : kBlack;
    s.line({0, last}, {0, 0}, topLeftOuter);
    s.lineTo({last, 0}, topLeftOuter);
    s.line({0, last}, {last, last}, bottomRightOuter);
    s.lineTo({last, 0}, bottomRightOuter);
    if (pressed) {
        s.line({1, last - 1}, {1, 1}, kGrey);
        s.lineTo({last - 1, 1}, kGrey);
    } else {
        s.line({1, last - 1}, {last - 1, last - 1}, kGrey);
        s.lineTo({last - 1, 1}, kGrey);
    }
    const int shift = pressed ? 1 : 0;
    // Each diagonal is drawn twice, one pixel apart in x, to make it thicker. When pressed, the
    // cross moves one pixel right and down with the face.
    s.line({3 + shift, 3 + shift}, {7 + shift, 7 + shift}, kBlack);
    s.line({4 + shift, 3 + shift}, {8 + shift, 7 + shift}, kBlack);
    s.line({7 + shift, 3 + shift}, {3 + shift, 7 + shift}, kBlack);
    s.line({8 + shift, 3 + shift}, {4 + shift, 7 + shift}, kBlack);
    imgHide_->update();
}

void frmColor::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintRaisedFrame(painter, *this);
    const QRect r = rect();
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
    painter.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
    // The title strip the user drags the window by.
    painter.fillRect(clientRect(0, 0, kClientWidth, kTitleStripHeight), palette().color(QPalette::Active, QPalette::Highlight));
}

void frmColor::mousePressEvent(QMouseEvent* event) {
    // A drag starts with the left button alone; moves and releases are handed to drag_ whatever
    // the button.
    if (event->button() == Qt::LeftButton) drag_.press(*event);
}

void frmColor::mouseMoveEvent(QMouseEvent* event) { drag_.move(*event); }

void frmColor::mouseReleaseEvent(QMouseEvent*) { drag_.release(); }

}  // namespace lumivane
