// A setting's pictures watched as one piece of work: the share done runs
// over all of them in turn, and a stop reaches the picture being made and
// every one after it.
#include "background/PicturesWork.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

TEST(PicturesWork, TheShareDoneRunsOverThePicturesInTurn) {
    PicturesWork work(4);
    EXPECT_FLOAT_EQ(work.done(), 0.0f);
    work.begin(0).report(0.5f);
    EXPECT_FLOAT_EQ(work.done(), 0.125f);
    work.begin(0).report(1.0f);
    EXPECT_FLOAT_EQ(work.done(), 0.25f);
    // The next picture starts where the last ended, whatever its own share.
    WorkProgress& third = work.begin(2);
    EXPECT_FLOAT_EQ(work.done(), 0.5f);
    third.report(0.25f);
    EXPECT_FLOAT_EQ(work.done(), (2.0f + 0.25f) / 4.0f);
    work.begin(3).report(1.0f);
    EXPECT_FLOAT_EQ(work.done(), 1.0f);
}

TEST(PicturesWork, IndexesPastTheLastAndNoPicturesAtAllStayInRange) {
    PicturesWork work(2);
    work.begin(7).report(1.0f);
    EXPECT_FLOAT_EQ(work.done(), 1.0f);
    EXPECT_EQ(&work.begin(7), &work.begin(1)) << "held at the last picture";

    PicturesWork none(0);
    EXPECT_FLOAT_EQ(none.done(), 0.0f);
    none.begin(0).report(0.5f);
    EXPECT_FLOAT_EQ(none.done(), 0.5f);
}

TEST(PicturesWork, AStopReachesThePictureBeingMadeAndEveryOneAfterIt) {
    PicturesWork work(3);
    WorkProgress& first = work.begin(0);
    EXPECT_FALSE(work.stopRequested());
    EXPECT_FALSE(first.stopRequested());
    work.requestStop();
    EXPECT_TRUE(work.stopRequested());
    for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(work.begin(i).stopRequested()) << i;
}

}  // namespace
}  // namespace lumivane
