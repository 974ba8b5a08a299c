/*
 * Converts colours between lightness, chroma and hue, OKLab, linear light, sRGB and 8-bit values.
 * rgbOf goes the whole way out: chroma is first reduced until the colour fits, then it passes
 * through OKLab and linear light to the curve and the rounding. The RgbColor form of oklchOf goes
 * the same way back.
 */
#include "chance/Oklab.h"

#include <algorithm>
#include <cmath>

#include "chance/PlainMath.h"

namespace lumivane {
namespace {

// Lets colours on the very edge, such as white, pass when rounding puts a channel just beyond 0 or
// 1; eightBit clamps that excess.
constexpr double kGamutSlack = 1e-9;

// sRGB's curve up: x^(1/2.4) = x^(5/12) = x^(1/3) × x^(1/12).
double encode(double x) {
    // The straight part near black also takes the tiny negatives the gamut slack lets through, so
    // they never reach the roots.
    if (x <= 0.0031308) return 12.92 * x;
    const double third = cubeRoot(x);
    return 1.055 * third * std::sqrt(std::sqrt(third)) - 0.055;
}

// And down: x^2.4 = x² × (x^(1/5))².
double decode(double x) {
    if (x <= 0.04045) return x / 12.92;
    const double y = (x + 0.055) / 1.055;
    const double fifth = rootOf(y, 5);
    return y * y * fifth * fifth;
}

std::int32_t eightBit(double x) {
    const double scaled = std::clamp(x, 0.0, 1.0) * 255;
    // Adding a half before floor rounds to the nearest: 0.5 scales to 127.5 and becomes 128.
    return static_cast<std::int32_t>(std::floor(scaled + 0.5));
}

}  // namespace

Oklab oklabOf(const Oklch& c) { return {c.L, c.C * cosineDegrees(c.h), c.C * sineDegrees(c.h)}; }

Oklch oklchOf(const Oklab& c) {
    // The way back is for looking at colours, never for making them: atan2
    // may differ in its last bit between maths libraries.
    double h = std::atan2(c.b, c.a) * 180 / 3.14159265358979323846;
    // atan2 answers from −180 to 180, so −90 becomes 270.
    if (h < 0) h += 360;
    return {c.L, std::sqrt(c.a * c.a + c.b * c.b), h};
}

LinearRgb linearOf(const Oklab& c) {
    const double l = c.L + 0.3963377774 * c.a + 0.2158037573 * c.b;
    const double m = c.L - 0.1055613458 * c.a - 0.0638541728 * c.b;
    const double s = c.L - 0.0894841775 * c.a - 1.2914855480 * c.b;
    // Cubing undoes the cube roots taken in oklabOf.
    const double l3 = l * l * l;
    const double m3 = m * m * m;
    const double s3 = s * s * s;
    return {4.0767416621 * l3 - 3.3077115913 * m3 + 0.2309699292 * s3,
            -1.2684380046 * l3 + 2.6097574011 * m3 - 0.3413193965 * s3,
            -0.0041960863 * l3 - 0.7034186147 * m3 + 1.7076147010 * s3};
}

Oklab oklabOf(const LinearRgb& c) {
    const double l = cubeRoot(0.4122214708 * c.r + 0.5363325363 * c.g + 0.0514459929 * c.b);
    const double m = cubeRoot(0.2119034982 * c.r + 0.6806995451 * c.g + 0.1073969566 * c.b);
    const double s = cubeRoot(0.0883024619 * c.r + 0.2817188376 * c.g + 0.6299787005 * c.b);
    return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
            1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
            0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

Srgb srgbOf(const LinearRgb& c) { return {encode(c.r), encode(c.g), encode(c.b)}; }

LinearRgb linearOf(const Srgb& c) { return {decode(c.r), decode(c.g), decode(c.b)}; }

bool inGamut(const LinearRgb& c) {
    const auto in = [](double x) { return x >= -kGamutSlack && x <= 1 + kGamutSlack; };
    return in(c.r) && in(c.g) && in(c.b);
}

Oklch intoGamut(const Oklch& c) {
    Oklch out{std::clamp(c.L, 0.0, 1.0), std::max(c.C, 0.0), c.h};
    if (inGamut(linearOf(oklabOf(out)))) return out;
    // Grey is always in: halve the step between the chroma that shows and the one that does not.
    double shown = 0;
    double notShown = out.C;
    // Thirty halvings shrink the gap to less than a billionth of the starting chroma. From 0.2 the
    // first try is 0.1, then 0.15 if that shows or 0.05 if not.
    for (int i = 0; i < 30; ++i) {
        const double middle = (shown + notShown) / 2;
        (inGamut(linearOf(oklabOf(Oklch{out.L, middle, out.h}))) ? shown : notShown) = middle;
    }
    // shown is 0 or a chroma that passed the test, so the result fits; lightness and hue are kept.
    out.C = shown;
    return out;
}

RgbColor rgbOf(const Oklch& c) {
    const Srgb s = srgbOf(linearOf(oklabOf(intoGamut(c))));
    return {eightBit(s.r), eightBit(s.g), eightBit(s.b)};
}

// Chroma taken away by intoGamut does not come back: this gives the colour as shown, not as
// planned.
Oklch oklchOf(const RgbColor& c) {
    const Srgb s{c.red / 255.0, c.green / 255.0, c.blue / 255.0};
    return oklchOf(oklabOf(linearOf(s)));
}

}  // namespace lumivane
