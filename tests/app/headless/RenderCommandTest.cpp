// lumivane-render: its exit statuses, messages and files. The command runs
// in the test's own process without a text printer; what needs one, or the
// program's own limits and libraries, runs the program itself. Its files are
// read back by the test's own readers.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/ProgramVersion.h"
#include "app/headless/RenderCommand.h"
#include "design/DesignCodec.h"
#include "model/Defaults.h"
#include "model/Design.h"
#include "picture/PicturePlace.h"
#include "picture/TextCost.h"
#include "support/ImageFiles.h"
#include "support/PixelScan.h"
#include "support/ProgramRun.h"
#include "support/RenderCommandRun.h"
#include "support/TempFolder.h"

namespace lumivane {
namespace {

namespace fs = std::filesystem;

// The program itself, which prints texts in Qt's fonts through its text module.
test::ProgramRun program(const std::vector<std::string>& args, const std::vector<std::string>& environment = {},
                         const std::vector<test::ChildLimit>& limits = {}) {
    return test::runProgram(LUMIVANE_RENDER_EXE, args, environment, limits);
}

// The picture size of a PNG or BMP file, 0 × 0 where it cannot be read.
struct Size {
    int width = 0, height = 0;
    // Compares both sides at once, and with the printer below a failed check shows "324x164"
    // instead of raw bytes.
    friend bool operator==(const Size&, const Size&) = default;
    friend std::ostream& operator<<(std::ostream& o, const Size& s) { return o << s.width << "x" << s.height; }
};
// Any name that does not end in .bmp is read as PNG, which also fits thumbnails, since they are
// PNG files whatever they are called.
test::ImageFile readPicture(const std::string& path) {
    return path.ends_with(".bmp") ? test::readBmpFile(path) : test::readPngFile(path);
}
// A file that cannot be read is recorded as a failure by EXPECT and the test goes on; ASSERT
// cannot be used in a function that returns a value.
Size sizeOf(const std::string& path) {
    const test::ImageFile f = readPicture(path);
    EXPECT_TRUE(f.ok()) << path << ": " << f.problem;
    return {f.width, f.height};
}

// Each test gets a fresh, empty temporary folder, so the tests can count its entries to prove that
// a run left nothing behind.
class RenderCommandTest : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return temp.path(name); }
    void writeFile(const std::string& name, const std::string& bytes) const {
        // The stream is destroyed here, so the file is written and closed before the caller starts
        // a render that reads it.
        std::ofstream(path(name), std::ios::binary) << bytes;
    }
    // Counts folders as well as files, which the test with a folder in the output's place relies
    // on.
    std::size_t fileCount() const { return temp.entries(); }
    test::TempFolder temp{"lumivane-render-test"};
    // Set from `temp`, so it must stay declared after it: members are initialised in the order of
    // declaration.
    const fs::path dir = temp.path();
};

TEST_F(RenderCommandTest, WritesABitmapOfTheAskedSize) {
    const RenderRun run = render({"--size", "320x240", path("out.bmp")});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const test::ImageFile image = test::readBmpFile(path("out.bmp"));
    ASSERT_TRUE(image.ok()) << image.problem;
    EXPECT_EQ(image.width, 320);
    EXPECT_EQ(image.height, 240);
    // 24 bits a pixel: a 54-byte header and rows of 960 bytes.
    EXPECT_EQ(fs::file_size(path("out.bmp")), 54u + 240u * 960u);
    // The picture is the only entry, so no working file stays beside it.
    EXPECT_EQ(fileCount(), 1u);
}

// Without --size the picture is the one the window makes, and Save and Copy
// give: inside its sizing border, grown as the window grows for many tiles.
TEST_F(RenderCommandTest, DefaultSizeIsThePictureTheWindowMakesForTheDesign) {
    // No design is named, so this is the start-up design. Its picture is 324 x 164, which is a
    // window of 332 x 172 less 8 pixels each way for the sizing border.
    ASSERT_EQ(render({path("out.png")}).status, 0);
    EXPECT_EQ(sizeOf(path("out.png")), (Size{324, 164}));

    struct Case {
        const char* what;
        std::int16_t width, height, repeatX;
        Size picture;
    };
    // Widths and heights are in twips, 15 to the pixel, with fractions dropped: 1507 / 15 gives
    // 100. Each expected size is the window's less 8. In the first row the window's height is 12 +
    // 12 = 24, so the picture's is 16; in the second its width grows from 332 to 12 x 30 + 12 =
    // 372, so the picture's is 364.
    const Case cases[] = {
        // 100.47 × 1.47 pixels: the height grows to hold one 12-pixel tile and the frame.
        {"small", 1507, 22, 1, Size{100 - 8, 24 - 8}},
        // Thirty tiles across need (12 × 30 + 12) pixels of window.
        {"many tiles", 332 * 15, 172 * 15, 30, Size{372 - 8, 164}},
    };
    for (const Case& c : cases) {
        Design design;
        design.pictureWidth = c.width;
        design.pictureHeight = c.height;
        design.repeatX = c.repeatX;
        design.pattern = 7;
        writeFile("d.lmv", encodeDesign(design)->bytes);
        ASSERT_EQ(render({"--design", path("d.lmv"), path("d.png")}).status, 0) << c.what;
        EXPECT_EQ(sizeOf(path("d.png")), c.picture) << c.what;
    }
}

TEST_F(RenderCommandTest, DesignFileIsReadAndBroughtIntoRange) {
    Design design;
    design.pattern = 5;
    // Only the bad part is replaced, and by 0, not by the nearest allowed value 255: {10, 300, 30}
    // is painted as {10, 0, 30}.
    design.colors[2] = {10, 300, 30};  // green out of range: the validity rule makes it 0
    writeFile("bg.lmv", encodeDesign(design)->bytes);
    ASSERT_EQ(render({"--design", path("bg.lmv"), "--size", "8x8", path("bg.png")}).status, 0);
    const test::ImageFile picture = test::readPngFile(path("bg.png"));
    ASSERT_TRUE(picture.ok()) << picture.problem;
    // The pixel lies in the middle of the 8 x 8 picture, away from anything drawn along its edges.
    EXPECT_EQ(picture.at(4, 4), test::wordOf({10, 0, 30}));
}

// Each bad file is tried as a plain picture and as a thumbnail, and must give the same status and
// step message both times. Unlike texts that cannot be printed, an unreadable design is an error
// for a thumbnail too.
TEST_F(RenderCommandTest, UnreadableDesignsExitOneWithTheStepMessageAndWriteNothing) {
    Design design;
    design.textItems[0].text = "cut";
    const std::string whole = encodeDesign(design)->bytes;
    // The first 100 bytes of a valid file: reading starts well and then runs out part way, which
    // must be reported with the step it reached, not with that of a missing file.
    writeFile("short.lmv", whole.substr(0, 100));
    struct Case { std::string file; std::string message; };
    const Case cases[] = {
        {path("missing.lmv"), "Error at ReadData 001"},
        {path("short.lmv"), "Error at ReadData 010\n 40\n 4"},
    };
    for (const Case& c : cases) {
        // A thumbnail service hands over whatever file it finds: the same answer.
        for (const char* size : {"", "256"}) {
            std::vector<std::string> args = {"--design", c.file, path("never.bmp")};
            // An empty size stands for "no --thumbnail". The option goes in front, so the output
            // name stays last.
            if (*size != 0) args.insert(args.begin(), {"--thumbnail", size});
            const RenderRun run = render(args);
            EXPECT_EQ(run.status, 1) << size;
            EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
            EXPECT_EQ(fileCount(), 1u) << size;  // short.lmv alone
        }
    }
}

TEST_F(RenderCommandTest, UsageErrorsExitTwoWithAReasonAndTheUsage) {
    // The numeric rows sit just outside the limits where they can: 0 and 16385 for a side, 0 and
    // 257 for threads, 0 and 2401 for dpi. "99999999999x2" does not fit 32 bits and must be
    // refused, not cut down to something valid. The name a.jpg is refused here, while with
    // --thumbnail any name will do.
    const std::vector<std::vector<std::string>> cases = {
        {"--size", "0x10", path("a.bmp")},
        {"--size", "16385x10", path("a.bmp")},
        {"--size", "10x-3", path("a.bmp")},
        {"--size", "99999999999x2", path("a.bmp")},
        {"--size", "10", path("a.bmp")},
        {"--size"},
        {"--threads", "0", path("a.bmp")},
        {"--threads", "257", path("a.bmp")},
        {"--threads", "two", path("a.bmp")},
        {"--threads"},
        {"--dpi", "0", path("a.bmp")},
        {"--dpi", "2401", path("a.bmp")},
        {"--dpi", "1.5", path("a.bmp")},
        {"--dpi"},
        {"--thumbnail", "0", path("a.png")},
        {"--thumbnail", "16385", path("a.png")},
        {"--thumbnail", "12x12", path("a.png")},
        {"--thumbnail"},
        {"--thumbnail", "64", "--size", "10x10", path("a.png")},
        {path("a.jpg")},
        {},
        {"--bogus", path("a.bmp")},
        {path("a.bmp"), path("b.bmp")},
    };
    for (const auto& args : cases) {
        const RenderRun run = render(args);
        EXPECT_EQ(run.status, 2) << run.err;
        EXPECT_NE(run.err.find("lumivane-render: "), std::string::npos);
        EXPECT_NE(run.err.find("Usage: lumivane-render"), std::string::npos);
    }
    // Checked once after all rows: a refused line must not have created even an empty output file.
    EXPECT_EQ(fileCount(), 0u);
}

// Mean colour of each of 4 × 4 blocks of an image, to compare a picture
// with its thumbnail at a glance.
struct Mean {
    int red = 0, green = 0, blue = 0;
};
// Works for images of any size from 4 x 4 up, which is what lets a picture be compared with its
// smaller copy: block i of one covers the same part of the scene as block i of the other. With a
// side below 4 some blocks would hold no pixel and the mean would divide by zero.
std::vector<Mean> blockMeans(const test::ImageFile& image) {
    std::vector<Mean> means;
    for (int by = 0; by < 4; ++by) {
        for (int bx = 0; bx < 4; ++bx) {
            double r = 0, g = 0, b = 0;
            int n = 0;
            // Multiplying before dividing makes neighbouring blocks meet without gap or overlap
            // when the side is not a multiple of 4. A height of 65 gives the limits 0, 16, 32, 48
            // and 65, so the last block takes the spare row.
            for (int y = by * image.height / 4; y < (by + 1) * image.height / 4; ++y) {
                for (int x = bx * image.width / 4; x < (bx + 1) * image.width / 4; ++x, ++n) {
                    const std::uint32_t p = image.at(x, y);
                    // The pixel word holds red in bits 16 to 23, green in 8 to 15 and blue in 0 to
                    // 7; whatever lies above them is ignored.
                    r += (p >> 16) & 0xff;
                    g += (p >> 8) & 0xff;
                    b += p & 0xff;
                }
            }
            means.push_back({static_cast<int>(std::lround(r / n)), static_cast<int>(std::lround(g / n)),
                             static_cast<int>(std::lround(b / n))});
        }
    }
    return means;
}

TEST_F(RenderCommandTest, ThumbnailIsThePictureMadeSmallerToFitTheSquare) {
    ASSERT_EQ(render({path("whole.png")}).status, 0);
    // Thumbnail services choose their own output names: a PNG all the same.
    const RenderRun run = render({"--thumbnail", "128", path("thumb.tmp")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const test::ImageFile thumb = test::readPngFile(path("thumb.tmp"));
    ASSERT_TRUE(thumb.ok()) << thumb.problem;
    // 128 x 164 / 324 is 64.8, rounded to 65.
    EXPECT_EQ((Size{thumb.width, thumb.height}), (Size{128, 65}));  // 324 × 164 kept in proportion
    const test::ImageFile whole = test::readPngFile(path("whole.png"));
    ASSERT_TRUE(whole.ok()) << whole.problem;
    // The two images differ in size, so they cannot be compared pixel by pixel. Averages over the
    // same sixteenth of each must agree within 8 of 255, which leaves room for the smoothing and
    // for block limits that fall on slightly different places.
    const std::vector<Mean> want = blockMeans(whole);
    const std::vector<Mean> got = blockMeans(thumb);
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[i].red, want[i].red, 8) << "block " << i;
        EXPECT_NEAR(got[i].green, want[i].green, 8) << "block " << i;
        EXPECT_NEAR(got[i].blue, want[i].blue, 8) << "block " << i;
    }

    // A tall design keeps its proportions; a picture that fits keeps its size.
    Design tall;
    tall.pictureWidth = 100 * 15;
    tall.pictureHeight = 300 * 15;
    writeFile("tall.lmv", encodeDesign(tall)->bytes);
    struct Case { std::string design; std::string side; Size size; };
    // The longer side is brought to the given number and the other is rounded to the nearest: 64 x
    // 92 / 292 is 20.2, so 20, and 256 x 92 / 292 is 80.7, so 81. With 512 the picture already
    // fits and is not enlarged. With 1 the height would be 0.5 and still comes out as a whole
    // pixel.
    const Case cases[] = {
        {path("tall.lmv"), "64", {20, 64}},  // its window's picture is 92 × 292
        {path("tall.lmv"), "256", {81, 256}},
        {"", "512", {324, 164}},
        {"", "1", {1, 1}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--thumbnail", c.side, path("t.png")};
        // A row without a design renders the start-up design, so --design is left off altogether.
        if (!c.design.empty()) args.insert(args.begin(), {"--design", c.design});
        ASSERT_EQ(render(args).status, 0) << c.side;
        EXPECT_EQ(sizeOf(path("t.png")), c.size) << c.design << " " << c.side;
    }
}

// render() has no text printer. For a thumbnail that is no failure: the picture is made without
// its texts, status 0, and a line on stderr says so. The same design asked for as a plain picture
// exits 3, as a later test shows.
TEST_F(RenderCommandTest, ThumbnailLeavesOutTextsItCannotPrint) {
    Design design;
    design.textItems[0] = {.text = "Hi", .fontName = "Arial", .fontSize = 12, .color = {200, 0, 0},
                           .bold = 0, .italic = 0, .underline = 0, .strikethrough = 0, .x = 5, .y = 5};
    writeFile("text.lmv", encodeDesign(design)->bytes);
    const RenderRun run = render({"--design", path("text.lmv"), "--thumbnail", "64", path("t.png")});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "lumivane-render: the texts are left out: no text printer\n");
    EXPECT_EQ(sizeOf(path("t.png")), (Size{64, 32}));
}

// Glyphs above 64 pixels are filled from their outlines wherever they are
// drawn: thousands of them keep the renderer busy for seconds. A thumbnail
// service runs it on any file unasked, so there the renderer gives up
// before drawing; asked for a picture, it draws one.
TEST_F(RenderCommandTest, AThumbnailWhoseTextsCostTooMuchGivesUpAndWritesNothing) {
    Design design;
    design.pictureWidth = 200 * 15;
    design.pictureHeight = 40 * 15;
    // At 96 dpi, 49 points are 65.3 pixels, just above the 64 named above; 48 points would be
    // exactly 64.
    design.textItems[3] = {.text = "", .fontName = "Arial", .fontSize = 49, .color = {255, 255, 255},
                           .bold = 0, .italic = 0, .underline = 0, .strikethrough = 0, .x = 0, .y = -20};
    PictureOptions options;
    const PictureSizePixels picture = designPicturePixels(design, startupState().working);
    // The cost depends on the options as well as on the text, so the estimate here must be given
    // the picture's height, as designPicturePixels works it out.
    options.height = picture.height;
    // The longest text the bound lets through, and one character more.
    design.textItems[3].text = "W";
    // The cost of a single W, divided into the bound and rounded down, is the longest run that
    // still passes. With a cost of 30 and a bound of 100 that would be 3 letters, and 4 would be
    // too many. This counts on the cost growing evenly with the number of equal letters.
    const auto most = static_cast<std::size_t>(kThumbnailTextCost / textPrintingCost(design, options));
    design.textItems[3].text.assign(most, 'W');
    writeFile("at.lmv", encodeDesign(design)->bytes);
    design.textItems[3].text.assign(most + 1, 'W');
    writeFile("over.lmv", encodeDesign(design)->bytes);

    struct Case {
        const char* what;
        std::vector<std::string> args;
        bool canPrintText;
        int status;
        std::string err;
    };
    // Must be built after the last assign: the design now holds the text that is one letter too
    // long, and the message quotes the cost of exactly that text.
    const std::string tooCostly = "lumivane-render: no thumbnail: the texts are too costly to print (" +
                                  std::to_string(textPrintingCost(design, options)) + ", at most " +
                                  std::to_string(kThumbnailTextCost) + ")\n";
    const std::string over = path("over.lmv");
    // Around the one row that gives up, each other row changes a single thing: one letter fewer,
    // --no-text, no printer, or no --thumbnail. The bound therefore applies only where a thumbnail
    // would really print its texts.
    const Case cases[] = {
        {"over the bound", {"--design", over, "--thumbnail", "256", path("t.png")}, true, 4, tooCostly},
        {"at the bound", {"--design", path("at.lmv"), "--thumbnail", "256", path("t.png")}, true, 0, ""},
        {"texts left out", {"--design", over, "--thumbnail", "256", "--no-text", path("t.png")}, true, 0, ""},
        {"no fonts", {"--design", over, "--thumbnail", "256", path("t.png")}, false, 0,
         "lumivane-render: the texts are left out: no text printer\n"},
        {"a picture, not a thumbnail", {"--design", over, path("t.png")}, true, 0, ""},
    };
    for (const Case& c : cases) {
        // Takes away the picture of the row before, which would otherwise make the exists() check
        // below pass or fail wrongly.
        fs::remove(path("t.png"));
        // Only the program itself has the fonts to print with.
        RenderRun run;
        // Rows that print go through the executable. The row without fonts runs in the test's
        // process, where there is no printer.
        if (c.canPrintText) {
            const test::ProgramRun ran = program(c.args);
            run = {ran.status, ran.out, ran.err};
        } else {
            run = render(c.args);
        }
        EXPECT_EQ(run.status, c.status) << c.what;
        EXPECT_EQ(run.err, c.err) << c.what;
        EXPECT_EQ(fs::exists(path("t.png")), c.status == 0) << c.what;
        if (c.status == 0) {
            // The picture fits a square of 256, so a thumbnail keeps its full height, the same as
            // the plain picture.
            EXPECT_EQ(sizeOf(path("t.png")).height, picture.height) << c.what;
        }
    }
    // Status 4 has to be explained in the help, as callers tell this refusal from the other
    // failures by its number.
    EXPECT_NE(render({"--help"}).out.find("  4  no thumbnail"), std::string::npos);
}

// The number of threads may change only the time taken. Each format is checked separately, since
// the two are written by different encodings of the same pixels.
TEST_F(RenderCommandTest, FilesAreTheSameOnOneThreadAndOnMany) {
    for (const std::string format : {"bmp", "png"}) {
        ASSERT_EQ(render({"--size", "700x500", "--threads", "1", path("one." + format)}).status, 0);
        ASSERT_EQ(render({"--size", "700x500", "--threads", "5", path("many." + format)}).status, 0);
        std::ifstream one(path("one." + format), std::ios::binary), many(path("many." + format), std::ios::binary);
        const std::string a((std::istreambuf_iterator<char>(one)), {}), b((std::istreambuf_iterator<char>(many)), {});
        // Two files that are missing or empty would compare as equal, so the size is checked
        // first.
        EXPECT_GT(a.size(), 1000u) << format;
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing both binary files into the
        // test's output.
        EXPECT_TRUE(a == b) << format;
    }
}

TEST_F(RenderCommandTest, HelpPrintsTheUsage) {
    const RenderRun run = render({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("Usage: lumivane-render"), std::string::npos);
}

TEST_F(RenderCommandTest, VersionPrintsTheReleaseAndWritesNoPicture) {
    // Taken before anything else, as --help is: the output name is never looked at.
    const RenderRun run = render({"--size", "4x4", "--version", path("out.bmp")});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "lumivane-render " + programVersion() + "\n");
    // No character other than a digit or a dot may occur in the version.
    EXPECT_EQ(programVersion().find_first_not_of("0123456789."), std::string::npos) << programVersion();
    EXPECT_EQ(fileCount(), 0u);
}

TEST_F(RenderCommandTest, UnwritableOutputExitsThreeAndKeepsTheEarlierFile) {
    writeFile("keep.bmp", "earlier");
    // The folder is not created on demand: a path through folders that do not exist is an error.
    const RenderRun missingFolder = render({"--size", "4x4", path("no/such/folder/out.bmp")});
    EXPECT_EQ(missingFolder.status, 3);
    EXPECT_NE(missingFolder.err.find("cannot write"), std::string::npos);
    // A folder standing where the file should go cannot be replaced.
    fs::create_directory(path("taken.bmp"));
    EXPECT_EQ(render({"--size", "4x4", path("taken.bmp")}).status, 3);
    EXPECT_TRUE(fs::is_directory(path("taken.bmp")));
    std::ifstream kept(path("keep.bmp"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "earlier");
    // These are keep.bmp and the folder taken.bmp. A working file left by either failed run would
    // raise the count.
    EXPECT_EQ(fileCount(), 2u);
}

// A plain picture without its texts would be wrong without anyone noticing, so here the missing
// printer is an error and no file appears. Only --no-text, an explicit wish, lets the same design
// through.
TEST_F(RenderCommandTest, TextsWithoutAPrinterExitThreeAndWriteNothing) {
    Design design;
    design.textItems[0] = {.text = "Hi", .fontName = "Arial", .fontSize = 12, .color = {200, 0, 0},
                           .bold = 0, .italic = 0, .underline = 0, .strikethrough = 0, .x = 5, .y = 5};
    writeFile("text.lmv", encodeDesign(design)->bytes);
    const RenderRun run = render({"--design", path("text.lmv"), "--size", "40x30", path("t.bmp")});
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.err, "lumivane-render: cannot print the texts: no text printer\n");
    EXPECT_FALSE(fs::exists(path("t.bmp")));
    // Left out, the texts need no printer.
    EXPECT_EQ(render({"--design", path("text.lmv"), "--size", "40x30", "--no-text", path("t.bmp")}).status, 0);
}

// The other status checks mostly call the command as a function; this one makes sure that the
// executable passes the status on to the system.
TEST_F(RenderCommandTest, TheProgramItselfExitsWithTheSameStatus) {
    const test::ProgramRun made = program({"--size", "40x30", path("p.bmp")});
    EXPECT_EQ(made.status, 0) << made.err;
    EXPECT_TRUE(fs::exists(path("p.bmp")));
    // The output name is relative and would land in the current folder, but the design is read
    // first, so the run fails before anything is written.
    const test::ProgramRun missing = program({"--design", path("none.lmv"), "x.bmp"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "lumivane-render: " + path("none.lmv") + ": Error at ReadData 001\n");
}

// The earlier file is the very one to be replaced, so this shows that the old content goes only
// once the new file is complete.
TEST_F(RenderCommandTest, TheProgramOverTheFileSizeLimitExitsThreeAndLeavesOnlyTheEarlierFile) {
    writeFile("big.bmp", "earlier");
    // The picture needs 54 + 200 x 600 = 120054 bytes, far above the 4096 allowed, so writing
    // fails part way through.
    const test::ProgramRun run = program({"--size", "200x200", path("big.bmp")}, {}, {{RLIMIT_FSIZE, 4096}});
    // Going over this limit raises SIGXFSZ, which by default kills the process. The program must
    // outlive it and see a failed write instead, or it could neither tidy up nor give the reason.
    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.err, "lumivane-render: cannot write " + path("big.bmp") + ": File too large\n");
    std::ifstream kept(path("big.bmp"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "earlier");
    EXPECT_EQ(fileCount(), 1u);
}

// Two surfaces of 16384 x 16384 pixels take 2 GiB. With room for only one,
// the program says so and writes nothing, rather than a picture copied from
// a tile that was never made.
TEST_F(RenderCommandTest, TheProgramWithoutMemoryForThePictureExitsThreeAndWritesNothing) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the address and thread sanitizers reserve more address space than the limit leaves";
#endif
    // One surface takes 16384 x 16384 x 4 bytes, 1 GiB. The limit of 1536 MiB on the address space
    // has room for that and the program, but not for a second one.
    const test::ProgramRun run =
        program({"--size", "16384x16384", "--threads", "1", path("big.bmp")}, {}, {{RLIMIT_AS, rlim_t{1536} << 20}});
    // The program has to end by itself with a status; being killed or aborting for want of memory
    // would fail here, before the status is looked at.
    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.err, "lumivane-render: cannot make a 16384x16384 picture: there is not enough memory for it\n");
    EXPECT_EQ(fileCount(), 0u);
}

TEST_F(RenderCommandTest, TheProgramItselfPrintsTexts) {
    // The program starts Qt's font system only for a picture with texts.
    Design design;
    // With this pattern the ground is painted in colors[2], here white, so the red of the text
    // stands out from it.
    design.pattern = 5;
    design.colors[2] = {255, 255, 255};
    design.textItems[2] = {.text = "Lumivane", .fontName = "Arial", .fontSize = 20, .color = {200, 0, 0},
                           .bold = 1, .italic = 0, .underline = 0, .strikethrough = 0, .x = 5, .y = 5};
    writeFile("text.lmv", encodeDesign(design)->bytes);
    const test::ProgramRun run = program({"--design", path("text.lmv"), "--size", "160x50", path("text.png")});
    ASSERT_EQ(run.status, 0) << run.err;
    const test::ImageFile image = test::readPngFile(path("text.png"));
    ASSERT_TRUE(image.ok()) << image.problem;
    int red = 0;
    // A comparison counts as 1 or 0, so this adds up the pixels of exactly the text's colour.
    // Smoothed edges are mixed with the ground and do not count; bold letters at 20 points have
    // enough solid inside to pass 30.
    for (const std::uint32_t p : image.words) red += p == test::wordOf({200, 0, 0});
    EXPECT_GT(red, 30);
}

// A screen scaled to 200 % prints at 192 dpi: the text twice as large at
// the same corner, and the file says so.
TEST_F(RenderCommandTest, DpiScalesTheTextsAndTheFilesResolution) {
    Design design;
    design.textItems[0] = {.text = "WW", .fontName = "Arial", .fontSize = 20, .color = {255, 255, 255},
                           .bold = 1, .italic = 0, .underline = 0, .strikethrough = 0, .x = 10, .y = 10};
    writeFile("text.lmv", encodeDesign(design)->bytes);
    // What one run leaves to measure: the box around the text's pixels and the resolution written
    // in the file. Both edges of the box are pixels of the text, hence the + 1: from 10 to 12 is a
    // width of 3.
    struct Inked {
        test::Extent box;
        int dotsPerMeter = 0;
        int width() const { return box.right - box.left + 1; }
        int height() const { return box.bottom - box.top + 1; }
    };
    const auto inked = [&](const std::string& dpi) {
        const std::string out = path("dpi" + dpi + ".bmp");
        // The scan below takes every pure white pixel for text, so --no-borders keeps the frame
        // out of the box. The size in pixels stays the same for both runs; only the dpi differs.
        const test::ProgramRun run =
            program({"--design", path("text.lmv"), "--size", "300x200", "--dpi", dpi, "--no-borders", out});
        EXPECT_EQ(run.status, 0) << run.err;
        const test::ImageFile image = test::readBmpFile(out);
        EXPECT_TRUE(image.ok()) << image.problem;
        // Looks for the smallest box around the pixels in the text's colour; half-covered edge
        // pixels have other colours and stay outside, one reason why the sizes below are compared
        // with some slack.
        const test::Extent box = test::extentOfWord(image.width, image.height, test::wordOf({255, 255, 255}),
                                                    [&](int x, int y) { return image.at(x, y); });
        return Inked{box, image.dotsPerMeterX};
    };
    const Inked plain = inked("96");
    const Inked doubled = inked("192");
    // With no white pixel found the box means nothing, and the comparisons after it would be
    // between meaningless numbers.
    ASSERT_GT(plain.box.count, 0);
    EXPECT_NEAR(doubled.width(), 2 * plain.width(), 3);
    EXPECT_NEAR(doubled.height(), 2 * plain.height(), 3);
    // The text's corner stays at pixel 10 whatever the dpi; only the gap from there to the first
    // ink doubles. Ink starting at 12 at 96 dpi should start near 14 at 192, not at 24.
    EXPECT_NEAR(doubled.box.left - 10, 2 * (plain.box.left - 10), 2);
    // Dots per metre are dpi / 0.0254, rounded: 96 gives 3779.5, so 3780, and 192 gives 7559.1, so
    // 7559. The second is therefore not twice the first.
    EXPECT_EQ(plain.dotsPerMeter, 3780);
    EXPECT_EQ(doubled.dotsPerMeter, 7559);
}

TEST_F(RenderCommandTest, TheProgramLoadsQtOnlyForAPictureWithTexts) {
    Design design;
    design.textItems[1] = {.text = "Qt", .fontName = "Arial", .fontSize = 12, .color = {0, 0, 0},
                           .bold = 0, .italic = 0, .underline = 0, .strikethrough = 0, .x = 2, .y = 2};
    writeFile("text.lmv", encodeDesign(design)->bytes);
    const auto loadsQt = [&](const std::vector<std::string>& args) {
        // LD_DEBUG=files makes the dynamic loader report on stderr each library it loads, also
        // those opened while the program runs. That is why stderr is searched here and not
        // expected to be empty.
        const test::ProgramRun run = program(args, {"LD_DEBUG=files"});
        EXPECT_EQ(run.status, 0);
        return run.err.find("libQt6Gui") != std::string::npos;
    };
    const std::string designFile = path("text.lmv");
    const std::string out = path("q.png");
    EXPECT_FALSE(loadsQt({"--size", "40x30", out}));
    EXPECT_FALSE(loadsQt({"--design", designFile, "--no-text", "--size", "40x30", out}));
    // The one run that must load Qt also proves the method: if the loader's report were missing or
    // named otherwise, the three runs that expect no Qt would pass for nothing.
    EXPECT_TRUE(loadsQt({"--design", designFile, "--size", "40x30", out}));
    EXPECT_FALSE(loadsQt({"--help"}));
}

}  // namespace
}  // namespace lumivane
