#include "platform/widgets/Slider.h"

#include <algorithm>

namespace lumivane {

Slider::Slider(Qt::Orientation orientation, QWidget* parent) : QSlider(orientation, parent) {
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QSlider::valueChanged, this, [this] {
        if (!settingFromCode_) emit changed();
    });
}

void Slider::setPosition(int position) {
    settingFromCode_ = true;
    setValue(std::clamp(position, minimum(), maximum()));
    settingFromCode_ = false;
}

}  // namespace lumivane
