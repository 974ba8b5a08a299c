#include "console/ui/ConsoleWindow.h"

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

#include "console/ConsoleRefresh.h"
#include "console/PatternControls.h"
#include "console/ToolbarCommands.h"
#include "console/WindowRestore.h"
#include "help/HelpFile.h"
#include "console/ui/PatternDrawer.h"
#include "console/ui/ConsoleToolbar.h"
#include "model/Defaults.h"
#include "model/PatternKind.h"
#include "model/RainbowMode.h"
#include "background/BackgroundKeys.h"
#include "export/ExportKeys.h"
#include "platform/widgets/DesignDrop.h"
#include "platform/widgets/Fonts.h"
#include "platform/widgets/GroupFrame.h"
#include "platform/widgets/KeyShortcut.h"
#include "platform/QtColor.h"
#include "platform/widgets/Hourglass.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TwipsPerPixel.h"
#include "render/Renderers.h"

namespace lumivane {
namespace {

QString indexedName(const char* name, int index) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index); }

void configure(Slider& slider, const SliderRange& range) {
    slider.setRange(range.minimum, range.maximum);
    slider.setSingleStep(range.smallStep);
    slider.setPageStep(range.largeStep);
    slider.setTickInterval(range.tickSpacing);
    // Below a level slider, right of an upright one.
    slider.setTickPosition(QSlider::TicksBelow);
    slider.setPosition(range.initial);
}

}  // namespace

ConsoleWindow::ConsoleWindow(AppState& state, SecondaryWindows& windows)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      state_(state), windows_(windows),
      endProgram_([] { QCoreApplication::quit(); }), pointer_([] { return QCursor::pos(); }) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Lumivane - Console"));
    setFont(arial(9));
    createControls();
    new DesignDrop(*this, [this](const std::string& path) { windows_.openDesignFile(path); });
    // F1 anywhere on the console opens the help file's contents.
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, [this] { windows_.showHelp(toolbarHelp()); });
    for (const CommandKey& key : kCommandKeys) {
        const int index = static_cast<int>(key.command);
        connect(keyShortcut(key.keys, this), &QShortcut::activated, this, [this, index] { runToolbarCommand(index); });
    }
    // Export Picture has no button: its key alone reaches it.
    connect(keyShortcut(kExportPictureKeys, this), &QShortcut::activated, this, [this] {
        toolbar_->takeToolTipAway();
        windows_.exportPicture();
    });
    // Nor has Set as Desktop Background.
    connect(keyShortcut(kSetBackgroundKeys, this), &QShortcut::activated, this, [this] {
        toolbar_->takeToolTipAway();
        windows_.setDesktopBackground();
    });
}

void ConsoleWindow::createControls() {
    toolbar_ = new ConsoleToolbar(*this, *this, [this] { return pointer_(); });
    connect(toolbar_, &ConsoleToolbar::clicked, this, &ConsoleWindow::runToolbarCommand);

    const auto frame = [this](const char* name, const char* caption) {
        return makeGroupFrame(QString::fromLatin1(caption), this, QString::fromLatin1(name));
    };
    midFrame_ = frame("Frame6", "Mid Color Position");
    repetitionFrame_ = frame("Frame5", "Repetition");
    slantFrame_ = frame("Frame3", "Slant");
    patternsFrame_ = frame("Frame4", "Patterns");
    colorsFrame_ = frame("Frame1", "Click a Box to Change Color");

    const auto slider = [this](const char* name, Qt::Orientation orientation, QWidget* parent, const SliderRange& range) {
        auto* s = new Slider(orientation, parent);
        s->setObjectName(QString::fromLatin1(name));
        configure(*s, range);
        return s;
    };
    midPositionSlider_ = slider("sliHump", Qt::Horizontal, midFrame_, kHumpRange);
    repeatXSlider_ = slider("sliHorRep", Qt::Horizontal, repetitionFrame_, kHorRepRange);
    repeatYSlider_ = slider("sliVerRep", Qt::Vertical, repetitionFrame_, kVerRepRange);
    // Upright with its minimum at the top; the up key moves the thumb up.
    repeatYSlider_->setInvertedAppearance(true);
    repeatYSlider_->setInvertedControls(true);
    upperSlantSlider_ = slider("sliUpper", Qt::Horizontal, slantFrame_, kSlantRange);
    lowerSlantSlider_ = slider("sliLower", Qt::Horizontal, slantFrame_, kSlantRange);

    repetitionLabel_ = new QLabel(QStringLiteral("1 - 1"), repetitionFrame_);
    repetitionLabel_->setObjectName(QStringLiteral("lblRepeat"));
    repetitionLabel_->setFont(arial(8.25));
    repetitionLabel_->setAlignment(Qt::AlignCenter);

    rainbowBox_ = new QCheckBox(QStringLiteral("Use Rainbow Colors"), this);
    rainbowBox_->setObjectName(QStringLiteral("chkRainbow"));
    rainbowBox_->setFont(arial(8.25));
    rainbowBox_->installEventFilter(this);

    preview_ = new PictureBox(slantFrame_, PictureBox::kSunkenBorder, kBlack);
    preview_->setObjectName(QStringLiteral("picPreview"));
    // The preview and the colour boxes are drawn at the screen's own pixels.
    preview_->setDevicePixels(true);
    connect(preview_, &PictureBox::pixelRatioChanged, this, [this] { drawPreviewNow(); });

    drawerWell_ = new PictureBox(this);
    drawerWell_->setObjectName(QStringLiteral("picPatternBack"));
    drawerSlide_ = new PictureBox(this, 0, rgbOf(palette().color(QPalette::Window)));
    drawerSlide_->setObjectName(QStringLiteral("picPatternFore"));
    drawerSlide_->setFont(arial(7.5));
    for (int i = 0; i < patternKindCount; ++i) {
        QWidget* container = isOnDrawer(i) ? drawerSlide_ : drawerWell_;
        auto* option = new QRadioButton(QString::fromUtf8(patternCaption(i).data(), static_cast<qsizetype>(patternCaption(i).size())), container);
        option->setObjectName(indexedName("optPattern", i));
        option->setFont(arial(8.25));
        // The twelve sit in two containers; the click keeps one selected across both.
        option->setAutoExclusive(false);
        connect(option, &QRadioButton::clicked, this, [this, i] { patternClicked(i); });
        patternOptions_[static_cast<std::size_t>(i)] = option;
    }
    shutArrow_ = new PictureBox(drawerSlide_, 0);
    shutArrow_->setObjectName(QStringLiteral("imgShut"));
    openArrow_ = new PictureBox(drawerSlide_, 0);
    openArrow_->setObjectName(QStringLiteral("imgOpen"));
    drawer_ = new PatternDrawer(*this, state_.working, layout_,
                                {drawerWell_, drawerSlide_, shutArrow_, openArrow_, patternOptions_},
                                [this] { return pointer_(); }, [this] { return consoleGeometry(); });

    const char* captions[3] = {"Left/ Center", "Mid", "Right/ Brim"};
    for (int k = 0; k < 3; ++k) {
        auto* box = new PictureBox(colorsFrame_);
        box->setObjectName(indexedName("picColor", k));
        box->setDevicePixels(true);
        connect(box, &PictureBox::clicked, this, [this, k] { windows_.consoleColorBoxClicked(k); });
        colorBoxes_[static_cast<std::size_t>(k)] = box;
        auto* label = new QLabel(QString::fromLatin1(captions[k]), colorsFrame_);
        label->setObjectName(QStringLiteral("Label%1").arg(k + 1));
        // Set outright: a style sheet above stops fonts passing down from the frame.
        label->setFont(arial(8.25));
        label->setAlignment((k == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
        colorLabel_[static_cast<std::size_t>(k)] = label;
    }

    connect(midPositionSlider_, &Slider::changed, this, [this] { state_.design.midPosition = static_cast<std::int16_t>(midPositionSlider_->position()); });
    connect(upperSlantSlider_, &Slider::changed, this, [this] { slantMoved(); });
    connect(lowerSlantSlider_, &Slider::changed, this, [this] { slantMoved(); });
    connect(repeatXSlider_, &Slider::changed, this, [this] { repetitionMoved(); });
    connect(repeatYSlider_, &Slider::changed, this, [this] { repetitionMoved(); });
    connect(rainbowBox_, &QCheckBox::clicked, this, [this] { rainbowClicked(); });
    connect(preview_, &PictureBox::clicked, this, [this] { previewClicked(); });
}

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

    placeControls();
    show();
    QCoreApplication::processEvents();
    // The window system's frame is known only once the console is shown.
    state_.working.consoleFrameHeight = static_cast<std::int16_t>(frameGeometry().height() - geometry().height());

    resetDesignDefaults(state_);
    refreshConsole();
    drawPreviewNow();

    w.colorPickerOpen = true;
    windows_.showColorPicker();
    QCoreApplication::processEvents();
    activateWindow();
    setFocus();
    w.progressOnResize = true;
    windows_.consoleStarted();
}

QRect ConsoleWindow::toPixels(const TwipRect& rect) const {
    return twipsToPixels(rect, state_.working.twipsPerPixelX, state_.working.twipsPerPixelY);
}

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
    if (const QScreen* s = screen()) {
        in.screenWidth = s->geometry().width();
        in.screenHeight = s->geometry().height();
    }
    in.patternsTextHeight = QFontMetrics(font()).height() * tq;
    layout_ = layoutConsole(in);
    const ConsoleLayout& l = layout_;

    setFixedSize(twipsToPixels(l.innerWidth, tp), twipsToPixels(l.innerHeight, tq));
    move(twipsToPixels(l.left, tp), twipsToPixels(l.top, tq));

    toolbar_->layOut(toPixels(l.toolbar), l.buttonLefts);

    midFrame_->setGeometry(toPixels(l.frameMid));
    repetitionFrame_->setGeometry(toPixels(l.frameRepetition));
    slantFrame_->setGeometry(toPixels(l.frameSlant));
    patternsFrame_->setGeometry(toPixels(l.framePatterns));
    colorsFrame_->setGeometry(toPixels(l.frameColors));

    midPositionSlider_->setGeometry(toPixels(l.midPositionSlider));
    repeatXSlider_->setGeometry(toPixels(l.repeatXSlider));
    repeatYSlider_->setGeometry(toPixels(l.repeatYSlider));
    upperSlantSlider_->setGeometry(toPixels(l.upperSlantSlider));
    lowerSlantSlider_->setGeometry(toPixels(l.lowerSlantSlider));
    preview_->place(toPixels(l.preview));

    repetitionLabel_->setText(QString::fromStdString(repetitionReadout(state_.design.repeatX, state_.design.repeatY)));
    // Centred on its designed place, wide enough for any read-out.
    const QRect designed = toPixels(l.repetitionLabel);
    const int textWidth = std::max(designed.width(), repetitionLabel_->fontMetrics().horizontalAdvance(QStringLiteral(" 10 \u00D7 6 ")));
    repetitionLabel_->setGeometry(designed.center().x() - textWidth / 2, designed.top(), textWidth, designed.height());

    rainbowBox_->setGeometry(toPixels(l.rainbowBox));

    drawerWell_->place(toPixels(l.patternBack));
    drawerSlide_->place(toPixels(l.patternFore));
    drawerSlide_->raise();
    // The options behind the drawer wear the colours of an inactive title bar.
    const QColor inactiveTitle = palette().color(QPalette::Mid);
    const QColor inactiveTitleText = palette().color(QPalette::BrightText);
    drawerWell_->setBackColor(rgbOf(inactiveTitle));
    for (int i = 0; i < patternKindCount; ++i) {
        QRadioButton* option = patternOptions_[static_cast<std::size_t>(i)];
        QRect place = toPixels(patternOptionRect(i));
        if (!isOnDrawer(i)) {
            place.translate(drawerWell_->borderWidth(), drawerWell_->borderWidth());
            QPalette p = option->palette();
            p.setColor(QPalette::Window, inactiveTitle);
            p.setColor(QPalette::WindowText, inactiveTitleText);
            option->setPalette(p);
        }
        option->setGeometry(place);
    }
    shutArrow_->place(toPixels(l.shutArrow));
    openArrow_->place(toPixels(l.openArrow));
    drawer_->laidOut();

    for (std::size_t k = 0; k < 3; ++k) {
        colorBoxes_[k]->place(toPixels(l.colorBoxes[k]));
        colorLabel_[k]->setGeometry(toPixels(l.colorLabels[k]));
    }
}

void ConsoleWindow::refreshConsole(bool fromRainbowBox) {
    const ConsoleRefresh view = planConsoleRefresh(state_.design, fromRainbowBox);
    repeatXSlider_->setPosition(view.horRepPosition);
    repeatYSlider_->setPosition(view.verRepPosition);
    repetitionLabel_->setText(QString::fromStdString(view.repetitionText));
    selectPatternOption(view.selectedPattern);

    upperSlantSlider_->setEnabled(view.slantEnabled);
    lowerSlantSlider_->setEnabled(view.slantEnabled);
    upperSlantSlider_->setPosition(view.upperPosition);
    lowerSlantSlider_->setPosition(view.lowerPosition);
    midPositionSlider_->setEnabled(view.humpEnabled);
    midPositionSlider_->setPosition(view.humpPosition);

    if (view.rainbowBox == RainbowBoxAction::Check) {
        rainbowBox_->setChecked(true);
    } else if (view.rainbowBox == RainbowBoxAction::Clear && rainbowBox_->isChecked()) {
        // As the box's own click would: rainbow colours off close their options.
        rainbowBox_->setChecked(false);
        windows_.closeRainbowWindow();
    }

    setBoldColorLabel(view.boldLabel);
    if (view.picker == PickerAction::PointAt) {
        windows_.pointPickerAt(TargetPatternColor, view.pickerColor);
    } else {
        state_.working.colorPickerOpen = false;
        windows_.hideColorPicker();
    }
    if (view.repaintSwatches) {
        for (int k = 0; k < 3; ++k) paintColorBox(k);
    }
}

void ConsoleWindow::paintColorBox(int index) {
    if (index < 0 || index > 2) return;
    colorBoxes_[static_cast<std::size_t>(index)]->setBackColor(state_.design.colors[static_cast<std::size_t>(index)]);
}

void ConsoleWindow::setBoldColorLabel(int index) {
    for (int k = 0; k < 3; ++k) {
        QLabel* label = colorLabel_[static_cast<std::size_t>(k)];
        QFont f = label->font();
        f.setBold(k == index);
        label->setFont(f);
    }
}

void ConsoleWindow::selectPatternOption(int index) {
    for (int i = 0; i < patternKindCount; ++i) patternOptions_[static_cast<std::size_t>(i)]->setChecked(i == index);
}

void ConsoleWindow::patternClicked(int index) {
    state_.design.pattern = static_cast<std::int16_t>(index);
    selectPatternOption(index);
    refreshConsole();
}

void ConsoleWindow::slantMoved() {
    state_.design.slant = static_cast<std::int16_t>(slantFromSliders(upperSlantSlider_->position(), lowerSlantSlider_->position()));
}

void ConsoleWindow::repetitionMoved() {
    state_.design.repeatX = static_cast<std::int16_t>(repeatXSlider_->position());
    state_.design.repeatY = static_cast<std::int16_t>(repeatYFromSlider(repeatYSlider_->position()));
    repetitionLabel_->setText(QString::fromStdString(repetitionReadout(state_.design.repeatX, state_.design.repeatY)));
}

void ConsoleWindow::rainbowClicked() {
    const bool ticked = rainbowBox_->isChecked();
    state_.design.rainbowMode =
        encodeRainbowMode(ticked, {state_.working.rainbowPalette, state_.working.rainbowInverse});
    refreshConsole(true);
    if (!ticked) windows_.closeRainbowWindow();
}

void ConsoleWindow::rainbowPressed(Qt::MouseButtons buttons) {
    if (state_.design.rainbowMode != 0 && (buttons & Qt::RightButton)) windows_.openRainbowWindow();
}

void ConsoleWindow::previewClicked() {
    Hourglass hourglass;
    drawPreviewNow();
    // With Background the picture window's background follows too.
    if (state_.design.pattern == static_cast<std::int16_t>(PatternKind::Background)) windows_.buildTiledPicture();
}

void ConsoleWindow::drawPreviewNow() {
    DrawContext ctx{preview_->surface(), state_.design, state_.working};
    drawPreview(ctx);
    preview_->update();
}

bool ConsoleWindow::rainbowBoxTicked() const { return rainbowBox_->isChecked(); }

// The client area's place on the screen stands in for the console's edge plus
// its frame: the window system may report the frame only after start-up.
QPoint ConsoleWindow::rainbowWindowPlace() const {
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

void ConsoleWindow::runToolbarCommand(int index) {
    toolbar_->takeToolTipAway();
    const CommandPlan plan = planToolbarCommand(index);
    if (plan.closeRainbowWindow) windows_.closeRainbowWindow();
    switch (plan.action) {
        case CommandAction::EndProgram:
            // At once: nothing is asked and nothing saved.
            if (endProgram_) endProgram_();
            break;
        case CommandAction::RotatePattern:
            rotatePattern(state_.design);
            drawPreviewNow();
            break;
        case CommandAction::OpenFile: windows_.openFile(); break;
        case CommandAction::SaveFileAs: windows_.saveFileAs(); break;
        case CommandAction::CopyToClipboard: copyToClipboard(windows_.designFileWindows()); break;
        case CommandAction::ShowOnMainScreen: showOnMainScreen(state_, windows_.designFileWindows()); break;
        case CommandAction::OpenBorderDialog: windows_.openBorderDialog(); break;
        case CommandAction::ShowAboutModal: windows_.showAboutBox(); break;
        case CommandAction::OpenHelpContents: windows_.showHelp(toolbarHelp()); break;
        case CommandAction::OpenTextDialog: windows_.openTextDialog(); break;
        case CommandAction::None: break;
    }
}

void ConsoleWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        if (windowState() & Qt::WindowMinimized) {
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
            consoleActive_ = false;
        }
    }
    QWidget::changeEvent(event);
}

void ConsoleWindow::closeEvent(QCloseEvent* event) {
    windows_.consoleClosing();
    event->accept();
    if (endProgram_) endProgram_();
}

bool ConsoleWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == rainbowBox_ && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->buttons() & Qt::RightButton) {
            rainbowPressed(mouse->buttons());
            return true;  // a right press never toggles the box
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace lumivane
