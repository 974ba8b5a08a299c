// lumivane --set-background --random [--seed N]: what the command line takes.
#include <gtest/gtest.h>

#include "app/ProgramArguments.h"

namespace lumivane {
namespace {

// Each row of the table holds a command line and either the chance request it must parse to or the
// exact words of its refusal. The loop at the end takes a row down one of two paths, depending on
// whether `chance` is set.
TEST(ProgramArgumentsChance, RandomGoesWithSetBackgroundAndSeedWithRandom) {
    struct Case {
        std::vector<std::string> args;
        std::optional<ChanceRequest> chance;  // none: a usage error
        std::string error;
    };
    // Both orders of the options appear, so the parser may judge the combination only once it has
    // read the whole line. 18446744073709551615 is 2^64 - 1, the largest seed a 64-bit number
    // holds; the row one above it must be refused, not wrapped round to 0.
    const std::vector<Case> cases = {
        {{"--set-background", "--random"}, ChanceRequest{true, std::nullopt}, ""},
        {{"--random", "--set-background"}, ChanceRequest{true, std::nullopt}, ""},
        {{"--set-background", "--random", "--seed", "42"}, ChanceRequest{true, 42}, ""},
        {{"--seed", "18446744073709551615", "--random", "--set-background"},
         ChanceRequest{true, 18446744073709551615ULL}, ""},
        {{"--set-background", "sky.lmv"}, ChanceRequest{}, ""},
        {{"--set-background", "--seed", "42"}, std::nullopt, "--seed goes with --random"},
        {{"--set-background", "--random", "--seed", "forty"}, std::nullopt,
         "--seed takes a whole number from 0 to 18446744073709551615, not \"forty\""},
        {{"--set-background", "--random", "--seed", "-3"}, std::nullopt,
         "--seed takes a whole number from 0 to 18446744073709551615, not \"-3\""},
        {{"--set-background", "--random", "--seed", "18446744073709551616"}, std::nullopt,
         "--seed takes a whole number from 0 to 18446744073709551615, not \"18446744073709551616\""},
        {{"--set-background", "--random", "--seed"}, std::nullopt, "--seed needs a value"},
        {{"--random"}, std::nullopt, "--random goes with --set-background"},
        {{"--random", "--seed", "1", "sky.lmv"}, std::nullopt, "--random goes with --set-background"},
        {{"--set-background", "--random", "sky.lmv"}, std::nullopt,
         "--random and a design file cannot be used together"},
        // After "--" it is a file's name.
        {{"--set-background", "--", "--random"}, ChanceRequest{}, ""},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& a : c.args) shown += a + " ";
        const Result<ProgramArguments> parsed = parseProgramArguments(c.args);
        // The ASSERT below ends the whole test on a mismatch, so past it a failed parse surely has
        // an error to compare and a good one has a `chance` to dereference.
        ASSERT_EQ(parsed.ok(), c.chance.has_value()) << shown;
        if (!parsed) {
            EXPECT_EQ(parsed.failure().reason, c.error) << shown;
            continue;
        }
        EXPECT_EQ(parsed->action, ProgramAction::SetBackground) << shown;
        // A line without --random is compared as well: it must leave the request equal to a
        // default-made one.
        EXPECT_EQ(parsed->chance, *c.chance) << shown;
    }
}

TEST(ProgramArgumentsChance, TheUsageNamesTheOptions) {
    const std::string usage = programUsage();
    // The blank after "--seed N" matters: in the synopsis a bracket follows the N, so the option
    // must also stand somewhere else in the usage.
    for (const char* option : {"--set-background --random [--seed N]", "--random ", "--seed N "})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace lumivane
