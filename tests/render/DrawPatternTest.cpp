#include <gtest/gtest.h>

#include <vector>

#include "render/Renderers.h"
#include "support/RecordingSurface.h"

namespace lumivane {
namespace {

using test::CallKind;
using test::RecordingSurface;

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
    drawPattern(ctx, 3, 4, 0, 0);
    EXPECT_EQ(surface.calls, (std::vector<test::Call>{test::backColorCall(design.colors[2])}));
}

TEST(DrawPattern, UnknownPatternsDrawNothing) {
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
    design.midPosition = 20;
    WorkingValues working;
    DrawContext ctx{surface, design, working};
    drawPreview(ctx);
    ASSERT_FALSE(surface.calls.empty());
    EXPECT_EQ(surface.calls.front().kind, CallKind::Clear);
    const auto lines = surface.only(CallKind::Line);
    EXPECT_EQ(lines.back(), test::lineCall({109, 0}, {109, 71}, design.colors[1]));
}

// Asked to stop, a pattern draws no band after the one it was drawing: an
// export's Cancel takes effect within a band.
TEST(DrawPattern, ADrawingAskedToStopDrawsNoFurtherBand) {
    int stopped = 0;
    for (std::int16_t pattern = 0; pattern < 12; ++pattern) {
        if (pattern == 5) continue;  // the background draws no bands
        for (const std::int16_t midPosition : {0, 10, 20}) {
            RecordingSurface surface;
            Design design;
            design.pattern = pattern;
            design.midPosition = midPosition;
            WorkingValues working;
            working.showProgress = true;
            WorkProgress work;
            std::size_t strokesAtStop = 0;
            DrawContext ctx{surface, design, working, [&](float) {
                                if (work.stopRequested()) return;
                                work.requestStop();
                                strokesAtStop = surface.strokes().size();
                            },
                            &work};
            drawPattern(ctx, 0, 0, 300, 200);
            // An ellipse, sphere or diamond that stops at the mid colour has no band at mid 0.
            if (!work.stopRequested()) continue;
            ++stopped;
            EXPECT_EQ(surface.strokes().size(), strokesAtStop) << "pattern " << pattern << ", mid " << midPosition;
        }
    }
    EXPECT_GE(stopped, 30);
}

TEST(ProgressTick, FillsTheBarOnlyWhileShownAndUnfinished) {
    struct Case { bool show; float fraction; bool ticks; };
    const Case cases[] = {{true, 0.25f, true}, {false, 0.25f, false}, {true, 1.0f, false}, {true, 0.0f, true}};
    for (const Case& c : cases) {
        RecordingSurface surface;
        Design design;
        WorkingValues working;
        working.showProgress = c.show;
        working.progressFraction = c.fraction;
        std::vector<float> seen;
        DrawContext ctx{surface, design, working, [&](float f) { seen.push_back(f); }};
        progressTick(ctx);
        EXPECT_EQ(seen.size(), c.ticks ? 1u : 0u) << c.show << " " << c.fraction;
        if (c.ticks) {
            EXPECT_EQ(seen[0], c.fraction);
        }
    }
}

}  // namespace
}  // namespace lumivane
