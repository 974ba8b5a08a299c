/*
 * Runs the colour picker window, which writes picks straight into the design held in the shared
 * AppState. A mouse click or a key on the palette ends in pickCell, a slider in sliderMoved; both
 * update the colour bar, write the target colour and signal when that was a pattern colour.
 * pointPickerAt chooses the target and brings the whole window into line with it. The child
 * widgets live as long as the window, while load() lays them out and draws them anew on the first
 * showing and after unload().
 */
#include "color/ui/ColorPicker.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "color/ColorWords.h"
#include "color/PalettePicture.h"
#include "color/PickerTargets.h"
#include "platform/widgets/EyedropperCursor.h"
#include "platform/widgets/Fonts.h"
#include "render/Bevel.h"
#include "platform/QtColor.h"
#include "platform/widgets/AccessibleControl.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/RaisedFrame.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TabOrder.h"

namespace lumivane {
namespace {

constexpr int kTitleStripHeight = 12;
constexpr int kCloseSide = 12;
constexpr int kPaletteTop = kTitleStripHeight + 3;
constexpr int kPaletteHeight = 137;
constexpr int kColorBarHeight = 9;
constexpr int kSliderHeight = 17;
constexpr int kLabelWidth = 24;
// The folded client area ends at 12 + 3 + 137 + 9 = 161 pixels, so a child placed this far down is
// clipped away without being hidden.
constexpr int kOutOfView = 500;

constexpr RgbColor kCloseFace{189, 189, 189};

const std::array<QColor, 3> kLabelColors = {QColor(255, 0, 0), QColor(0, 128, 0), QColor(0, 0, 255)};
// The sliders' values stand beside them in these colours; the names say it.
const std::array<const char*, 3> kSliderNames = {"Red", "Green", "Blue"};

// The name with its index in brackets: "sliColor" and 1 give "sliColor(1)".
QString objectNameOf(const char* name, int index) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index); }

}  // namespace

// Only creates and connects the children. Their places, the palette drawings and the first colour
// wait for load(), so anything that draws on the palettes has to check loaded_ or call load()
// first.
ColorPicker::ColorPicker(AppState& state, const PaletteTable& palette)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), state_(state), palette_(palette) {
    setObjectName(QStringLiteral("frmColor"));
    setWindowTitle(QStringLiteral("Color"));

    // The palette first: the keyboard comes to the picker on it.
    palettePicture_ = new PictureBox(this);
    palettePicture_->setObjectName(QStringLiteral("picPalette"));
    closeButton_ = new PictureBox(this, 0);
    closeButton_->setObjectName(QStringLiteral("imgHide"));
    palettePicture_->setCursor(eyedropperCursor());
    darkPalette_ = new PictureBox(this);
    darkPalette_->setObjectName(QStringLiteral("picPaletteDark"));
    colorBar_ = new PictureBox(this);
    colorBar_->setObjectName(QStringLiteral("picColor"));
    // Drawn at the screen's own pixels, crisp on a scaled screen.
    for (PictureBox* box : {palettePicture_, darkPalette_, colorBar_}) box->setDevicePixels(true);
    // One connection serves both palettes, since the handler redraws the dark copy along with the
    // live one.
    connect(palettePicture_, &PictureBox::pixelRatioChanged, this, &ColorPicker::pixelRatioChanged);
    sliderPanel_ = new QWidget(this);
    sliderPanel_->setObjectName(QStringLiteral("Picture1"));
    for (PictureBox* box : {palettePicture_, colorBar_, closeButton_}) box->setKeyboardControl(true);
    // The filter sees the palette's key presses before the picture box does, so the arrows can
    // move the mark there.
    palettePicture_->installEventFilter(this);
    makeAccessible(*palettePicture_, QAccessible::ColorChooser, QStringLiteral("Palette"), true);
    makeAccessible(*colorBar_, QAccessible::PushButton, QString(), true);
    colorBar_->setAccessibleDescription(QStringLiteral("Shows or hides the sliders"));
    makeAccessible(*closeButton_, QAccessible::PushButton, QStringLiteral("Close"), true);

    const QFont labelFont = arial(8.25);
    for (int i = 0; i < 3; ++i) {
        auto* slider = new Slider(Qt::Horizontal, sliderPanel_);
        slider->setObjectName(objectNameOf("sliColor", i));
        slider->setRange(0, 255);
        slider->setSingleStep(1);
        slider->setPageStep(16);
        slider->setAccessibleName(QString::fromLatin1(kSliderNames[static_cast<std::size_t>(i)]));
        connect(slider, &Slider::changed, this, [this, i] { sliderMoved(i); });
        colorSliders_[static_cast<std::size_t>(i)] = slider;

        auto* label = new QLabel(sliderPanel_);
        label->setObjectName(objectNameOf("lblColor", i));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setFont(labelFont);
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, kLabelColors[static_cast<std::size_t>(i)]);
        label->setPalette(p);
        valueLabels_[static_cast<std::size_t>(i)] = label;
    }

    // The click handler below takes no position, so the place of the press is kept for it: the
    // cell picked is the one where the button went down.
    connect(palettePicture_, &PictureBox::pressed, this, [this](Qt::MouseButton, QPointF at, Qt::MouseButtons) {
        mouseDownX_ = static_cast<float>(at.x());
        mouseDownY_ = static_cast<float>(at.y());
    });
    connect(palettePicture_, &PictureBox::clicked, this, [this] { paletteClicked(); });
    connect(colorBar_, &PictureBox::clicked, this, [this] { colorBarClicked(); });
    connect(closeButton_, &PictureBox::pressed, this, [this](Qt::MouseButton, QPointF, Qt::MouseButtons) { drawCloseButton(true); });
    connect(closeButton_, &PictureBox::released, this, [this](Qt::MouseButton, QPointF) { drawCloseButton(false); });
    // unload() leaves the state's open flag alone, so it is cleared here; otherwise the state
    // would still call the picker open after its window has gone.
    connect(closeButton_, &PictureBox::clicked, this, [this] {
        state_.working.colorPickerOpen = false;
        unload();
    });
    chainTabOrder({palettePicture_, colorBar_, colorSliders_[0], colorSliders_[1], colorSliders_[2], closeButton_});
}

QRect ColorPicker::clientRect(int left, int top, int width, int height) const {
    return QRect(kFrame + left, kFrame + top, width, height);
}

// A picker that was merely hidden skips load() and comes back with its place, colour and slider
// panel as they were.
void ColorPicker::showPicker() {
    if (!loaded_) load();
    show();
}

// Moves only the palette's mark and the keyboard's cell; the colour bar, the sliders and the
// design stay as they are. Before load() there is no drawn palette to mark, and load() sets a mark
// of its own.
void ColorPicker::markColor(RgbColor color) {
    if (!loaded_) return;
    showColorInPalette(palettePicture_->surface(), palette_, color, palettePicture_->pixelRatio());
    palettePicture_->update();
    showKeyCell(findPaletteCell(palette_, color.red, color.green, color.blue));
}

// The keyboard's mark starts from the colour shown; a colour not in the
// palette starts it at the first cell.
void ColorPicker::showKeyCell(PaletteCell cell) {
    // A failed search arrives as column 999, which is out of range and becomes column 0, row 0, so
    // the arrow keys have a real cell to start from.
    keyCell_ = isPaletteCellInRange(cell) ? cell : PaletteCell{};
    palettePicture_->setAccessibleName(QString::fromStdString(paletteName(palette_, keyCell_)));
}

// Moves the mark without picking: the design changes only when Space or Enter hands keyCell_ to
// pickCell. At an edge the cell comes back unchanged and is simply marked again.
void ColorPicker::moveKeyCell(int dx, int dy) {
    const PaletteCell moved = paletteCellMoved(keyCell_, dx, dy);
    markPaletteCell(palettePicture_->surface(), palette_, moved, palettePicture_->pixelRatio());
    palettePicture_->update();
    showKeyCell(moved);
}

// Returning true uses the key up; returning false lets the palette's picture box handle it as
// usual.
bool ColorPicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched != palettePicture_ || event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // The keypad flag is masked out because the keypad's Enter, and on some platforms the arrow
    // keys, carry it. With Shift, Ctrl or Alt held the key is not taken.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    switch (key->key()) {
        case Qt::Key_Left: moveKeyCell(-1, 0); return true;
        case Qt::Key_Right: moveKeyCell(1, 0); return true;
        case Qt::Key_Up: moveKeyCell(0, -1); return true;
        case Qt::Key_Down: moveKeyCell(0, 1); return true;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter: pickCell(keyCell_); return true;
        default: return false;
    }
}

// Nothing is destroyed: clearing loaded_ is what makes the next showing run load() again.
void ColorPicker::unload() {
    hide();
    loaded_ = false;
}

// Each creation puts the window beside the console, folds the panel and
// shows the selected pattern colour, whatever the target.
void ColorPicker::load() {
    loaded_ = true;
    // Lets followAnchor() move the window again after the user had dragged it away.
    movedByUser_ = false;
    if (anchor_) move(anchor_());
    layoutControls();
    // Has to come before the mark below: marking starts with the surface's clear(), which returns
    // to the picture that this drawing keeps.
    drawPalettes();
    const auto index = static_cast<std::size_t>(state_.working.selectedPatternColor);
    // A negative selection turns into a huge unsigned index, so this one comparison catches both
    // ends; -1 shows black just as an index past the last colour does.
    const RgbColor color = index < state_.design.colors.size() ? state_.design.colors[index] : RgbColor{};
    showColorInPalette(palettePicture_->surface(), palette_, color, palettePicture_->pixelRatio());
    showKeyCell(findPaletteCell(palette_, color.red, color.green, color.blue));
    // Passes the sliders' present state back in, so loading changes their values but does not
    // enable or disable them.
    setSliders(color, colorSliders_[0]->isEnabled());
    showColor(color);
    // Must agree with layoutControls(), which has just set the folded height; colorBarClicked()
    // works out the next height from this sign.
    panelSign_ = -1;
    // Folded away, the sliders take no Tab.
    sliderPanel_->setVisible(false);
}

// Lays the window out folded. The slider panel gets its place below the bottom edge already, so
// unfolding needs only a taller window and no new layout.
void ColorPicker::layoutControls() {
    const int w = kClientWidth;
    closeButton_->place(clientRect(w - kCloseSide, 0, kCloseSide, kCloseSide));
    drawCloseButton(false);
    palettePicture_->place(clientRect(0, kPaletteTop, w, kPaletteHeight));
    // Parks the dark copy out of sight, so a caller that wants the palette disabled has to say so
    // after this has run.
    darkPalette_->place(clientRect(0, kOutOfView, w, kPaletteHeight));
    const int colorTop = kPaletteTop + kPaletteHeight;
    colorBar_->place(clientRect(0, colorTop, w, kColorBarHeight));
    setFixedSize(w + 2 * kFrame, colorTop + kColorBarHeight + 2 * kFrame);
    sliderPanel_->setGeometry(clientRect(0, colorTop + kColorBarHeight + 1, w, kPanelHeight));

    const int sliderWidth = w - kLabelWidth - 6;
    // The three rows take 3 × 17 = 51 pixels; half of what the panel has left goes above them.
    const int firstTop = (kPanelHeight - 3 * kSliderHeight) / 2;
    for (int i = 0; i < 3; ++i) {
        const int top = firstTop + i * kSliderHeight;
        colorSliders_[static_cast<std::size_t>(i)]->setGeometry(2, top, sliderWidth, kSliderHeight);
        valueLabels_[static_cast<std::size_t>(i)]->setGeometry(sliderWidth - 2, top + 1, kLabelWidth, kSliderHeight - 2);
        // The slider ends at sliderWidth + 2 and the label begins at sliderWidth - 2, so the two
        // share 4 pixels; raising the label keeps its number on top.
        valueLabels_[static_cast<std::size_t>(i)]->raise();
    }
}

// The bar's back colour is also the record of the colour on show: pixelRatioChanged() reads it
// back to place the mark again.
void ColorPicker::showColor(RgbColor color) {
    colorBar_->setBackColor(color);
    nameColorBar(color);
}

void ColorPicker::nameColorBar(RgbColor color) {
    colorBar_->setAccessibleName(QStringLiteral("Colour: ") + QString::fromStdString(colorWords(color)));
}

// Brings the sliders and their numbers to a colour without writing to the design. The labels are
// set here directly, as sliderMoved() refreshes only the label of the slider that moved.
void ColorPicker::setSliders(RgbColor color, bool enabled) {
    const std::array<std::int32_t, 3> parts = {color.red, color.green, color.blue};
    for (std::size_t i = 0; i < 3; ++i) {
        colorSliders_[i]->setEnabled(enabled);
        colorSliders_[i]->setPosition(parts[i]);
        valueLabels_[i]->setText(QString::number(parts[i]));
    }
}

// The target and its selection go into the state first, because targetColor() below reads them
// from there. An unknown target is stored too, but changes no selection.
void ColorPicker::pointPickerAt(int target, int index) {
    WorkingValues& w = state_.working;
    w.colorTarget = static_cast<std::int16_t>(target);
    switch (target) {
        case TargetPatternColor: w.selectedPatternColor = static_cast<std::int16_t>(index); break;
        case TargetBorderColor: w.selectedBorder = static_cast<std::int16_t>(index); break;
        case TargetTextColor: w.selectedTextItem = static_cast<std::int16_t>(index); break;
        default: break;
    }
    w.colorPickerOpen = true;
    // This may run load(), which shows the selected pattern colour whatever the target, so the
    // target's own colour has to be put in place afterwards.
    showPicker();
    // A target that names no colour shows black and leaves the design alone.
    const RgbColor color = targetColor(state_).value_or(RgbColor{});
    showColor(color);
    showColorInPalette(palettePicture_->surface(), palette_, color, palettePicture_->pixelRatio());
    showKeyCell(findPaletteCell(palette_, color.red, color.green, color.blue));
    palettePicture_->update();
    setPaletteEnabled(true);
    setSliders(color, true);
}

// Disabling slides the dark copy exactly over the live palette, and enabling parks it below the
// window again. The sliders are not touched; callers set them separately.
void ColorPicker::setPaletteEnabled(bool enabled) {
    paletteEnabled_ = enabled;
    const QRect palette = palettePicture_->geometry();
    const int top = enabled ? kFrame + kOutOfView : palette.top();
    darkPalette_->move(palette.left(), top);
    if (!enabled) darkPalette_->raise();
}

// The clicked box becomes the target and the selection even when the pattern does not use its
// colour; in that case the palette and sliders are disabled instead of pointed at it.
void ColorPicker::consoleColorBoxClicked(int index) {
    state_.working.colorTarget = TargetPatternColor;
    state_.working.selectedPatternColor = static_cast<std::int16_t>(index);
    if (patternUsesColor(state_.design, index)) {
        pointPickerAt(TargetPatternColor, index);
        emit patternColorChosen(index);
        return;
    }
    // The picker stays hidden if it is; only its palette and sliders go dead.
    if (!loaded_) load();
    // Has to follow load(), whose layout would put the dark copy back out of view.
    setPaletteEnabled(false);
    for (Slider* slider : colorSliders_) slider->setEnabled(false);
}

// The cell is clamped into the palette, so a press on the outer edge still counts. A press at (10,
// 10) loses 2 pixels each way, and 8 / 8 and 8 / 6 give column 1, row 1.
void ColorPicker::paletteClicked() { pickCell(paletteCellAt(mouseDownX_, mouseDownY_)); }

void ColorPicker::pickCell(PaletteCell cell) {
    // The dark copy keeps the mouse off a disabled palette, but key presses can still arrive, so
    // the flag is checked here for both.
    if (!paletteEnabled_) return;
    if (isEmptyPaletteCell(cell)) return;
    const auto color = paletteCellColor(palette_, cell.column, cell.row);
    if (!color) return;
    showColor(*color);
    setSliders(*color, colorSliders_[0]->isEnabled());
    // The write stands first in the condition so that it happens for every kind of target; only a
    // pattern colour is then signalled. With no valid target the window still shows the colour,
    // but the design stays unchanged.
    if (writeTargetColor(state_, *color) && state_.working.colorTarget == TargetPatternColor)
        paintConsoleBox(state_.working.selectedPatternColor);
    // Marks the picked cell itself instead of searching for its colour, which may occur twice:
    // 255, 0, 0 stands at column 1, row 1 and at column 6, row 4, and a search finds only the
    // first.
    markPaletteCell(palettePicture_->surface(), palette_, cell, palettePicture_->pixelRatio());
    palettePicture_->update();
    showKeyCell(cell);
}

// Drawing replaces the whole picture, mark included, so callers mark the colour again afterwards.
void ColorPicker::drawPalettes() {
    drawPalettePicture(palettePicture_->surface(), palette_, false, palettePicture_->pixelRatio());
    drawPalettePicture(darkPalette_->surface(), palette_, true, darkPalette_->pixelRatio());
}

// On a screen of another ratio the palettes are drawn afresh, marking the colour shown.
void ColorPicker::pixelRatioChanged() {
    // Nothing is lost by leaving here, as load() draws at whatever ratio holds by then.
    if (!loaded_) return;
    drawPalettes();
    showColorInPalette(palettePicture_->surface(), palette_, colorBar_->surface().backColor(),
                       palettePicture_->pixelRatio());
    palettePicture_->update();
    darkPalette_->update();
}

void ColorPicker::sliderMoved(int index) {
    // A mixed colour has no cell of its own: no mark stays.
    palettePicture_->surface().clear();
    palettePicture_->update();
    const auto i = static_cast<std::size_t>(index);
    valueLabels_[i]->setText(QString::number(colorSliders_[i]->position()));
    // The bar shows the mix of all three sliders, while the write below changes just the component
    // that moved.
    showColor({colorSliders_[0]->position(), colorSliders_[1]->position(), colorSliders_[2]->position()});
    if (writeTargetComponent(state_, index, colorSliders_[i]->position()) &&
        state_.working.colorTarget == TargetPatternColor)
        paintConsoleBox(state_.working.selectedPatternColor);
}

void ColorPicker::colorBarClicked() {
    // Uses the sign before it flips: folded, -1 adds the panel's height, and unfolded, +1 takes it
    // off. The extra pixel is the gap layoutControls() leaves between the bar and the panel.
    setFixedHeight(height() - panelSign_ * (kPanelHeight + 1));
    panelSign_ = -panelSign_;
    sliderPanel_->setVisible(panelSign_ > 0);
}

// The picker does not paint the console's box itself; it announces the index and leaves the
// painting to whoever is connected.
void ColorPicker::paintConsoleBox(int index) {
    emit patternColorWritten(index);
}

void ColorPicker::drawCloseButton(bool pressed) {
    QImageSurface& s = closeButton_->surface();
    const int last = kCloseSide - 1;
    s.setDrawWidth(1);
    s.filledBox({0, 0}, {last, last}, kCloseFace);
    // Raised: white at the top left, grey and black at the bottom right;
    // pressed: the same edges the other way round.
    drawBevel(s, last, pressed ? kBlack : kWhite, pressed ? kWhite : kBlack);
    // A second, grey edge one pixel inside the bevel: top and left when pressed, bottom and right
    // when raised. lineTo() carries on from where the line before it ended.
    if (pressed) {
        s.line({1, last - 1}, {1, 1}, kDarkGrey);
        s.lineTo({last - 1, 1}, kDarkGrey);
    } else {
        s.line({1, last - 1}, {last - 1, last - 1}, kDarkGrey);
        s.lineTo({last - 1, 1}, kDarkGrey);
    }
    const int shift = pressed ? 1 : 0;
    // Each stroke of the cross is two lines side by side, one pixel apart, for thickness. Pressed,
    // the whole cross moves one pixel right and down along with the face.
    s.line({3 + shift, 3 + shift}, {7 + shift, 7 + shift}, kBlack);
    s.line({4 + shift, 3 + shift}, {8 + shift, 7 + shift}, kBlack);
    s.line({7 + shift, 3 + shift}, {3 + shift, 7 + shift}, kBlack);
    s.line({8 + shift, 3 + shift}, {4 + shift, 7 + shift}, kBlack);
    closeButton_->update();
}

void ColorPicker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintRaisedFrame(painter, *this);
    const QRect r = rect();
    painter.setPen(palette().color(QPalette::Mid));
    // QRect's right() and bottom() are the last pixels inside it, so these two lines run one pixel
    // in from the window's edge.
    painter.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
    painter.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
    // The title strip the user drags the window by.
    painter.fillRect(clientRect(0, 0, kClientWidth, kTitleStripHeight), palette().color(QPalette::Active, QPalette::Highlight));
}

// The left press alone, even without a drag after it, stops the window from following its anchor
// until load() runs again.
void ColorPicker::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // A press on the body starts the window system's move.
        movedByUser_ = true;
        drag_.press(*event);
    }
}

void ColorPicker::mouseMoveEvent(QMouseEvent* event) {
    drag_.move(*event);
}

// Keeps the window beside its anchor when that moves, unless the user has taken hold of it. An
// unset anchor_ leaves it where it is.
void ColorPicker::followAnchor() {
    if (loaded_ && !movedByUser_ && anchor_) move(anchor_());
}

void ColorPicker::mouseReleaseEvent(QMouseEvent*) { drag_.release(); }

}  // namespace lumivane
