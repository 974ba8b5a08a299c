/*
 * Checks the path from command-line words to a seed. parseSeed turns text into a 64-bit number or
 * nothing, takeChanceOption uses up one option at a given index and records it in a ChanceRequest,
 * checkChanceRequest judges the finished request, and seedOf gives the seed to draw with. Order
 * matters in that path: --seed may be read without --random, and only the check of the whole
 * request refuses the pair.
 */
#include "chance/ChanceSeed.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lumivane {
namespace {

TEST(ChanceSeed, SeedsAreDecimalWholeNumbersThatFit64Bits) {
    struct Case {
        std::string text;
        std::optional<std::uint64_t> seed;
    };
    // The limit is exact: 18446744073709551615 is 2^64 - 1 and passes, while one more is refused
    // rather than wrapping round to 0.
    const Case cases[] = {
        {"0", 0},
        {"1234567890", 1234567890},
        {"007", 7},
        {"18446744073709551615", 18446744073709551615ULL},
        {"18446744073709551616", std::nullopt},  // 2^64
        {"99999999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"-1", std::nullopt},
        {"+1", std::nullopt},
        {"12a", std::nullopt},
        {" 12", std::nullopt},
        {"0x10", std::nullopt},
        {"1e3", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(parseSeed(c.text), c.seed) << '"' << c.text << '"';
}

TEST(ChanceSeed, TheLineNamesTheSeed) { EXPECT_EQ(seedLine(18446744073709551615ULL), "seed 18446744073709551615"); }

TEST(ChanceSeed, FreshSeedsDiffer) { EXPECT_NE(freshSeed(), freshSeed()); }

TEST(ChanceSeed, OptionsAreTakenWithTheirValues) {
    struct Case {
        std::vector<std::string> args;
        std::size_t at;
        std::optional<bool> taken;  // nothing: a failure
        std::size_t after;          // where i stands afterwards
        ChanceRequest request;
    };
    // On success i rests on the last argument used: in the third row --seed stands at 1 and its
    // value at 2, so i ends at 2.
    const Case cases[] = {
        {{"--random"}, 0, true, 0, {true, std::nullopt}},
        {{"--seed", "12"}, 0, true, 1, {false, 12}},
        {{"x.png", "--seed", "0"}, 1, true, 2, {false, 0}},
        {{"--design"}, 0, false, 0, {}},
        {{"--seed"}, 0, std::nullopt, 0, {}},
        {{"--seed", "ten"}, 0, std::nullopt, 1, {}},
        {{"--seed", "-5"}, 0, std::nullopt, 1, {}},
        {{"--seed", "18446744073709551616"}, 0, std::nullopt, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[c.at] + " at " + std::to_string(c.at));
        ChanceRequest request;
        std::size_t i = c.at;
        const Result<bool> taken = takeChanceOption(c.args, i, request);
        ASSERT_EQ(taken.ok(), c.taken.has_value());
        // This asks whether the call failed, not whether the option was taken: an unknown option
        // such as --design is a success holding false. After a failure only the reason is checked,
        // not i or the request.
        if (!taken) {
            EXPECT_NE(taken.failure().reason.find("--seed"), std::string::npos);
            EXPECT_EQ(taken.failure().reason.find('\n'), std::string::npos);
            continue;
        }
        EXPECT_EQ(*taken, *c.taken);
        EXPECT_EQ(i, c.after);
        EXPECT_EQ(request, c.request);
    }
}

TEST(ChanceSeed, SeedGoesWithRandomOnlyAndIsUsedAsGiven) {
    EXPECT_TRUE(checkChanceRequest({}));
    EXPECT_TRUE(checkChanceRequest({true, std::nullopt}));
    EXPECT_TRUE(checkChanceRequest({true, 5}));
    const Status alone = checkChanceRequest({false, 5});
    ASSERT_FALSE(alone);
    EXPECT_EQ(alone.failure().reason, "--seed goes with --random");
    EXPECT_EQ(seedOf({true, 77}), 77u);
}

}  // namespace
}  // namespace lumivane
