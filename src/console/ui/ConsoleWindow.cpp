/*
 * Joins the main window's controls to the shared design in both directions. Construction builds
 * the toolbar, the controls and the commands, then connects their signals; startUp lays everything
 * out, resets the design and shows the first preview. A user's action runs a small handler that
 * writes the new value into state_.design, while refreshConsole goes the other way and sets the
 * controls from a plan made out of that design. The handlers that need a refresh therefore store
 * their value first. Other windows are reached only through windows_, and the open flags in
 * state_.working are shared with them.
 */
#include "console/ui/ConsoleWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>

#include "console/AccessKeys.h"
#include "console/ConsoleRefresh.h"
#include "console/ControlNames.h"
#include "console/PatternControls.h"
#include "console/WindowRestore.h"
#include "console/ui/ConsoleCommands.h"
#include "console/ui/ConsoleControls.h"
#include "console/ui/ConsoleToolbar.h"
#include "console/ui/PatternDrawer.h"
#include "console/ui/WindowKeys.h"
#include "model/Defaults.h"
#include "model/PatternKind.h"
#include "model/RainbowMode.h"
#include "platform/widgets/DesignDrop.h"
#include "platform/widgets/Fonts.h"
#include "platform/widgets/Hourglass.h"
#include "platform/widgets/KeyShortcut.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TabOrder.h"
#include "platform/widgets/TwipsPerPixel.h"
#include "render/Renderers.h"

namespace lumivane {

ConsoleWindow::ConsoleWindow(AppState& state, SecondaryWindows& windows)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      state_(state), windows_(windows),
      endProgram_([] { QCoreApplication::quit(); }), pointer_([] { return QCursor::pos(); }) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Lumivane - Console"));
    setFont(arial(9));
    // The lambda reads pointer_ at each call instead of copying it, so a reader given later
    // through setPointerReader reaches the tool tip too.
    toolbar_ = new ConsoleToolbar(*this, *this, [this] { return pointer_(); });
    controls_ = std::make_unique<ConsoleControls>(*this);
    // The commands take the toolbar by reference, so it has to exist before this line.
    commands_ = std::make_unique<ConsoleCommands>(state_, windows_, *toolbar_, [this] { drawPreviewNow(); }, endProgram_);
    connect(toolbar_, &ConsoleToolbar::clicked, this, &ConsoleWindow::runToolbarCommand);
    commands_->bindKeys(*this);
    bindWindowKeys(*this);
    // Needs controls_ filled in, and creates drawer_, which placeControls uses without a null
    // check.
    connectControls();
    // Tab goes through the console as it is read: the toolbar, then its controls.
    std::vector<QWidget*> order;
    for (int i = 0; i < kToolbarButtonCount; ++i) order.push_back(&toolbar_->button(i));
    const std::vector<QWidget*> controls = controls_->readingOrder();
    order.insert(order.end(), controls.begin(), controls.end());
    chainTabOrder(order);
    new DesignDrop(*this, [this](const std::string& path) { windows_.openDesignFile(path); });
}

// Defined here, not in the header, because the unique_ptr members need the full ConsoleControls
// and ConsoleCommands types to delete them, and the header only declares those.
ConsoleWindow::~ConsoleWindow() = default;

// Ties each control to its handler. The radio buttons and the rainbow box use clicked, not
// toggled: setChecked does not emit clicked, so refreshConsole can tick them without starting
// their handlers again.
void ConsoleWindow::connectControls() {
    ConsoleControls& c = *controls_;
    // The filter sees the box's events before the box does, which lets a right press or the menu
    // key be taken without ticking it.
    c.rainbowBox->installEventFilter(this);
    connect(c.preview, &PictureBox::pixelRatioChanged, this, [this] { drawPreviewNow(); });
    for (int i = 0; i < patternKindCount; ++i) {
        // The option's place in the array is the pattern number stored in the design, so the two
        // orders must stay the same.
        connect(c.patternOptions[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] { patternClicked(i); });
    }
    drawer_ = new PatternDrawer(*this, state_.working, layout_,
                                {c.drawerWell, c.drawerSlide, c.shutArrow, c.openArrow, c.patternOptions},
                                [this] { return pointer_(); }, [this] { return consoleGeometry(); });
    connect(keyShortcut(kDrawerKeys, this), &QShortcut::activated, drawer_, &PatternDrawer::toggle);
    for (int k = 0; k < 3; ++k) {
        PictureBox* box = c.colorBoxes[static_cast<std::size_t>(k)];
        connect(box, &PictureBox::clicked, this, [this, k] { windows_.consoleColorBoxClicked(k); });
        // From the keyboard the picker takes it on, its palette first.
        connect(box, &PictureBox::keyPressed, this, [] { giveKeyboardTo(QStringLiteral("frmColor")); });
    }
    // The slider's position is stored as it stands; the slant and the vertical repetition go
    // through a conversion first.
    connect(c.midPositionSlider, &Slider::changed, this, [this] { state_.design.midPosition = static_cast<std::int16_t>(controls_->midPositionSlider->position()); });
    connect(c.upperSlantSlider, &Slider::changed, this, [this] { slantMoved(); });
    connect(c.lowerSlantSlider, &Slider::changed, this, [this] { slantMoved(); });
    connect(c.repeatXSlider, &Slider::changed, this, [this] { repetitionMoved(); });
    connect(c.repeatYSlider, &Slider::changed, this, [this] { repetitionMoved(); });
    connect(c.rainbowBox, &QCheckBox::clicked, this, [this] { rainbowClicked(); });
    connect(c.preview, &PictureBox::clicked, this, [this] { previewClicked(); });
}

// The order matters: the working values come before the layout that reads them, the layout before
// the window is shown, and the design's defaults before the controls and preview that display
// them.
void ConsoleWindow::startUp() {
    Hourglass hourglass;
    WorkingValues& w = state_.working;
    w.showProgress = false;
    w.loadingDesign = false;
    w.progressOnResize = false;
    w.twipsPerPixelX = screenTwipsPerPixelX();
    w.twipsPerPixelY = screenTwipsPerPixelY();
    w.rainbowWindowOpen = false;
    w.pictureWindowOpen = false;
    w.textDialogOpen = false;
    w.borderDialogOpen = false;
    w.colorPickerOpen = false;
    // The tile minimum, orientation, one tile each way and the picture window's place.
    applyStartupValues(state_);

    // The console is not visible yet, so this pass works with the layout input's own default frame
    // sizes.
    placeControls();
    show();
    QCoreApplication::processEvents();
    // The window system's frame is known only once the console is shown.
    state_.working.consoleFrameHeight = static_cast<std::int16_t>(frameGeometry().height() - geometry().height());

    resetDesignDefaults(state_);
    refreshConsole();
    drawPreviewNow();

    // The flag is set before the picker is shown, and after refreshConsole, which can clear it.
    w.colorPickerOpen = true;
    windows_.showColorPicker();
    QCoreApplication::processEvents();
    // Showing the picker may move activation to it; the console takes activation and keyboard
    // back.
    activateWindow();
    setFocus();
    // Held false through all the steps above and turned on only now that the first layout and
    // drawing are done.
    w.progressOnResize = true;
    windows_.consoleStarted();
}

// Works out the plan in twips and turns it into pixels only when applying it. At 15 twips per
// pixel, a planned width of 6000 twips becomes 400 pixels.
void ConsoleWindow::placeControls() {
    const int tp = state_.working.twipsPerPixelX;
    const int tq = state_.working.twipsPerPixelY;
    ConsoleLayoutInput in;
    in.twipsPerPixelX = tp;
    in.twipsPerPixelY = tq;
    if (isVisible()) {
        in.frameHeight = frameGeometry().height() - geometry().height();
        in.frameWidth = frameGeometry().width() - geometry().width();
    }
    state_.working.consoleFrameHeight = static_cast<std::int16_t>(in.frameHeight);
    // With no screen the layout input keeps its default screen size.
    if (const QScreen* s = screen()) {
        in.screenWidth = s->geometry().width();
        in.screenHeight = s->geometry().height();
    }
    // Font metrics are in pixels and the plan is in twips: a 16-pixel line at 15 twips per pixel
    // is passed as 240.
    in.patternsTextHeight = QFontMetrics(font()).height() * tq;
    layout_ = layoutConsole(in);
    const ConsoleLayout& l = layout_;

    setFixedSize(twipsToPixels(l.innerWidth, tp), twipsToPixels(l.innerHeight, tq));
    move(twipsToPixels(l.left, tp), twipsToPixels(l.top, tq));

    toolbar_->layOut(twipsToPixels(l.toolbar, tp, tq), l.buttonLefts);
    controls_->repetitionLabel->setText(QString::fromStdString(repetitionReadout(state_.design.repeatX, state_.design.repeatY)));
    controls_->place(l, {tp, tq});
    // Must follow the new layout_: the drawer redraws its arrows and takes the plan's left edge as
    // its shut position.
    drawer_->laidOut();
}

// The decisions are all made in planConsoleRefresh; this method only applies them, so the design
// must be up to date before the call.
void ConsoleWindow::refreshConsole(bool fromRainbowBox) {
    const ConsoleRefresh view = planConsoleRefresh(state_.design, fromRainbowBox);
    controls_->repeatXSlider->setPosition(view.horRepPosition);
    controls_->repeatYSlider->setPosition(view.verRepPosition);
    controls_->repetitionLabel->setText(QString::fromStdString(view.repetitionText));
    selectPatternOption(view.selectedPattern);

    controls_->upperSlantSlider->setEnabled(view.slantEnabled);
    controls_->lowerSlantSlider->setEnabled(view.slantEnabled);
    controls_->upperSlantSlider->setPosition(view.upperPosition);
    controls_->lowerSlantSlider->setPosition(view.lowerPosition);
    controls_->midPositionSlider->setEnabled(view.humpEnabled);
    controls_->midPositionSlider->setPosition(view.humpPosition);

    // A box already clear is left alone, so the rainbow window is not asked to close again. An
    // action that is neither Check nor Clear leaves the box as it is.
    if (view.rainbowBox == RainbowBoxAction::Check) {
        controls_->rainbowBox->setChecked(true);
    } else if (view.rainbowBox == RainbowBoxAction::Clear && controls_->rainbowBox->isChecked()) {
        // As the box's own click would: rainbow colours off close their options.
        controls_->rainbowBox->setChecked(false);
        windows_.closeRainbowWindow();
    }

    setBoldColorLabel(view.boldLabel);
    if (view.picker == PickerAction::PointAt) {
        windows_.pointPickerAt(TargetPatternColor, view.pickerColor);
    } else {
        // The flag goes down along with the picker, since restoring a minimised console brings
        // back the windows whose flags are set.
        state_.working.colorPickerOpen = false;
        windows_.hideColorPicker();
    }
    if (view.repaintSwatches) {
        for (int k = 0; k < 3; ++k) paintColorBox(k);
    }
}

// An index outside 0..2 is ignored, which keeps both array lookups below in range.
void ConsoleWindow::paintColorBox(int index) {
    if (index < 0 || index > 2) return;
    PictureBox* box = controls_->colorBoxes[static_cast<std::size_t>(index)];
    const RgbColor color = state_.design.colors[static_cast<std::size_t>(index)];
    box->setBackColor(color);
    // A new name tells the screen reader of the new colour.
    box->setAccessibleName(QString::fromStdString(colorBoxName(index, color)));
}

void ConsoleWindow::setBoldColorLabel(int index) {
    for (int k = 0; k < 3; ++k) {
        QLabel* label = controls_->colorLabels[static_cast<std::size_t>(k)];
        // Changing a copy of the label's own font keeps its family and size; only the weight
        // differs.
        QFont f = label->font();
        f.setBold(k == index);
        label->setFont(f);
    }
}

void ConsoleWindow::selectPatternOption(int index) {
    for (int i = 0; i < patternKindCount; ++i) controls_->patternOptions[static_cast<std::size_t>(i)]->setChecked(i == index);
}

// Stores the pattern before refreshing, because the plan is made from the design. The preview is
// not redrawn here; a click on it does that.
void ConsoleWindow::patternClicked(int index) {
    state_.design.pattern = static_cast<std::int16_t>(index);
    selectPatternOption(index);
    refreshConsole();
}

// One slant value comes from both sliders together, so either one moving reads both positions.
void ConsoleWindow::slantMoved() {
    state_.design.slant = static_cast<std::int16_t>(slantFromSliders(controls_->upperSlantSlider->position(), controls_->lowerSlantSlider->position()));
}

void ConsoleWindow::repetitionMoved() {
    state_.design.repeatX = static_cast<std::int16_t>(controls_->repeatXSlider->position());
    // Unlike the horizontal slider, the vertical one needs its position converted before it is a
    // repetition count.
    state_.design.repeatY = static_cast<std::int16_t>(repeatYFromSlider(controls_->repeatYSlider->position()));
    controls_->repetitionLabel->setText(QString::fromStdString(repetitionReadout(state_.design.repeatX, state_.design.repeatY)));
}

// The new mode is encoded from the tick plus the remembered palette and inverse choices, so
// ticking the box again brings those choices back.
void ConsoleWindow::rainbowClicked() {
    const bool ticked = controls_->rainbowBox->isChecked();
    state_.design.rainbowMode =
        encodeRainbowMode(ticked, {state_.working.rainbowPalette, state_.working.rainbowInverse});
    refreshConsole(true);
    if (!ticked) windows_.closeRainbowWindow();
}

// A mode of 0 means rainbow colours are off, and then a right press opens nothing.
void ConsoleWindow::rainbowPressed(Qt::MouseButtons buttons) {
    if (state_.design.rainbowMode != 0 && (buttons & Qt::RightButton)) windows_.openRainbowWindow();
}

void ConsoleWindow::previewClicked() {
    // Lives until the function returns, so it covers the tiled picture as well as the preview.
    Hourglass hourglass;
    drawPreviewNow();
    // With Background the picture window's background follows too.
    if (state_.design.pattern == static_cast<std::int16_t>(PatternKind::Background)) windows_.buildTiledPicture();
}

void ConsoleWindow::drawPreviewNow() {
    DrawContext ctx{controls_->preview->surface(), state_.design, state_.working};
    drawPreview(ctx);
    // The spoken name follows the pattern just drawn, so it is renewed with every drawing.
    controls_->preview->setAccessibleName(QString::fromStdString(previewName(state_.design.pattern)));
    controls_->preview->update();
}

bool ConsoleWindow::rainbowBoxTicked() const { return controls_->rainbowBox->isChecked(); }

// The client area's place on the screen stands in for the console's edge plus
// its frame: the window system may report the frame only after start-up.
QPoint ConsoleWindow::rainbowWindowPlace() const {
    // geometry() leaves out the window frame, so the layout's offsets can be added directly once
    // in pixels. With the client area at x = 100 and a colour frame 300 twips in, at 15 twips per
    // pixel, the result is x = 120.
    const QRect client = geometry();
    const int tp = state_.working.twipsPerPixelX;
    const int tq = state_.working.twipsPerPixelY;
    return {client.x() + twipsToPixels(layout_.frameColors.left, tp),
            client.y() + twipsToPixels(layout_.rainbowBox.bottom(), tq)};
}

ConsoleGeometry ConsoleWindow::consoleGeometry() const {
    // Read afresh: a window manager may report the console's frame only
    // after start-up, when the measured consoleFrameHeight is still 0.
    return screenGeometryOf(*this, TwipScale::of(state_.working));
}

void ConsoleWindow::runToolbarCommand(int index) { commands_->run(index); }

void ConsoleWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        if (windowState() & Qt::WindowMinimized) {
            // Remembered so that consoleRestored answers only an earlier minimising, not other
            // changes of window state.
            wasMinimised_ = true;
            windows_.consoleMinimised();
        } else if (wasMinimised_) {
            wasMinimised_ = false;
            windows_.consoleRestored();
        }
    } else if (event->type() == QEvent::ActivationChange) {
        // Activation moving to another program leaves the flag as it was.
        if (isActiveWindow()) {
            consoleActive_ = true;
        } else if (QApplication::activeWindow() != nullptr) {
            // Another window of this program is active. When activation goes to another program,
            // activeWindow() is null and this branch is skipped.
            consoleActive_ = false;
        }
    }
    QWidget::changeEvent(event);
}

void ConsoleWindow::closeEvent(QCloseEvent* event) {
    // The other windows are told first, while the program is still running. The test on
    // endProgram_ matters because calling an empty std::function throws.
    windows_.consoleClosing();
    event->accept();
    if (endProgram_) endProgram_();
}

bool ConsoleWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == controls_->rainbowBox && event->type() == QEvent::KeyPress) {
        // The menu key, or Shift+F10, is the keyboard's right click.
        const auto* key = static_cast<QKeyEvent*>(event);
        // The modifiers must be exactly Shift: Ctrl+Shift+F10 goes on to the box as an ordinary
        // key.
        if (key->key() == Qt::Key_Menu || (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier)) {
            rainbowPressed(Qt::RightButton);
            // The flag is checked because rainbowPressed opens nothing while rainbow colours are
            // off. The key is consumed either way.
            if (state_.working.rainbowWindowOpen) giveKeyboardTo(QStringLiteral("frmRainbow"));
            return true;
        }
    }
    if (watched == controls_->rainbowBox && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // buttons() holds every button now down, so a left press made while the right button is
        // held is taken here too.
        if (mouse->buttons() & Qt::RightButton) {
            rainbowPressed(mouse->buttons());
            return true;  // a right press never toggles the box
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace lumivane
