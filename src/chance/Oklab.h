#pragma once
#include "model/RgbColor.h"

namespace lumivane {

// Colours in the OKLab space, where equal steps look equally large, and its
// polar form OKLCH: lightness 0..1, chroma (0 grey, about 0.37 at most in
// sRGB) and hue in degrees.
struct Oklab {
    double L = 0;
    double a = 0;
    double b = 0;
};

struct Oklch {
    double L = 0;
    double C = 0;
    double h = 0;  // degrees
};

// sRGB's components 0..1, before (linear) and after its transfer curve.
struct LinearRgb {
    double r = 0;
    double g = 0;
    double b = 0;
};

struct Srgb {
    double r = 0;
    double g = 0;
    double b = 0;
};

Oklab oklabOf(const Oklch& c);
Oklch oklchOf(const Oklab& c);
LinearRgb linearOf(const Oklab& c);
Oklab oklabOf(const LinearRgb& c);
Srgb srgbOf(const LinearRgb& c);
LinearRgb linearOf(const Srgb& c);

// Whether every component lies in 0..1 (a hair outside counts as in).
bool inGamut(const LinearRgb& c);
// The colour with its lightness and hue, its chroma reduced as far as it
// takes to be shown in sRGB (lightness held to 0..1).
Oklch intoGamut(const Oklch& c);
// The colour brought into the gamut, as 8-bit sRGB.
RgbColor rgbOf(const Oklch& c);
// An 8-bit sRGB colour in OKLCH.
Oklch oklchOf(const RgbColor& c);

}  // namespace lumivane
