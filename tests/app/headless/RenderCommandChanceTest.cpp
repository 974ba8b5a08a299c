// lumivane-render --random [--seed N]: a design by chance, its seed told on
// stdout so the picture can be made again.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/headless/RenderCommand.h"
#include "chance/ChanceDesign.h"
#include "design/DesignCodec.h"
#include "support/FileBytes.h"
#include "support/ProgramRun.h"
#include "support/RenderCommandRun.h"
#include "support/TempFolder.h"

namespace lumivane {
namespace {

// GoogleTest makes a new fixture object for each test, so each gets its own temporary folder and a
// name such as a.png in one test cannot meet the same name in another.
class RenderCommandChanceTest : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return temp.path(name); }
    test::TempFolder temp{"lumivane-render-chance-test"};
};

TEST_F(RenderCommandChanceTest, CommandLinesAreTakenOrRefusedWithAReason) {
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string said;  // on stdout when written, in the reason on stderr when refused
    };
    const std::string design = path("d.lmv");
    // The design file really exists and is valid, so the row that joins --random with --design can
    // be refused only for the combination, not for a file that cannot be read.
    std::ofstream(design, std::ios::binary) << encodeDesign(Design{})->bytes;
    // The seed told is the number as read, not the text as typed: "007" comes back as 7. The
    // largest 64-bit value is taken and one more is refused. All refusals are usage errors with
    // status 2, told apart by their reason.
    const Case cases[] = {
        {{"--random", "--seed", "42", path("a.png")}, 0, "seed 42\n"},
        {{"--seed", "18446744073709551615", "--size", "32x18", "--random", path("b.bmp")}, 0,
         "seed 18446744073709551615\n"},
        {{"--random", "--seed", "007", "--thumbnail", "16", path("c.png")}, 0, "seed 7\n"},
        {{"--seed", "5", path("a.png")}, 2, "--seed goes with --random"},
        {{"--random", "--seed", "five", path("a.png")}, 2, "--seed takes a whole number"},
        {{"--random", "--seed", "-1", path("a.png")}, 2, "--seed takes a whole number"},
        {{"--random", "--seed", "18446744073709551616", path("a.png")}, 2, "--seed takes a whole number"},
        {{"--random", "--seed"}, 2, "--seed needs a value"},
        {{"--random", "--design", design, path("a.png")}, 2, "--random and --design cannot be used together"},
        {{"--random"}, 2, "OUTPUT is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front() + " ... " + c.args.back());
        const RenderRun run = render(c.args);
        EXPECT_EQ(run.status, c.status) << run.err;
        if (c.status == 0) {
            // On success the seed line must be all of stdout, so a script can read it. A refusal
            // is only searched for its opening words, because more text follows them.
            EXPECT_EQ(run.out, c.said);
            EXPECT_EQ(run.err, "");
        } else {
            EXPECT_EQ(run.out, "");
            EXPECT_NE(run.err.find("lumivane-render: " + c.said), std::string::npos) << run.err;
        }
    }
}

// The picture of --random --seed N is the picture of the design chanceDesign
// makes of N, saved and rendered as a file.
TEST_F(RenderCommandChanceTest, TheSeedsPictureIsItsDesignsPicture) {
    // Closed at the end of the statement, so the file is complete before the second render reads
    // it.
    std::ofstream(path("chance.lmv"), std::ios::binary) << encodeDesign(chanceDesign(99))->bytes;
    ASSERT_EQ(render({"--random", "--seed", "99", "--size", "96x54", path("random.png")}).status, 0);
    // Both runs get the same --size, which leaves the design as the only thing that could make the
    // bytes differ.
    ASSERT_EQ(render({"--design", path("chance.lmv"), "--size", "96x54", path("file.png")}).status, 0);
    EXPECT_EQ(test::readBytes(path("random.png")), test::readBytes(path("file.png")));
}

// The program itself, twice with a seed: the same bytes; without one, the
// seed it prints makes the same picture again.
TEST_F(RenderCommandChanceTest, TheProgramMakesTheSamePictureOfTheSameSeed) {
    // Unlike render(), which works inside the test's process, this starts the built executable, so
    // nothing kept in memory can carry over from one picture to the next.
    const auto run = [&](std::vector<std::string> args) { return test::runProgram(LUMIVANE_RENDER_EXE, args); };
    const test::ProgramRun first = run({"--random", "--seed", "1234567890", "--size", "320x180", path("1.png")});
    const test::ProgramRun second = run({"--random", "--seed", "1234567890", "--size", "320x180", path("2.png")});
    ASSERT_EQ(first.status, 0) << first.err;
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(first.out, "seed 1234567890\n");
    const std::string bytes = test::readBytes(path("1.png"));
    // Without this, two files that came out empty would pass as equal below.
    EXPECT_FALSE(bytes.empty());
    EXPECT_EQ(test::readBytes(path("2.png")), bytes);
    // The next seed must give other bytes; otherwise a program that ignored the seed would pass
    // the comparison above.
    ASSERT_EQ(run({"--random", "--seed", "1234567891", "--size", "320x180", path("3.png")}).status, 0);
    EXPECT_NE(test::readBytes(path("3.png")), bytes);

    const test::ProgramRun unseeded = run({"--random", "--size", "320x180", path("4.png")});
    ASSERT_EQ(unseeded.status, 0) << unseeded.err;
    ASSERT_TRUE(unseeded.out.starts_with("seed ")) << unseeded.out;
    ASSERT_TRUE(unseeded.out.ends_with("\n"));
    // Cuts the number out of "seed N" and its newline: 5 characters go at the front and 1 at the
    // end, so "seed 42" plus newline, 8 long, gives substr(5, 2). The two ASSERTs above guarantee
    // at least 6 characters; with fewer, the unsigned subtraction would wrap.
    const std::string seed = unseeded.out.substr(5, unseeded.out.size() - 6);
    ASSERT_EQ(run({"--random", "--seed", seed, "--size", "320x180", path("5.png")}).status, 0);
    EXPECT_EQ(test::readBytes(path("5.png")), test::readBytes(path("4.png")));
}

}  // namespace
}  // namespace lumivane
