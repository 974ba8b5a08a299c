/*
 * Checks how drawPattern and drawPreview route a design, judging them by the calls a
 * RecordingSurface collects. Each case builds its own surface, Design and WorkingValues, joins
 * them in a DrawContext, draws, then inspects the record. The last test also hands the context a
 * progress object, which turns the drawing's own report into a request to stop.
 */
#include <gtest/gtest.h>

#include <vector>

#include "render/Renderers.h"
#include "support/RecordingSurface.h"

namespace lumivane {
namespace {

using test::CallKind;
using test::RecordingSurface;

// The stroke kind stands in for the renderer. Patterns 10 and 11 are matched on LineTo because a
// rhombus opens with a Line, which patterns 0, 4 and 8 record too.
TEST(DrawPattern, EachPatternReachesItsRenderer) {
    struct Case { std::int16_t pattern; CallKind stroke; };
    const Case cases[] = {
        {0, CallKind::Line}, {1, CallKind::Ellipse}, {2, CallKind::Ellipse}, {3, CallKind::Box},
        {4, CallKind::Line}, {6, CallKind::Circle}, {7, CallKind::Circle}, {8, CallKind::Line},
        {9, CallKind::Arc}, {10, CallKind::LineTo}, {11, CallKind::LineTo},
    };
    for (const Case& c : cases) {
        RecordingSurface surface;
        Design design;
        design.pattern = c.pattern;
        WorkingValues working;
        DrawContext ctx{surface, design, working};
        drawPattern(ctx, 0, 0, 100, 60);
        EXPECT_FALSE(surface.only(c.stroke).empty()) << "pattern " << c.pattern;
        EXPECT_TRUE(surface.only(CallKind::BackColor).empty()) << "pattern " << c.pattern;
    }
}

TEST(DrawPattern, BackgroundSetsTheBackColourToTheThirdColourOnly) {
    RecordingSurface surface;
    Design design;
    design.pattern = 5;
    WorkingValues working;
    DrawContext ctx{surface, design, working};
    // The rectangle is empty on purpose: the back colour must be set even where a band pattern
    // would draw nothing.
    drawPattern(ctx, 3, 4, 0, 0);
    EXPECT_EQ(surface.calls, (std::vector<test::Call>{test::backColorCall(design.colors[2])}));
}

TEST(DrawPattern, UnknownPatternsDrawNothing) {
    // 12 is the first value past the last pattern; the outer two are the limits of 16 bits.
    for (std::int16_t pattern : {-32768, -1, 12, 13, 32767}) {
        RecordingSurface surface;
        Design design;
        design.pattern = pattern;
        WorkingValues working;
        DrawContext ctx{surface, design, working};
        drawPattern(ctx, 0, 0, 100, 60);
        EXPECT_TRUE(surface.calls.empty()) << pattern;
    }
}

TEST(DrawPattern, PreviewClearsAndDrawsOverTheWholeSurface) {
    RecordingSurface surface(109, 71);
    Design design;
    design.pattern = 0;
    // At 20 the gradation is a single run ending on colors[1], so the last line shows both the
    // final colour and the full 109 by 71 extent.
    design.midPosition = 20;
    WorkingValues working;
    DrawContext ctx{surface, design, working};
    drawPreview(ctx);
    ASSERT_FALSE(surface.calls.empty());
    EXPECT_EQ(surface.calls.front().kind, CallKind::Clear);
    const auto lines = surface.only(CallKind::Line);
    EXPECT_EQ(lines.back(), test::lineCall({109, 0}, {109, 71}, design.colors[1]));
}

// Asks the drawing to stop at its first report, noting how many strokes it
// had drawn by then.
struct StopAtFirstReport : DrawProgress {
    explicit StopAtFirstReport(const RecordingSurface& s) : surface(s) {}
    void report(float) override {
        // Later reports must not refresh the count, or bands drawn after the stop would go
        // unnoticed.
        if (stop) return;
        stop = true;
        strokesAtStop = surface.strokes().size();
    }
    bool stopRequested() const override { return stop; }

    const RecordingSurface& surface;
    bool stop = false;
    std::size_t strokesAtStop = 0;
};

// Asked to stop, a pattern draws no band after the one it was drawing: an
// export's Cancel takes effect within a band.
TEST(DrawPattern, ADrawingAskedToStopDrawsNoFurtherBand) {
    int stopped = 0;
    for (std::int16_t pattern = 0; pattern < 12; ++pattern) {
        if (pattern == 5) continue;  // the background draws no bands
        // At 10 a stop in the first run must also keep the second from starting.
        for (const std::int16_t midPosition : {0, 10, 20}) {
            RecordingSurface surface;
            Design design;
            design.pattern = pattern;
            design.midPosition = midPosition;
            WorkingValues working;
            StopAtFirstReport progress(surface);
            DrawContext ctx{surface, design, working, &progress};
            drawPattern(ctx, 0, 0, 300, 200);
            // An ellipse, sphere or diamond that stops at the mid colour has no band at mid 0.
            if (!progress.stop) continue;
            ++stopped;
            EXPECT_EQ(surface.strokes().size(), progress.strokesAtStop) << "pattern " << pattern << ", mid " << midPosition;
        }
    }
    // 11 patterns at 3 positions make 33 drawings, less the 3 without bands at mid 0. This keeps
    // the skip above from hiding a pattern that never reports.
    EXPECT_GE(stopped, 30);
}

}  // namespace
}  // namespace lumivane
