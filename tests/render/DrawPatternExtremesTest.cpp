// drawPattern over designs and rectangles at the ends of their ranges:
// every pattern stays within its count of strokes, and a rectangle without
// area draws nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "render/Renderers.h"
#include "support/ExtremeDesigns.h"
#include "support/RenderHarness.h"

namespace lumivane {
namespace {

using test::extremeDesigns;
using test::RenderHarness;

// The most calls each pattern may make on a drawable rectangle, whatever the
// design and wherever the rectangle lies.
struct PatternBound {
    std::int16_t pattern;
    std::size_t maxCalls;
};
constexpr std::size_t kRun = 1 + 257;  // a band run: its pen, then at most 257 bands
const PatternBound kPatterns[] = {
    {0, 2 * kRun},                  // plain gradation: two runs
    {1, 3 + 2 * 256},               // ellipses: ground, two pens, two runs of at most 256 bands
    {2, 3 + 2 * 256},
    {3, 2 * kRun},                  // filled square
    {4, 4 * kRun},                  // crossing pleats: four runs
    {5, 1},                         // background: the back colour alone
    {6, 3 + 2 * 256},               // spheres, as the ellipses
    {7, 3 + 2 * 256},
    {8, 1 + 2 * kRun},              // sandglass: the rainbow's ground, then two runs
    {9, 2 * kRun},                  // wave
    {10, 3 + 2 * 256 * 4},          // diamonds: as the ellipses, but four strokes a band
    {11, 3 + 2 * 256 * 4},
    {-1, 0}, {12, 0}, {32767, 0},   // no such pattern
};

struct Rect {
    std::int16_t left, top, width, height;
};

// Every side from hostile to huge against every other, and an ordinary side
// against each of them, at the origin and at either corner of the coordinate
// range, where left + width and top + height leave 16 bits.
std::vector<Rect> extremeRects() {
    const std::int16_t sides[] = {-32768, -5, -1, 0, 1, 32767};
    const Rect corners[] = {{0, 0, 0, 0}, {32767, -32768, 0, 0}, {-32768, 32767, 0, 0}};
    std::vector<Rect> rects;
    for (const Rect& at : corners) {
        rects.push_back({at.left, at.top, 100, 60});
        for (const std::int16_t w : sides) {
            rects.push_back({at.left, at.top, w, 60});
            rects.push_back({at.left, at.top, 100, w});
            for (const std::int16_t h : sides) rects.push_back({at.left, at.top, w, h});
        }
    }
    return rects;
}

TEST(PatternExtremes, EveryPatternStaysBoundedAndDrawsNothingOnADegenerateRectangle) {
    const std::vector<Rect> rects = extremeRects();
    for (Design design : extremeDesigns()) {
        for (const PatternBound& p : kPatterns) {
            design.pattern = p.pattern;
            RenderHarness fx(design);
            for (const Rect& r : rects) {
                // One harness serves every rectangle; each draw starts from an empty record.
                fx.surface.calls.clear();
                fx.progress.reports.clear();
                fx.draw(drawPattern, r.left, r.top, r.width, r.height);
                const auto where = [&] {
                    return testing::Message() << "pattern " << p.pattern << " at " << r.left << ", " << r.top << " "
                                              << r.width << " x " << r.height << " mid " << design.midPosition
                                              << " orientation " << design.orientation << " rainbow "
                                              << design.rainbowMode << " slant " << design.slant;
                };
                if (p.pattern == 5) {
                    ASSERT_EQ(fx.surface.calls, std::vector<test::Call>{test::backColorCall(design.colors[2])})
                        << where();
                } else if (r.width <= 0 || r.height <= 0) {
                    ASSERT_TRUE(fx.surface.calls.empty()) << where();
                } else {
                    ASSERT_LE(fx.surface.calls.size(), p.maxCalls) << where();
                }
                // Every share reported is a number: no run divides by a length of 0.
                for (const float f : fx.progress.reports) ASSERT_TRUE(std::isfinite(f)) << f << " " << where();
            }
        }
    }
}

}  // namespace
}  // namespace lumivane
