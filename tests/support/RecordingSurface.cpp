/*
 * Appends one Call to calls for each drawing or setting call the surface gets, so a test can
 * compare that list with the calls it expects. Both sides go through the same builders, such as
 * lineCall, so fields a call does not use hold equal defaults and do not disturb the comparison.
 * Lines and setCurrentPoint also move a current point, which print then records as the place of
 * its text.
 */
#include "support/RecordingSurface.h"

namespace lumivane::test {
namespace {

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// new kind left out here.
const char* kindName(CallKind k) {
    switch (k) {
        case CallKind::BackColor: return "BackColor";
        case CallKind::Clear: return "Clear";
        case CallKind::KeepPicture: return "KeepPicture";
        case CallKind::DrawWidth: return "DrawWidth";
        case CallKind::PenStyle: return "PenStyle";
        case CallKind::Line: return "Line";
        case CallKind::LineTo: return "LineTo";
        case CallKind::Box: return "Box";
        case CallKind::FilledBox: return "FilledBox";
        case CallKind::Circle: return "Circle";
        case CallKind::Ellipse: return "Ellipse";
        case CallKind::Arc: return "Arc";
        case CallKind::Font: return "Font";
        case CallKind::ForeColor: return "ForeColor";
        case CallKind::CurrentPoint: return "CurrentPoint";
        case CallKind::Print: return "Print";
    }
    return "?";
}

// Decides what strokes() keeps. Printed text, clearing and settings do not count, and a new
// drawing kind has to be added here to show up there.
bool isStroke(CallKind k) {
    return k == CallKind::Line || k == CallKind::LineTo || k == CallKind::Box || k == CallKind::FilledBox ||
           k == CallKind::Circle || k == CallKind::Ellipse || k == CallKind::Arc;
}

}  // namespace

// Writes a, b, value and rgb for every kind, used or not; aspect, angles and font appear just for
// the kinds that set them.
std::ostream& operator<<(std::ostream& os, const Call& c) {
    os << kindName(c.kind) << " a=(" << c.a.x << "," << c.a.y << ") b=(" << c.b.x << "," << c.b.y
       << ") value=" << c.value << " rgb=(" << c.color.red << "," << c.color.green << "," << c.color.blue << ")";
    if (c.kind == CallKind::Ellipse) os << " aspect=" << c.aspect;
    if (c.kind == CallKind::Arc) os << " from=" << c.start << " to=" << c.end;
    if (!c.text.empty()) os << " text=\"" << c.text << "\"";
    if (c.kind == CallKind::Font) os << " font=" << c.font.name << " " << c.font.size;
    return os;
}

// In these builders the designators must follow the order in which Call declares its fields, and
// those left out take Call's defaults.
Call drawWidthCall(std::int32_t width) { return {.kind = CallKind::DrawWidth, .value = width}; }
Call lineCall(Point a, Point b, RgbColor c) { return {.kind = CallKind::Line, .a = a, .b = b, .color = c}; }
// Has no start point: where the line begins follows from the calls before it.
Call lineToCall(Point b, RgbColor c) { return {.kind = CallKind::LineTo, .b = b, .color = c}; }
Call boxCall(Point a, Point b, RgbColor c) { return {.kind = CallKind::Box, .a = a, .b = b, .color = c}; }
Call filledBoxCall(Point a, Point b, RgbColor c) { return {.kind = CallKind::FilledBox, .a = a, .b = b, .color = c}; }
Call circleCall(Point centre, std::int32_t r, RgbColor c) {
    return {.kind = CallKind::Circle, .a = centre, .value = r, .color = c};
}
Call ellipseCall(Point centre, std::int32_t r, RgbColor c, float aspect) {
    return {.kind = CallKind::Ellipse, .a = centre, .value = r, .color = c, .aspect = aspect};
}
// Angles are compared as exact floats, so an expected call needs the very value the renderer
// computes.
Call arcCall(Point centre, std::int32_t r, RgbColor c, float start, float end) {
    return {.kind = CallKind::Arc, .a = centre, .value = r, .color = c, .start = start, .end = end};
}
Call backColorCall(RgbColor c) { return {.kind = CallKind::BackColor, .color = c}; }

// Returns copies, so the result stays as it was when the surface records more.
std::vector<Call> RecordingSurface::only(CallKind kind) const {
    std::vector<Call> out;
    for (const Call& c : calls)
        if (c.kind == kind) out.push_back(c);
    return out;
}

std::vector<Call> RecordingSurface::strokes() const {
    std::vector<Call> out;
    for (const Call& c : calls)
        if (isStroke(c.kind)) out.push_back(c);
    return out;
}

// Remembered as well as recorded, because backColor() must give the last colour set.
void RecordingSurface::setBackColor(RgbColor color) {
    back_ = color;
    calls.push_back(backColorCall(color));
}
void RecordingSurface::clear() { calls.push_back({.kind = CallKind::Clear}); }
void RecordingSurface::keepAsPicture() { calls.push_back({.kind = CallKind::KeepPicture}); }
void RecordingSurface::setDrawWidth(std::int32_t width) { calls.push_back(drawWidthCall(width)); }
// The style is stored as its enum number in the shared value field, so an expected call must cast
// it likewise.
void RecordingSurface::setPenStyle(PenStyle style) {
    calls.push_back({.kind = CallKind::PenStyle, .value = static_cast<std::int32_t>(style)});
}
// The end becomes the current point, as in lineTo; boxes, circles, ellipses and arcs leave that
// point alone.
void RecordingSurface::line(Point from, Point to, RgbColor color) {
    current_ = to;
    calls.push_back(lineCall(from, to, color));
}
void RecordingSurface::lineTo(Point to, RgbColor color) {
    current_ = to;
    calls.push_back(lineToCall(to, color));
}
void RecordingSurface::box(Point a, Point b, RgbColor color) { calls.push_back(boxCall(a, b, color)); }
void RecordingSurface::filledBox(Point a, Point b, RgbColor color) { calls.push_back(filledBoxCall(a, b, color)); }
void RecordingSurface::circle(Point centre, std::int32_t radius, RgbColor color) {
    calls.push_back(circleCall(centre, radius, color));
}
void RecordingSurface::ellipse(Point centre, std::int32_t radius, RgbColor color, float aspect) {
    calls.push_back(ellipseCall(centre, radius, color, aspect));
}
void RecordingSurface::arc(Point centre, std::int32_t radius, RgbColor color, float start, float end) {
    calls.push_back(arcCall(centre, radius, color, start, end));
}
void RecordingSurface::setFont(const FontSpec& font) { calls.push_back({.kind = CallKind::Font, .font = font}); }
void RecordingSurface::setForeColor(RgbColor color) { calls.push_back({.kind = CallKind::ForeColor, .color = color}); }
void RecordingSurface::setCurrentPoint(Point at) {
    current_ = at;
    calls.push_back({.kind = CallKind::CurrentPoint, .a = at});
}
// Does not advance the current point, so two prints in a row record the same place. The text is
// copied because a view may not outlive the call.
void RecordingSurface::print(std::string_view text) {
    calls.push_back({.kind = CallKind::Print, .a = current_, .text = std::string(text)});
}

}  // namespace lumivane::test
