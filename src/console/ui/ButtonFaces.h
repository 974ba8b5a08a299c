#pragma once
// The toolbar's button faces: the released and pressed pictures of the ten
// buttons.
#include <QImage>

namespace lumivane {

inline constexpr int kButtonFaceSize = 20;

enum class ButtonLook { Released, Pressed };

// The 20 × 20 face of toolbar button `index` (0..9) on the grey button
// colour: raised when released, sunk with its symbol one pixel down and
// right when pressed. Outside 0..9 the face carries no symbol.
QImage toolbarButtonFace(int index, ButtonLook look);

}  // namespace lumivane
