/*
 * Checks the error text of every StepError value and how a detail is joined to it. The expected
 * list is built in the enumeration's order, so a step's number is also its index there.
 */
#include "model/StepError.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lumivane {
namespace {

// Every step and its text, in the order of the enumeration.
TEST(StepError, EveryStepHasItsExactText) {
    std::vector<std::string> expected;
    for (int n = 1; n <= 12; ++n) expected.push_back("Error at ReadData " + std::string(n < 10 ? "00" : "0") + std::to_string(n));
    for (int n = 1; n <= 12; ++n) expected.push_back("Error at SaveData " + std::string(n < 10 ? "00" : "0") + std::to_string(n));
    expected.push_back("Error at frmText 001");
    expected.push_back("Error at frmText 002");
    for (int n = 1; n <= 10; ++n) expected.push_back("Error at frmFont " + std::string(n < 10 ? "00" : "0") + std::to_string(n));

    // Asserted before the loop: the last step's number plus one must equal the list's length, 12 +
    // 12 + 2 + 10 = 36, or texts and steps would not pair up.
    ASSERT_EQ(static_cast<std::size_t>(StepError::FontDialog010) + 1, expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(stepMessage(static_cast<StepError>(i)), expected[i]) << i;
}

TEST(StepError, ADetailFollowsOnLinesOfItsOwn) {
    EXPECT_EQ((StepFailure{StepError::ReadData010, "-7\r 300"}.message()), "Error at ReadData 010\r-7\r 300");
    EXPECT_EQ(stepMessage(StepError::FontDialog007, " 12"), "Error at frmFont 007\r 12");
    // An empty detail adds no carriage return at the end.
    EXPECT_EQ((StepFailure{StepError::SaveData001, {}}.message()), "Error at SaveData 001");
}

}  // namespace
}  // namespace lumivane
