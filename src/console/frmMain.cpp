/*
 * Runs the console window: it builds the controls, lays them out from measures in twips and ties
 * them to the shared design and working values. A control's signal writes to the design, and where
 * other controls depend on the change, RefreshConsole sets them from the design. Moving a slider
 * does not redraw the preview; a click on the preview does, as do Rotate and start-up. startUp has
 * to follow construction, because the layout, the defaults and the first drawing happen there. The
 * open flags in the working values survive a minimise and tell restored which windows to bring
 * back.
 */
#include "console/frmMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>

#include "about/frmInfo.h"
#include "color/frmColor.h"
#include "console/ConsoleRefresh.h"
#include "console/HelpFile.h"
#include "console/PatternControls.h"
#include "console/ToolbarCommands.h"
#include "console/WindowRestore.h"
#include "console/frmHelp.h"
#include "console/widgets/PatternDrawer.h"
#include "console/widgets/ConsoleToolbar.h"
#include "console/frmRainbow.h"
#include "model/Defaults.h"
#include "model/PatternKind.h"
#include "model/RainbowMode.h"
#include "platform/QtColor.h"
#include "platform/widgets/Hourglass.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TwipsPerPixel.h"
#include "render/Renderers.h"

namespace lumivane {
namespace {

constexpr RgbColor kBlack{0, 0, 0};

QFont arial(double points) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    return font;
}

// Gives names such as "optPattern(3)", so controls of one group can be told apart by index.
QString indexedName(const char* name, int index) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index); }

RgbColor rgbOf(const QColor& c) { return {c.red(), c.green(), c.blue()}; }

// Called while the sliders are built, before createControls connects their signals, so the initial
// positions are not written to the design. The range comes before the position, so that the
// initial value is measured against its own limits.
void configure(Slider& slider, const SliderRange& range) {
    slider.setRange(range.minimum, range.maximum);
    slider.setSingleStep(range.smallStep);
    slider.setPageStep(range.largeStep);
    slider.setTickInterval(range.tickSpacing);
    slider.setPosition(range.initial);
}

}  // namespace

// The picker and the rainbow window are used from click handlers, on minimising and on closing, so
// both have to exist as long as the console is in use. Ending the program and reading the pointer
// go through stored functions instead of direct calls.
frmMain::frmMain(AppState& state, const PaletteTable& palette, frmColor& picker, frmRainbow& rainbow)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      state_(state), palette_(palette), picker_(picker), rainbow_(rainbow),
      endProgram_([] { QCoreApplication::quit(); }), pointer_([] { return QCursor::pos(); }) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Lumivane - Console"));
    setFont(arial(9));
    createControls();
    // F1 anywhere on the console opens the help file's contents.
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, [this] { showHelpContents(); });
    picker_.attachConsole(*this);
    // The callback reads the check box through this console, so it may be called only while the
    // console exists.
    rainbow_.setRainbowBoxTicked([this] { return chkRainbow_->isChecked(); });
}

// Creates each container before the controls inside it and connects the sliders and the rainbow
// box last. No control gets its final place here; LayoutConsole sets the places.
void frmMain::createControls() {
    toolbar_ = new ConsoleToolbar(*this, *this, [this] { return pointer_(); });
    connect(toolbar_, &ConsoleToolbar::clicked, this, &frmMain::imgButton_Click);

    const auto frame = [this](const char* name, const char* caption) {
        auto* box = new QGroupBox(QString::fromLatin1(caption), this);
        box->setObjectName(QString::fromLatin1(name));
        box->setFont(arial(8.25));
        // Captions sit on the frame's top line, so the frame's whole height
        // holds controls. Set on each frame, not on the console: a console's
        // style sheet would restyle every dialog it owns, the About box too.
        box->setStyleSheet(QStringLiteral(
            "QGroupBox { border: 1px solid palette(mid); margin-top: 0.5em; }"
            "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }"));
        return box;
    };
    frameMid_ = frame("Frame6", "Mid Color Position");
    frameRepetition_ = frame("Frame5", "Repetition");
    frameSlant_ = frame("Frame3", "Slant");
    framePatterns_ = frame("Frame4", "Patterns");
    frameColors_ = frame("Frame1", "Click a Box to Change Color");

    const auto slider = [this](const char* name, Qt::Orientation orientation, QWidget* parent, const SliderRange& range) {
        auto* s = new Slider(orientation, parent);
        s->setObjectName(QString::fromLatin1(name));
        configure(*s, range);
        return s;
    };
    sliHump_ = slider("sliHump", Qt::Horizontal, frameMid_, kHumpRange);
    sliHorRep_ = slider("sliHorRep", Qt::Horizontal, frameRepetition_, kHorRepRange);
    sliVerRep_ = slider("sliVerRep", Qt::Vertical, frameRepetition_, kVerRepRange);
    // Upright with its minimum at the top; the up key moves the thumb up.
    sliVerRep_->setInvertedAppearance(true);
    sliVerRep_->setInvertedControls(true);
    sliUpper_ = slider("sliUpper", Qt::Horizontal, frameSlant_, kSlantRange);
    sliLower_ = slider("sliLower", Qt::Horizontal, frameSlant_, kSlantRange);

    // A placeholder: LayoutConsole replaces the text with the design's real repetition.
    lblRepeat_ = new QLabel(QStringLiteral("1 - 1"), frameRepetition_);
    lblRepeat_->setObjectName(QStringLiteral("lblRepeat"));
    lblRepeat_->setFont(arial(8.25));
    lblRepeat_->setAlignment(Qt::AlignCenter);

    chkRainbow_ = new QCheckBox(QStringLiteral("Use Rainbow Colors"), this);
    chkRainbow_->setObjectName(QStringLiteral("chkRainbow"));
    chkRainbow_->setFont(arial(8.25));
    // The filter sees mouse presses before the box does, which is how a right press can open the
    // rainbow options without changing the tick.
    chkRainbow_->installEventFilter(this);

    picPreview_ = new PictureBox(frameSlant_, PictureBox::kSunkenBorder, kBlack);
    picPreview_->setObjectName(QStringLiteral("picPreview"));

    picPatternBack_ = new PictureBox(this);
    picPatternBack_->setObjectName(QStringLiteral("picPatternBack"));
    picPatternFore_ = new PictureBox(this, 0, rgbOf(palette().color(QPalette::Window)));
    picPatternFore_->setObjectName(QStringLiteral("picPatternFore"));
    picPatternFore_->setFont(arial(7.5));
    for (int i = 0; i < patternKindCount; ++i) {
        QWidget* container = isOnDrawer(i) ? picPatternFore_ : picPatternBack_;
        // The length is passed along with the data, so the caption need not end in a null
        // character.
        auto* option = new QRadioButton(QString::fromUtf8(patternCaption(i).data(), static_cast<qsizetype>(patternCaption(i).size())), container);
        option->setObjectName(indexedName("optPattern", i));
        option->setFont(arial(8.25));
        // The twelve sit in two containers; the click keeps one selected across both.
        option->setAutoExclusive(false);
        // clicked comes from the user and not from setChecked, so selectPatternOption can set the
        // buttons without running this handler again.
        connect(option, &QRadioButton::clicked, this, [this, i] { patternClicked(i); });
        optPattern_[static_cast<std::size_t>(i)] = option;
    }
    imgShut_ = new PictureBox(picPatternFore_, 0);
    imgShut_->setObjectName(QStringLiteral("imgShut"));
    imgOpen_ = new PictureBox(picPatternFore_, 0);
    imgOpen_->setObjectName(QStringLiteral("imgOpen"));
    drawer_ = new PatternDrawer(*this, state_.working, layout_,
                                {picPatternBack_, picPatternFore_, imgShut_, imgOpen_, optPattern_},
                                [this] { return pointer_(); });

    const char* captions[3] = {"Left/ Center", "Mid", "Right/ Brim"};
    for (int k = 0; k < 3; ++k) {
        auto* box = new PictureBox(frameColors_);
        box->setObjectName(indexedName("picColor", k));
        connect(box, &PictureBox::clicked, this, [this, k] { picker_.consoleColorBoxClicked(k); });
        picColor_[static_cast<std::size_t>(k)] = box;
        auto* label = new QLabel(QString::fromLatin1(captions[k]), frameColors_);
        label->setObjectName(QStringLiteral("Label%1").arg(k + 1));
        // Set outright: a style sheet above stops fonts passing down from the frame.
        label->setFont(arial(8.25));
        label->setAlignment((k == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
        colorLabel_[static_cast<std::size_t>(k)] = label;
    }

    connect(sliHump_, &Slider::changed, this, [this] { state_.design.midPosition = static_cast<std::int16_t>(sliHump_->position()); });
    connect(sliUpper_, &Slider::changed, this, [this] { slantMoved(); });
    connect(sliLower_, &Slider::changed, this, [this] { slantMoved(); });
    connect(sliHorRep_, &Slider::changed, this, [this] { repetitionMoved(); });
    connect(sliVerRep_, &Slider::changed, this, [this] { repetitionMoved(); });
    // clicked rather than toggled: when RefreshConsole sets or clears the box, rainbowClicked does
    // not run and the rainbow mode is not encoded anew.
    connect(chkRainbow_, &QCheckBox::clicked, this, [this] { rainbowClicked(); });
    connect(picPreview_, &PictureBox::clicked, this, [this] { previewClicked(); });
}

// Brings the console up in a fixed order: scale and flags, layout, first showing, design defaults,
// controls, preview and last the colour picker. Later steps use what earlier ones set, so the
// order matters.
void frmMain::startUp() {
    Hourglass hourglass;
    WorkingValues& w = state_.working;
    w.showProgress = false;
    w.loadingDesign = false;
    w.progressOnResize = false;
    helpFile_ = helpFilePath();
    // Needed before LayoutConsole, which converts its measures with these two values.
    w.TwipsPerPixelX = screenTwipsPerPixelX();
    w.TwipsPerPixelY = screenTwipsPerPixelY();
    w.rainbowWindowOpen = false;
    w.pictureWindowOpen = false;
    w.textDialogOpen = false;
    w.borderDialogOpen = false;
    w.colorPickerOpen = false;
    // The tile minimum, orientation, one tile each way and the picture window's place.
    applyStartupValues(state_);

    // Laid out while still hidden, so the console first appears with its controls in place.
    LayoutConsole();
    show();
    // Gives the window system a chance to add its frame before the frame's height is measured.
    QCoreApplication::processEvents();
    // The window system's frame is known only once the console is shown.
    state_.working.consoleFrameHeight = static_cast<std::int16_t>(frameGeometry().height() - geometry().height());

    w.showProgress = false;
    // Has to come before the refresh and the drawing, which both show what the design holds.
    resetDesignDefaults(state_);
    RefreshConsole(0);
    drawPreviewNow();

    // Set after RefreshConsole, which may clear this flag and hide the picker, depending on the
    // design.
    w.colorPickerOpen = true;
    picker_.showPicker();
    QCoreApplication::processEvents();
    // Showing the picker can take the activation away, so the console takes it back along with the
    // keyboard focus.
    activateWindow();
    setFocus();
    // Switched on last, so the flag stays off during all the layout and showing above.
    w.progressOnResize = true;
}

QRect frmMain::toPixels(const TwipRect& rect) const {
    return twipsToPixels(rect, state_.working.TwipsPerPixelX, state_.working.TwipsPerPixelY);
}

// Gathers the screen's and frame's measures, lets layoutConsole compute each place in twips, then
// converts the places to pixels and applies them. The twips per pixel have to be set beforehand.
void frmMain::LayoutConsole() {
    const int tp = state_.working.TwipsPerPixelX;
    const int tq = state_.working.TwipsPerPixelY;
    ConsoleLayoutInput in;
    in.twipsPerPixelX = tp;
    in.twipsPerPixelY = tq;
    // Before the first showing there is no frame to measure, so the input keeps its default frame
    // sizes.
    if (isVisible()) {
        in.frameHeight = frameGeometry().height() - geometry().height();
        in.frameWidth = frameGeometry().width() - geometry().width();
    }
    state_.working.consoleFrameHeight = static_cast<std::int16_t>(in.frameHeight);
    if (const QScreen* s = screen()) {
        in.screenWidth = s->geometry().width();
        in.screenHeight = s->geometry().height();
    }
    // The font's height comes in pixels while the layout works in twips: 15 pixels at 15 twips
    // each make 225.
    in.patternsTextHeight = QFontMetrics(font()).height() * tq;
    // Kept in a member because the toolbar's and the rainbow window's places are worked out from
    // it later.
    layout_ = layoutConsole(in);
    const ConsoleLayout& l = layout_;

    // The fixed size is that of the client area, while move sets the position of the frame around
    // it.
    setFixedSize(twipsToPixels(l.innerWidth, tp), twipsToPixels(l.innerHeight, tq));
    move(twipsToPixels(l.left, tp), twipsToPixels(l.top, tq));

    toolbar_->layOut(toPixels(l.toolbar), l.buttonLefts);

    frameMid_->setGeometry(toPixels(l.frameMid));
    frameRepetition_->setGeometry(toPixels(l.frameRepetition));
    frameSlant_->setGeometry(toPixels(l.frameSlant));
    framePatterns_->setGeometry(toPixels(l.framePatterns));
    frameColors_->setGeometry(toPixels(l.frameColors));

    sliHump_->setGeometry(toPixels(l.sliHump));
    sliHorRep_->setGeometry(toPixels(l.sliHorRep));
    sliVerRep_->setGeometry(toPixels(l.sliVerRep));
    sliUpper_->setGeometry(toPixels(l.sliUpper));
    sliLower_->setGeometry(toPixels(l.sliLower));
    picPreview_->place(toPixels(l.picPreview));

    lblRepeat_->setText(QString::fromStdString(repetitionReadout(state_.design.repeatX, state_.design.repeatY)));
    // Centred on its designed place, wide enough for any read-out.
    const QRect designed = toPixels(l.lblRepeat);
    // Measured with the widest read-out the sliders can give, ten across and six down, so the
    // label need not change size as they move. With the designed centre at 100 and a width of 60,
    // the label starts at 70.
    const int textWidth = std::max(designed.width(), lblRepeat_->fontMetrics().horizontalAdvance(QStringLiteral(" 10 \u00D7 6 ")));
    lblRepeat_->setGeometry(designed.center().x() - textWidth / 2, designed.top(), textWidth, designed.height());

    chkRainbow_->setGeometry(toPixels(l.chkRainbow));

    picPatternBack_->place(toPixels(l.patternBack));
    picPatternFore_->place(toPixels(l.patternFore));
    // Raised so that the drawer covers the options lying behind it.
    picPatternFore_->raise();
    // The options behind the drawer wear the colours of an inactive title bar.
    const QColor inactiveTitle = palette().color(QPalette::Mid);
    const QColor inactiveTitleText = palette().color(QPalette::BrightText);
    picPatternBack_->setBackColor(rgbOf(inactiveTitle));
    for (int i = 0; i < patternKindCount; ++i) {
        QRadioButton* option = optPattern_[static_cast<std::size_t>(i)];
        QRect place = toPixels(patternOptionRect(i));
        if (!isOnDrawer(i)) {
            // These places count from inside the box's border, so its width is added: with a
            // border of 2, an option at (10, 20) goes to (12, 22).
            place.translate(picPatternBack_->borderWidth(), picPatternBack_->borderWidth());
            QPalette p = option->palette();
            p.setColor(QPalette::Window, inactiveTitle);
            p.setColor(QPalette::WindowText, inactiveTitleText);
            option->setPalette(p);
        }
        option->setGeometry(place);
    }
    imgShut_->place(toPixels(l.imgShut));
    imgOpen_->place(toPixels(l.imgOpen));
    // Told only after the boxes, options and images it works with have their new places.
    drawer_->laidOut();

    for (std::size_t k = 0; k < 3; ++k) {
        picColor_[k]->place(toPixels(l.colorBoxes[k]));
        colorLabel_[k]->setGeometry(toPixels(l.colorLabels[k]));
    }
}

// Brings the controls into line with the design. The argument is 1 when the rainbow box itself was
// clicked and 0 otherwise, and the plan is made with that difference in mind.
void frmMain::RefreshConsole(int fromRainbowBox) {
    // The plan is complete before any control moves. Should a slider signal its change midway and
    // write to the design, the values still to be set stay as planned.
    const ConsoleRefresh view = planConsoleRefresh(state_.design, fromRainbowBox == 1);
    sliHorRep_->setPosition(view.horRepPosition);
    sliVerRep_->setPosition(view.verRepPosition);
    lblRepeat_->setText(QString::fromStdString(view.repetitionText));
    selectPatternOption(view.selectedPattern);

    sliUpper_->setEnabled(view.slantEnabled);
    sliLower_->setEnabled(view.slantEnabled);
    sliUpper_->setPosition(view.upperPosition);
    sliLower_->setPosition(view.lowerPosition);
    sliHump_->setEnabled(view.humpEnabled);
    sliHump_->setPosition(view.humpPosition);

    // Any action other than Check and Clear leaves the box alone, and Clear does nothing when the
    // box is already unticked.
    if (view.rainbowBox == RainbowBoxAction::Check) {
        chkRainbow_->setChecked(true);
    } else if (view.rainbowBox == RainbowBoxAction::Clear && chkRainbow_->isChecked()) {
        // As the box's own click would: rainbow colours off close their options.
        chkRainbow_->setChecked(false);
        // setChecked does not send clicked, so rainbowClicked will not close the window in this
        // case.
        closeRainbowWindow();
    }

    setBoldColorLabel(view.boldLabel);
    if (view.picker == PickerAction::PointAt) {
        picker_.PointPickerAt(TargetPatternColor, view.pickerColor);
    } else {
        // Clearing the flag as well keeps restored from bringing back a picker that the design has
        // no use for.
        state_.working.colorPickerOpen = false;
        picker_.hidePicker();
    }
    if (view.repaintSwatches) {
        for (int k = 0; k < 3; ++k) paintColorBox(k);
    }
}

void frmMain::paintColorBox(int index) {
    // An index outside the boxes is ignored, because it would reach past the end of both arrays.
    if (index < 0 || index > 2) return;
    picColor_[static_cast<std::size_t>(index)]->setBackColor(state_.design.colors[static_cast<std::size_t>(index)]);
}

// Makes one label bold and the others normal; an index outside 0..2 leaves none bold.
void frmMain::setBoldColorLabel(int index) {
    for (int k = 0; k < 3; ++k) {
        QLabel* label = colorLabel_[static_cast<std::size_t>(k)];
        // A copy of the label's own font, so only the weight changes and the size stays.
        QFont f = label->font();
        f.setBold(k == index);
        label->setFont(f);
    }
}

void frmMain::selectPatternOption(int index) {
    // Each button is set in turn because automatic exclusion is off; an index that matches none
    // clears them all.
    for (int i = 0; i < patternKindCount; ++i) optPattern_[static_cast<std::size_t>(i)]->setChecked(i == index);
}

void frmMain::patternClicked(int index) {
    state_.design.pattern = static_cast<std::int16_t>(index);
    // Without automatic exclusion, a click on the option already selected unticks it. This ticks
    // it again and clears the previous choice.
    selectPatternOption(index);
    // The pattern decides which sliders are enabled and what the picker shows, so the whole
    // console follows.
    RefreshConsole(0);
}

void frmMain::slantMoved() {
    // Upper 3 and lower 5 give a slant of -2. With both sliders running from 0 to 10, the slant
    // stays within -10..10.
    state_.design.slant = static_cast<std::int16_t>(slantFromSliders(sliUpper_->position(), sliLower_->position()));
}

// Serves both repetition sliders and writes both counts whichever one moved. Position 2 on the
// upright slider means 7 - 2 = 5 rows.
void frmMain::repetitionMoved() {
    state_.design.repeatX = static_cast<std::int16_t>(sliHorRep_->position());
    state_.design.repeatY = static_cast<std::int16_t>(repeatYFromSlider(sliVerRep_->position()));
    lblRepeat_->setText(QString::fromStdString(repetitionReadout(state_.design.repeatX, state_.design.repeatY)));
}

void frmMain::rainbowClicked() {
    const bool ticked = chkRainbow_->isChecked();
    // The palette and order come from the working values, so ticking the box again brings back the
    // choice made before.
    state_.design.rainbowMode =
        encodeRainbowMode(ticked, {state_.working.rainbowPalette, state_.working.rainbowInverse});
    // The mode has to be stored first, because the refresh reads it from the design.
    RefreshConsole(1);
    if (!ticked) closeRainbowWindow();
}

void frmMain::rainbowPressed(Qt::MouseButtons buttons) {
    // The options open only while the design uses rainbow colours; otherwise a right press has no
    // effect.
    if (state_.design.rainbowMode != 0 && (buttons & Qt::RightButton)) openRainbowWindow();
}

void frmMain::previewClicked() {
    Hourglass hourglass;
    drawPreviewNow();
    // With Background the picture window's background follows too; that
    // window arrives with the picture commands.
}

void frmMain::drawPreviewNow() {
    DrawContext ctx{picPreview_->surface(), state_.design, state_.working};
    // Draws into the preview box's surface; the update call then has the box repainted on the
    // screen.
    drawPreview(ctx);
    picPreview_->update();
}

// Just under the "Use Rainbow Colors" box, at the colour frame's left. The
// client area's place on the screen stands in for the console's edge plus
// its frame: the window system may report the frame only after start-up.
QPoint frmMain::rainbowWindowPlace() const {
    // geometry leaves out the frame, and for a top-level window it is in screen coordinates, so
    // places from the layout can be added to it directly.
    const QRect client = geometry();
    const int tp = state_.working.TwipsPerPixelX;
    const int tq = state_.working.TwipsPerPixelY;
    return {client.x() + twipsToPixels(layout_.frameColors.left, tp),
            client.y() + twipsToPixels(layout_.chkRainbow.bottom(), tq)};
}

void frmMain::openRainbowWindow() {
    // The flag records that the window belongs on the screen, which is what restored goes by after
    // a minimise.
    state_.working.rainbowWindowOpen = true;
    rainbow_.open(rainbowWindowPlace());
}

// For closing in earnest: the flag is cleared too. To put the window away for a while, as
// minimised does, only unload is called.
void frmMain::closeRainbowWindow() {
    state_.working.rainbowWindowOpen = false;
    rainbow_.unload();
}

// The other windows go; their flags remember which were open.
void frmMain::minimised() {
    picker_.unload();
    rainbow_.unload();
}

void frmMain::restored() {
    // The list's order decides which window is shown first, and so which tends to end up on top.
    for (const RestorableWindow window : windowsToRestore(state_.working)) {
        switch (window) {
            // The place is worked out again, since the console may not come back where it was.
            case RestorableWindow::Rainbow: rainbow_.open(rainbowWindowPlace()); break;
            case RestorableWindow::ColorPicker: picker_.showPicker(); break;
            default: break;  // the picture window and dialogs arrive with their commands
        }
    }
}

ToolbarPlace frmMain::toolbarPlace() const {
    const int tp = state_.working.TwipsPerPixelX;
    const int tq = state_.working.TwipsPerPixelY;
    const QRect outer = frameGeometry();
    // Read afresh: a window manager may report the console's frame only
    // after start-up, when the measured consoleFrameHeight is still 0.
    const int frameHeight = outer.height() - geometry().height();
    // The units differ: the position and the toolbar's height are in twips, the frame's height in
    // pixels.
    return {outer.x() * tp, outer.y() * tq, frameHeight, layout_.toolbar.height, tp, tq};
}

void frmMain::imgButton_Click(int index) {
    const CommandPlan plan = planToolbarCommand(index);
    if (plan.hideToolTip) toolbar_->takeToolTipAway();
    // Done before the action, so the About box and the help open after the rainbow options have
    // gone.
    if (plan.closeRainbowWindow) closeRainbowWindow();
    switch (plan.action) {
        case CommandAction::EndProgram:
            // At once: nothing is asked and nothing saved.
            if (endProgram_) endProgram_();
            break;
        case CommandAction::RotatePattern:
            rotatePattern(state_.design);
            // rotatePattern changes only the design, so the preview has to be drawn again to show
            // the turn.
            drawPreviewNow();
            break;
        case CommandAction::ShowAboutModal: {
            frmInfo box(state_.working, this);
            // exec returns only when the box is closed, so the box can live on the stack.
            box.exec();
            break;
        }
        case CommandAction::OpenHelpContents: showHelpContents(); break;
        case CommandAction::None: break;
    }
}

// The viewer stands in for the platform's help call; what it finds, or
// fails to find, it reports itself.
void frmMain::showHelpContents() {
    const HelpRequest contents = toolbarHelp();
    help_.showHelp(this, helpFile_, contents.command, contents.data);
}

// Follows minimising, restoring and activation, then passes each event on to QWidget.
void frmMain::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        if (windowState() & Qt::WindowMinimized) {
            wasMinimised_ = true;
            minimised();
        } else if (wasMinimised_) {
            wasMinimised_ = false;
            restored();
        }
    } else if (event->type() == QEvent::ActivationChange) {
        // Activation moving to another program leaves the flag as it was.
        if (isActiveWindow()) {
            consoleActive_ = true;
        } else if (QApplication::activeWindow() != nullptr) {
            consoleActive_ = false;
        }
    }
    QWidget::changeEvent(event);
}

void frmMain::closeEvent(QCloseEvent* event) {
    // The other windows are unloaded before the program is told to end, so none stays open without
    // its console.
    rainbow_.unload();
    picker_.unload();
    event->accept();
    if (endProgram_) endProgram_();
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == chkRainbow_ && event->type() == QEvent::MouseButtonPress) {
        // The cast holds only because the event's type has just been checked.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // buttons covers every button held down, so a left press while the right one is held is
        // taken as a right press as well.
        if (mouse->buttons() & Qt::RightButton) {
            rainbowPressed(mouse->buttons());
            return true;  // a right press never toggles the box
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace lumivane
