#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "model/RgbColor.h"

namespace lumivane {

// A position in pixels of a surface: origin top-left, x right, y down.
// Held in 32 bits so that strokes running far past a surface stay exact.
struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// A point from coordinates formed in 64 bits, saturated to 32; hostile
// designs can push strokes this far, and they must stay harmless.
Point pointAt(long long x, long long y);

// Solid strokes are centred on their outline; inside-solid keeps the stroke
// of a box, circle or ellipse inside the outline. Lines are alike in both.
enum class PenStyle { Solid, InsideSolid };

struct FontSpec {
    std::string name = "Arial";  // UTF-8
    double size = 9.0;           // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

// A picture area that keeps what is drawn on it. Coordinates are pixels.
// Colours are taken as they come; a component outside 0..255 is the
// implementation's to bring into range.
class Surface {
public:
    virtual ~Surface() = default;

    virtual std::int32_t scaleWidth() const = 0;
    virtual std::int32_t scaleHeight() const = 0;

    virtual RgbColor backColor() const = 0;
    // Sets the back colour and clears the whole surface to it.
    virtual void setBackColor(RgbColor color) = 0;
    // Erases all drawing: the surface shows its kept picture, or its back colour.
    virtual void clear() = 0;
    // What the surface shows now becomes the picture that clear() returns to.
    virtual void keepAsPicture() = 0;

    virtual void setDrawWidth(std::int32_t width) = 0;
    virtual void setPenStyle(PenStyle style) = 0;

    // A straight line; the current point becomes `to`.
    virtual void line(Point from, Point to, RgbColor color) = 0;
    // A straight line from the current point.
    virtual void lineTo(Point to, RgbColor color) = 0;
    // A rectangle outline with corners a and b, drawn with the current pen.
    virtual void box(Point a, Point b, RgbColor color) = 0;
    // A rectangle with corners a and b, outline and inside in one colour.
    virtual void filledBox(Point a, Point b, RgbColor color) = 0;
    virtual void circle(Point centre, std::int32_t radius, RgbColor color) = 0;
    // Below 1, radius is horizontal and the vertical radius is radius × aspect;
    // otherwise radius is vertical and the horizontal radius is radius / aspect.
    virtual void ellipse(Point centre, std::int32_t radius, RgbColor color, float aspect) = 0;
    // A circular arc drawn counter-clockwise from start to end, in radians;
    // 0 points right, π/2 straight up.
    virtual void arc(Point centre, std::int32_t radius, RgbColor color, float start, float end) = 0;

    virtual void setFont(const FontSpec& font) = 0;
    virtual void setForeColor(RgbColor color) = 0;
    // Where the next print() starts (the text's top-left corner).
    virtual void setCurrentPoint(Point at) = 0;
    // Prints UTF-8 text at the current point with a transparent background;
    // each later line of a multi-line text one line height lower. Afterwards
    // the current point is at the start of the next line.
    virtual void print(std::string_view text) = 0;
};

}  // namespace lumivane
