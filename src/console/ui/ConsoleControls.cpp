/*
 * Builds the console's controls with their names, fonts, ranges and spoken names, and later gives
 * them their places. The constructor sets no geometry, so place() has to run before the controls
 * stand where the layout wants them; it can run again for a new layout or scale, since it works
 * out each place afresh. The members are plain pointers to widgets that live under the console,
 * and both functions share them. No signal is connected here.
 */
#include "console/ui/ConsoleControls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <algorithm>

#include "console/ControlNames.h"
#include "console/PatternControls.h"
#include "model/Defaults.h"
#include "platform/QtColor.h"
#include "platform/widgets/AccessibleControl.h"
#include "platform/widgets/Fonts.h"
#include "platform/widgets/GroupFrame.h"
#include "platform/widgets/OptionButton.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TwipsPerPixel.h"

namespace lumivane {
namespace {

// For example, "picColor" and 2 give "picColor(2)".
QString indexedName(const char* name, int index) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index); }

Slider* makeSlider(const char* name, const char* spoken, Qt::Orientation orientation, QWidget* parent,
                   const SliderRange& range) {
    auto* slider = new Slider(orientation, parent);
    slider->setObjectName(QString::fromLatin1(name));
    // The frame's caption says what it moves; the screen reader hears it here.
    slider->setAccessibleName(QString::fromLatin1(spoken));
    // The range comes before the position set below: a Qt slider starts with the range 0 to 99 and
    // holds its value within the range it has at the time.
    slider->setRange(range.minimum, range.maximum);
    slider->setSingleStep(range.smallStep);
    slider->setPageStep(range.largeStep);
    slider->setTickInterval(range.tickSpacing);
    // Below a level slider, right of an upright one.
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setPosition(range.initial);
    return slider;
}

}  // namespace

// The frames are made first because the sliders, the read-out, the preview and the colour boxes
// take them as parents.
ConsoleControls::ConsoleControls(QWidget& console) : console_(console) {
    const auto frame = [&console](const char* name, const char* caption) {
        return makeGroupFrame(QString::fromLatin1(caption), &console, QString::fromLatin1(name));
    };
    midFrame = frame("Frame6", "Mid Color Position");
    repetitionFrame = frame("Frame5", "Repetition");
    slantFrame = frame("Frame3", "Slant");
    patternsFrame = frame("Frame4", "Patterns");
    colorsFrame = frame("Frame1", "Click a Box to Change Color");

    midPositionSlider = makeSlider("sliHump", "Mid Color Position", Qt::Horizontal, midFrame, kHumpRange);
    repeatXSlider = makeSlider("sliHorRep", "Repetition across", Qt::Horizontal, repetitionFrame, kHorRepRange);
    repeatYSlider = makeSlider("sliVerRep", "Repetition down", Qt::Vertical, repetitionFrame, kVerRepRange);
    // Upright with its minimum at the top; the up key moves the thumb up.
    repeatYSlider->setInvertedAppearance(true);
    // With the minimum at the top, the up key has to lower the value for the thumb to rise, so the
    // controls are inverted along with the appearance.
    repeatYSlider->setInvertedControls(true);
    upperSlantSlider = makeSlider("sliUpper", "Upper slant", Qt::Horizontal, slantFrame, kSlantRange);
    lowerSlantSlider = makeSlider("sliLower", "Lower slant", Qt::Horizontal, slantFrame, kSlantRange);

    repetitionLabel = new QLabel(QStringLiteral("1 - 1"), repetitionFrame);
    repetitionLabel->setObjectName(QStringLiteral("lblRepeat"));
    repetitionLabel->setFont(arial(8.25));
    repetitionLabel->setAlignment(Qt::AlignCenter);

    rainbowBox = new QCheckBox(QStringLiteral("Use Rainbow Colors"), &console);
    rainbowBox->setObjectName(QStringLiteral("chkRainbow"));
    rainbowBox->setFont(arial(8.25));

    preview = new PictureBox(slantFrame, PictureBox::kSunkenBorder, kBlack);
    preview->setObjectName(QStringLiteral("picPreview"));
    // The preview and the colour boxes are drawn at the screen's own pixels.
    preview->setDevicePixels(true);
    // A click draws it afresh; so do Space and Enter.
    preview->setKeyboardControl(true);
    makeAccessible(*preview, QAccessible::Graphic, QString::fromStdString(previewName(-1)), true);

    // The well and the slide are children of the console, not of patternsFrame, so their places
    // count from the console's corner. Being made after that frame, they lie above it, as Qt
    // stacks later siblings on top.
    drawerWell = new PictureBox(&console);
    drawerWell->setObjectName(QStringLiteral("picPatternBack"));
    // The slide takes the window colour once, here; the well gets its colour in place(), on each
    // call.
    drawerSlide = new PictureBox(&console, 0, rgbOf(console.palette().color(QPalette::Window)));
    drawerSlide->setObjectName(QStringLiteral("picPatternFore"));
    drawerSlide->setFont(arial(7.5));
    for (int i = 0; i < patternKindCount; ++i) {
        // The container depends on the kind, but the array below is indexed by the kind alone, so
        // callers need not know which of the two holds an option.
        QWidget* container = isOnDrawer(i) ? drawerSlide : drawerWell;
        const std::string_view caption = patternCaption(i);
        auto* option =
            new OptionButton(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())), container);
        option->setObjectName(indexedName("optPattern", i));
        option->setFont(arial(8.25));
        // The twelve sit in two containers; the console keeps one selected across both.
        patternOptions[static_cast<std::size_t>(i)] = option;
    }
    // Both arrows are children of the slide and so move with it.
    shutArrow = new PictureBox(drawerSlide, 0);
    shutArrow->setObjectName(QStringLiteral("imgShut"));
    openArrow = new PictureBox(drawerSlide, 0);
    openArrow->setObjectName(QStringLiteral("imgOpen"));
    shutArrow->setKeyboardControl(true);
    openArrow->setKeyboardControl(true);
    makeAccessible(*shutArrow, QAccessible::PushButton, QStringLiteral("Shut the drawer"), true);
    makeAccessible(*openArrow, QAccessible::PushButton, QStringLiteral("Open the drawer"), true);

    for (int k = 0; k < 3; ++k) {
        auto* box = new PictureBox(colorsFrame);
        box->setObjectName(indexedName("picColor", k));
        box->setDevicePixels(true);
        box->setKeyboardControl(true);
        makeAccessible(*box, QAccessible::PushButton, QString::fromStdString(colorBoxName(k, {})), true);
        colorBoxes[static_cast<std::size_t>(k)] = box;
        const std::string_view caption = colorBoxCaption(k);
        auto* label = new QLabel(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())), colorsFrame);
        // These names count from 1 while the boxes count from 0: picColor(0) goes with Label1.
        label->setObjectName(QStringLiteral("Label%1").arg(k + 1));
        // Set outright: a style sheet above stops fonts passing down from the frame.
        label->setFont(arial(8.25));
        label->setAlignment((k == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
        colorLabels[static_cast<std::size_t>(k)] = label;
    }
}

// The order is written out by hand, so a new control that takes the keyboard has to be added here
// too. Frames and captions stay out.
std::vector<QWidget*> ConsoleControls::readingOrder() const {
    std::vector<QWidget*> order = {midPositionSlider, repeatXSlider, repeatYSlider, rainbowBox, upperSlantSlider,
                                   preview, lowerSlantSlider, shutArrow, openArrow};
    order.insert(order.end(), patternOptions.begin(), patternOptions.end());
    order.insert(order.end(), colorBoxes.begin(), colorBoxes.end());
    return order;
}

// Each rectangle is relative to the control's own parent: a slider's to its frame, an arrow's to
// the slide.
void ConsoleControls::place(const ConsoleLayout& l, const TwipScale& scale) {
    const auto toPixels = [&scale](const TwipRect& rect) { return twipsToPixels(rect, scale); };

    midFrame->setGeometry(toPixels(l.frameMid));
    repetitionFrame->setGeometry(toPixels(l.frameRepetition));
    slantFrame->setGeometry(toPixels(l.frameSlant));
    patternsFrame->setGeometry(toPixels(l.framePatterns));
    colorsFrame->setGeometry(toPixels(l.frameColors));

    midPositionSlider->setGeometry(toPixels(l.midPositionSlider));
    repeatXSlider->setGeometry(toPixels(l.repeatXSlider));
    repeatYSlider->setGeometry(toPixels(l.repeatYSlider));
    upperSlantSlider->setGeometry(toPixels(l.upperSlantSlider));
    lowerSlantSlider->setGeometry(toPixels(l.lowerSlantSlider));
    preview->place(toPixels(l.preview));

    // Centred on its designed place, wide enough for any read-out.
    const QRect designed = toPixels(l.repetitionLabel);
    // Measured in the label's own font, which the constructor has already set; the designed width
    // is the least it can be.
    const int textWidth =
        std::max(designed.width(), repetitionLabel->fontMetrics().horizontalAdvance(QStringLiteral(" 10 \u00D7 6 ")));
    // A designed box 40 wide from x = 100 has its centre at 119 in whole pixels; for a text 60
    // wide the label starts at 119 - 30 = 89 and covers 89 to 148.
    repetitionLabel->setGeometry(designed.center().x() - textWidth / 2, designed.top(), textWidth, designed.height());

    rainbowBox->setGeometry(toPixels(l.rainbowBox));

    drawerWell->place(toPixels(l.patternBack));
    drawerSlide->place(toPixels(l.patternFore));
    // The slide can cover the options in the well only while it lies above the well, its sibling.
    drawerSlide->raise();
    // The options behind the drawer wear the colours of an inactive title bar.
    const QColor inactiveTitle = console_.palette().color(QPalette::Mid);
    const QColor inactiveTitleText = console_.palette().color(QPalette::BrightText);
    // The colours are read from the console's palette on each call, so placing again after a
    // palette change also recolours the well and its options.
    drawerWell->setBackColor(rgbOf(inactiveTitle));
    for (int i = 0; i < patternKindCount; ++i) {
        QRadioButton* option = patternOptions[static_cast<std::size_t>(i)];
        QRect place = toPixels(patternOptionRect(i));
        if (!isOnDrawer(i)) {
            // The option's planned place starts inside the well's border, while setGeometry counts
            // from the well's outer corner. With a border of 2 pixels, an option planned at (5,
            // 10) lands at (7, 12). The slide is made with border 0, so its options need no shift.
            place.translate(drawerWell->borderWidth(), drawerWell->borderWidth());
            // Changing a copy of the option's own palette leaves its other colour roles as they
            // were.
            QPalette p = option->palette();
            p.setColor(QPalette::Window, inactiveTitle);
            p.setColor(QPalette::WindowText, inactiveTitleText);
            option->setPalette(p);
        }
        option->setGeometry(place);
    }
    shutArrow->place(toPixels(l.shutArrow));
    openArrow->place(toPixels(l.openArrow));

    // Box k and caption k share an index, so the layout must hold three places for each.
    for (std::size_t k = 0; k < 3; ++k) {
        colorBoxes[k]->place(toPixels(l.colorBoxes[k]));
        colorLabels[k]->setGeometry(toPixels(l.colorLabels[k]));
    }
}

}  // namespace lumivane
