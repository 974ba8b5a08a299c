#pragma once

namespace lumivane {

// Roots and the sine made of +, −, ×, ÷ and sqrt alone, which IEEE 754
// rounds exactly, so a design by chance comes out the same with every maths
// library (whose cbrt, pow and sin may differ in their last bit, enough to
// move a colour across a rounding step now and then).

// The real cube root; negative for a negative x.
double cubeRoot(double x);
// The n-th root of x ≥ 0 (0 for anything less), n from 2 to 5.
double rootOf(double x, int n);
// The sine and cosine of an angle in degrees.
double sineDegrees(double degrees);
double cosineDegrees(double degrees);

}  // namespace lumivane
