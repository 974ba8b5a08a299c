#include "platform/widgets/Slider.h"

#include <QPainter>
#include <QStyleOptionSlider>
#include <algorithm>

#include "platform/widgets/FocusMark.h"

namespace lumivane {
namespace {

constexpr int kTickLength = 3;  // pixels, beside the groove
constexpr int kTickGap = 1;

}  // namespace

Slider::Slider(Qt::Orientation orientation, QWidget* parent) : QSlider(orientation, parent) {
    setFocusPolicy(Qt::StrongFocus);
    // The style draws a disabled slider as an enabled one: grey out its
    // handle, the filled part of its groove and its ticks.
    QPalette p = palette();
    const QColor faded = p.color(QPalette::Disabled, QPalette::Mid);
    p.setColor(QPalette::Disabled, QPalette::Button, p.color(QPalette::Disabled, QPalette::Window).darker(125));
    p.setColor(QPalette::Disabled, QPalette::Highlight, faded);
    p.setColor(QPalette::Disabled, QPalette::WindowText, faded);
    setPalette(p);
    connect(this, &QSlider::valueChanged, this, [this] {
        if (!settingFromCode_) emit changed();
    });
}

void Slider::setPosition(int position) {
    settingFromCode_ = true;
    setValue(std::clamp(position, minimum(), maximum()));
    settingFromCode_ = false;
}

// The console's sliders are as thin as the groove and handle alone: the
// style would clip its own ticks, so they are drawn here in a strip kept
// free below a level slider or right of an upright one. The travel along
// the slider stays the style's, so clicks and drags land where they did.
void Slider::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    const bool ticks = tickPosition() != NoTicks && tickInterval() > 0;
    opt.tickPosition = NoTicks;
    opt.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    const int strip = ticks ? kTickLength + kTickGap : 0;
    const bool level = orientation() == Qt::Horizontal;
    if (level) {
        opt.rect.setBottom(opt.rect.bottom() - strip);
    } else {
        opt.rect.setRight(opt.rect.right() - strip);
    }
    style()->drawComplexControl(QStyle::CC_Slider, &opt, &painter, this);
    // The style only tints a focused slider; the program's dotted mark sits
    // on the handle, where the keys move it.
    if (hasFocus()) {
        const QRect handle = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
        paintFocusMark(painter, handle.adjusted(2, 2, -2, -2));
    }
    if (!ticks) return;

    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    for (int v = minimum(); v <= maximum(); v += tickInterval()) {
        QStyleOptionSlider at = opt;
        at.sliderPosition = v;
        at.sliderValue = v;
        const QPoint centre = style()->subControlRect(QStyle::CC_Slider, &at, QStyle::SC_SliderHandle, this).center();
        if (level) {
            const int y = height() - kTickLength;
            painter.drawLine(centre.x(), y, centre.x(), height() - 1);
        } else {
            const int x = width() - kTickLength;
            painter.drawLine(x, centre.y(), width() - 1, centre.y());
        }
        if (v > maximum() - tickInterval()) break;  // no overflow past the last tick
    }
}

}  // namespace lumivane
