#pragma once
// A test double that records every call made on a surface, so renderers can
// be checked stroke by stroke.
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "render/Surface.h"

namespace lumivane::test {

enum class CallKind {
    BackColor, Clear, KeepPicture, DrawWidth, PenStyle,
    Line, LineTo, Box, FilledBox, Circle, Ellipse, Arc,
    Font, ForeColor, CurrentPoint, Print,
};

struct Call {
    CallKind kind = CallKind::Clear;
    Point a{};             // first point or centre
    Point b{};             // second point
    std::int32_t value = 0;  // draw width, radius, pen style
    RgbColor color{};
    float aspect = 0.0f;   // ellipse aspect
    float start = 0.0f;    // arc angles
    float end = 0.0f;
    std::string text;      // printed text
    FontSpec font{};

    friend bool operator==(const Call&, const Call&) = default;
};

std::ostream& operator<<(std::ostream& os, const Call& call);

// Short constructors for expected calls.
Call drawWidthCall(std::int32_t width);
Call lineCall(Point a, Point b, RgbColor c);
Call lineToCall(Point b, RgbColor c);
Call boxCall(Point a, Point b, RgbColor c);
Call filledBoxCall(Point a, Point b, RgbColor c);
Call circleCall(Point centre, std::int32_t r, RgbColor c);
Call ellipseCall(Point centre, std::int32_t r, RgbColor c, float aspect);
Call arcCall(Point centre, std::int32_t r, RgbColor c, float start, float end);
Call backColorCall(RgbColor c);

class RecordingSurface : public Surface {
public:
    RecordingSurface(std::int32_t width = 100, std::int32_t height = 60) : width_(width), height_(height) {}

    std::vector<Call> calls;

    // The calls of one kind, in order.
    std::vector<Call> only(CallKind kind) const;
    // The drawing calls (lines, boxes, circles, ellipses, arcs), in order.
    std::vector<Call> strokes() const;

    std::int32_t scaleWidth() const override { return width_; }
    std::int32_t scaleHeight() const override { return height_; }
    RgbColor backColor() const override { return back_; }
    void setBackColor(RgbColor color) override;
    void clear() override;
    void keepAsPicture() override;
    void setDrawWidth(std::int32_t width) override;
    void setPenStyle(PenStyle style) override;
    void line(Point from, Point to, RgbColor color) override;
    void lineTo(Point to, RgbColor color) override;
    void box(Point a, Point b, RgbColor color) override;
    void filledBox(Point a, Point b, RgbColor color) override;
    void circle(Point centre, std::int32_t radius, RgbColor color) override;
    void ellipse(Point centre, std::int32_t radius, RgbColor color, float aspect) override;
    void arc(Point centre, std::int32_t radius, RgbColor color, float start, float end) override;
    void setFont(const FontSpec& font) override;
    void setForeColor(RgbColor color) override;
    void setCurrentPoint(Point at) override;
    void print(std::string_view text) override;

    Point currentPoint() const { return current_; }

private:
    std::int32_t width_;
    std::int32_t height_;
    RgbColor back_{};
    Point current_{};
};

}  // namespace lumivane::test
