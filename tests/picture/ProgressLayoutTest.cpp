// The progress window's layout and fill bar.
#include <gtest/gtest.h>

#include <optional>

#include "picture/ProgressLayout.h"

namespace lumivane {
namespace {

TEST(ProgressLayout, CaptionCentredAndWindowCentredOverTheConsole) {
    EXPECT_EQ(progressCaptionLeft(2535, 1500, 15), 502);
    EXPECT_EQ(centredOverConsole({1000, 2000, 6345, 4000}, 2535, 720), (TwipPoint{1000 + 1905, 2000 + 1640}));
    EXPECT_EQ(progressFillWidth(153, 0.5f), 76);  // 76.5 to the even 76
    EXPECT_EQ(progressFillWidth(153, 0.0f), 0);
    EXPECT_EQ(progressFillWidth(153, 2.0f), 153);
    EXPECT_EQ(progressFillWidth(153, -1.0f), 0);
}

// The fill bar follows a drawing only while showProgress is set, never
// reaches the whole, and shows a share below 0 as empty.
TEST(ProgressLayout, FillBarFollowsTheDrawingOnlyWhileShownAndUnfinished) {
    struct Case { bool show; float fraction; std::optional<float> bar; };
    const Case cases[] = {
        {true, 0.25f, 0.25f},       {false, 0.25f, std::nullopt}, {true, 0.0f, 0.0f},
        {true, -0.5f, 0.0f},        {false, -0.5f, std::nullopt}, {true, 1.0f, std::nullopt},
        {true, 1.5f, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(fillBarShare(c.show, c.fraction), c.bar) << c.show << " " << c.fraction;
}

}  // namespace
}  // namespace lumivane
