/*
 * Checks that guarded steps run in order until one throws, and that the run then returns that
 * step's number.
 */
#include "text/GuardedSteps.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace lumivane {
namespace {

TEST(GuardedSteps, TheFirstFailingStepEndsTheRunAndIsNamed) {
    std::string ran;
    // Each step adds its number to ran before it may throw, so a failing step leaves its mark too:
    // with step 2 failing, ran ends as "12".
    const auto step = [&](int n, bool fails) {
        return GuardedStep<int>{n, [&ran, n, fails] {
                                    ran += std::to_string(n);
                                    if (fails) throw std::out_of_range("no such item");
                                }};
    };
    EXPECT_EQ(runGuardedSteps<int>({step(1, false), step(2, false)}), std::nullopt);
    EXPECT_EQ(ran, "12");
    ran.clear();
    EXPECT_EQ(runGuardedSteps<int>({step(1, false), step(2, true), step(3, true)}), 2);
    EXPECT_EQ(ran, "12") << "nothing after the failing step runs";
    ran.clear();
    // Several steps may share a message number.
    EXPECT_EQ(runGuardedSteps<int>({step(1, false), step(1, true), step(2, false)}), 1);
}

}  // namespace
}  // namespace lumivane
