// Export Picture's rules: the file and format from the dialog's name and
// filter, the sizes it takes and offers, and the memory a picture needs.
#include "export/ExportPlan.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "model/Defaults.h"

namespace lumivane {
namespace {

// Puts typed names, filters, sides and amounts of free memory through the export's planning
// functions as tables of cases, with no window and no picture drawn. `planExport` brings the rules
// together: it settles the target file as `exportTarget` does, reads both sides from text and
// weighs the memory they need, giving either a plan or a refusal with its reason. The other
// functions supply what a dialog offers before that: a name, a size and the choices of the last
// export.
constexpr PictureFormat Png = PictureFormat::Png;
constexpr PictureFormat Bmp = PictureFormat::Bmp;

TEST(ExportPlan, TypedExtensionWinsAndANameWithoutOneTakesTheFilters) {
    struct Case {
        const char* chosen;
        PictureFormat filter;
        const char* path;
        PictureFormat format;
    };
    // Only the last extension of the file name counts, in upper or lower case, and a known one
    // keeps its typed spelling: "/p/Sky.PNG" stays as it is and gives Png even under the Bmp
    // filter. "/p/sky.png.old" ends in an unknown one and so gains ".png", and the dot in the
    // folder "/p.bmp" is no extension of "sky".
    const Case cases[] = {
        {"/p/sky", Png, "/p/sky.png", Png},
        {"/p/sky", Bmp, "/p/sky.bmp", Bmp},
        {"/p/sky.png", Bmp, "/p/sky.png", Png},
        {"/p/sky.bmp", Png, "/p/sky.bmp", Bmp},
        {"/p/Sky.PNG", Bmp, "/p/Sky.PNG", Png},
        {"/p/sky.Bmp", Png, "/p/sky.Bmp", Bmp},
        // Other extensions are part of the name: the picture is still one of the two.
        {"/p/sky.v2", Png, "/p/sky.v2.png", Png},
        {"/p/sky.jpg", Bmp, "/p/sky.jpg.bmp", Bmp},
        {"/p/sky.png.old", Png, "/p/sky.png.old.png", Png},
        {"/p/png", Bmp, "/p/png.bmp", Bmp},
        {"/p.bmp/sky", Png, "/p.bmp/sky.png", Png},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(exportTarget(c.chosen, c.filter), (ExportTarget{c.path, c.format})) << c.chosen;
    }
}

TEST(ExportPlan, AnotherFilterChangesOnlyTheOfferedExtensions) {
    struct Case {
        const char* typed;
        PictureFormat filter;
        const char* shown;
    };
    // A known extension is replaced whatever its case, so "picture.BMP" becomes "picture.png"
    // under Png. Names without one, with an unknown one, or empty come back untouched; a missing
    // extension is added only when the export is planned.
    const Case cases[] = {
        {"picture.png", Bmp, "picture.bmp"}, {"picture.BMP", Png, "picture.png"}, {"picture.png", Png, "picture.png"},
        {"picture", Bmp, "picture"},         {"sky.jpg", Png, "sky.jpg"},         {"", Bmp, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(nameForFilter(c.typed, c.filter), c.shown) << c.typed;
    EXPECT_EQ(offeredExportName(Png), "picture.png");
    EXPECT_EQ(offeredExportName(Bmp), "picture.bmp");
    for (const ExportFilter& filter : kExportFilters) EXPECT_EQ(formatOfFilter(filter.name), filter.format);
    // A filter name that is not in the list falls back to Png.
    EXPECT_EQ(formatOfFilter("All Files (*)"), Png);
}

TEST(ExportPlan, SidesFromOneTo16384AreTakenAndOthersRefusedWithTheirField) {
    struct Case {
        const char* width;
        const char* height;
        int planWidth;  // 0: refused
        int planHeight;
        const char* refusal;  // part of the message
    };
    // Spaces around a number and leading zeros are accepted, so "0320" is 320. A blank field gets
    // its own "Enter" message instead of the range, and a number too long for any integer type
    // must be refused, not wrap round into the range.
    const Case cases[] = {
        {"1", "1", 1, 1, ""},
        {"16384", "16384", 16384, 16384, ""},
        {" 320 ", "240", 320, 240, ""},
        {"0320", "0240", 320, 240, ""},
        {"0", "240", 0, 0, "width must be a whole number of pixels from 1 to 16384, not \"0\""},
        {"20000", "240", 0, 0, "width must be a whole number of pixels from 1 to 16384, not \"20000\""},
        {"16385", "240", 0, 0, "width"},
        {"320", "0", 0, 0, "height must be a whole number of pixels from 1 to 16384, not \"0\""},
        {"320", "20000", 0, 0, "height"},
        {"", "240", 0, 0, "Enter the picture's width"},
        {"320", "  ", 0, 0, "Enter the picture's height"},
        {"-5", "240", 0, 0, "not \"-5\""},
        {"32a", "240", 0, 0, "not \"32a\""},
        {"3.5", "240", 0, 0, "width"},
        {"99999999999999999999999", "240", 0, 0, "width"},
    };
    for (const Case& c : cases) {
        // The free memory is left unknown, so only the sides can cause a refusal, even for 16384 x
        // 16384.
        const Result<ExportPlan> plan = planExport("/p/sky", Png, c.width, c.height, std::nullopt);
        if (c.planWidth == 0) {
            ASSERT_FALSE(plan) << c.width << " x " << c.height;
            EXPECT_NE(plan.failure().reason.find(c.refusal), std::string::npos) << plan.failure().reason;
        } else {
            ASSERT_TRUE(plan) << c.width << " x " << c.height << ": " << plan.failure().reason;
            EXPECT_EQ(*plan, (ExportPlan{{"/p/sky.png", Png}, {c.planWidth, c.planHeight}}));
        }
    }
}

TEST(ExportPlan, APictureThatNeedsMoreMemoryThanIsFreeIsRefused) {
    // Two surfaces of four bytes a pixel.
    EXPECT_EQ(exportBytesNeeded({16384, 16384}), std::uint64_t{2} << 30);
    // 4000 x 4000 pixels x 4 bytes x 2 surfaces make 128,000,000 bytes.
    EXPECT_EQ(exportBytesNeeded({4000, 4000}), 128'000'000u);
    struct Case {
        const char* side;
        std::optional<std::uint64_t> free;
        bool planned;
    };
    // The limit includes the exact need: 128,000,000 free bytes are enough for a side of 4000 and
    // one byte less is not. A single pixel still needs 8 bytes, so a known amount of zero refuses
    // it, unlike an unknown amount.
    const Case cases[] = {
        {"4000", 128'000'000u, true},
        {"4000", 127'999'999u, false},
        {"16384", std::uint64_t{1} << 30, false},
        {"16384", std::nullopt, true},  // unknown: the work itself finds out
        {"1", 0u, false},
    };
    for (const Case& c : cases) {
        const Result<ExportPlan> plan = planExport("/p/sky.bmp", Png, c.side, c.side, c.free);
        ASSERT_EQ(plan.ok(), c.planned) << c.side;
        if (!c.planned) {
            const std::string& refusal = plan.failure().reason;
            EXPECT_NE(refusal.find("memory"), std::string::npos) << refusal;
            EXPECT_NE(refusal.find(std::string(c.side) + " x " + c.side), std::string::npos) << refusal;
        }
    }
    // The message counts a MB as 2^20 bytes: the need of 2^31 bytes reads as 2048 MB and the 2^30
    // free bytes as 1024 MB.
    const Result<ExportPlan> big = planExport("/p/sky", Png, "16384", "16384", std::uint64_t{1} << 30);
    ASSERT_FALSE(big);
    EXPECT_NE(big.failure().reason.find("2048 MB"), std::string::npos) << big.failure().reason;
    EXPECT_NE(big.failure().reason.find("1024 MB are free"), std::string::npos) << big.failure().reason;
}

TEST(ExportPlan, OffersTheWindowsPictureElseTheDesignsHeldToWhatCanBeMade) {
    const AppState state = startupState();
    const PictureSizePixels design = designPicturePixels(state.design, state.working);
    struct Case {
        std::optional<PictureSizePixels> window;
        PictureSizePixels offered;
    };
    // Each side is held to 1 to 16384 by itself, with no regard to the picture's proportions:
    // 20000 x 0 becomes 16384 x 1.
    const Case cases[] = {
        {std::nullopt, design},
        {PictureSizePixels{1916, 1076}, {1916, 1076}},
        {PictureSizePixels{20000, 0}, {16384, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(defaultExportSize(c.window, state.design, state.working), c.offered);
    // A design whose stored window is wider than any picture, on a screen of one twip a pixel.
    AppState huge = state;
    huge.working.twipsPerPixelX = 1;
    huge.design.pictureWidth = 32767;
    // Makes sure the case is a real one: if the design's width were within the limit, the check
    // below would say nothing about the clamp.
    ASSERT_GT(designPicturePixels(huge.design, huge.working).width, 16384);
    EXPECT_EQ(defaultExportSize(std::nullopt, huge.design, huge.working).width, 16384);
}

TEST(ExportPlan, ScreenSizeIsTheScreensOwnPixels) {
    struct Case {
        int width;
        int height;
        double ratio;
        PictureSizePixels native;
    };
    // Each side is multiplied by the ratio, rounded, then held to the limits: 1707 x 1.5 = 2560.5
    // gives 2561, and 10000 x 2 = 20000 gives 16384. A ratio of zero or NaN counts as 1; NaN needs
    // its own case because it compares false with every number, so a plain test for "zero or less"
    // would let it through.
    const Case cases[] = {
        {1920, 1080, 1.0, {1920, 1080}},
        {1920, 1080, 2.0, {3840, 2160}},
        {1280, 800, 1.25, {1600, 1000}},
        {1366, 768, 1.5, {2049, 1152}},
        {1707, 960, 1.5, {2561, 1440}},  // halves round away from zero
        {1920, 1080, 0.0, {1920, 1080}},  // a screen that tells no ratio
        {1920, 1080, std::numeric_limits<double>::quiet_NaN(), {1920, 1080}},
        {10000, 0, 2.0, {16384, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(nativeScreenSize(c.width, c.height, c.ratio), c.native) << c.width << " " << c.ratio;
}

TEST(ExportPlan, RemembersTheFolderAndFormatOfTheLastExport) {
    ExportChoices choices;
    EXPECT_EQ(choices.folder, "");
    EXPECT_EQ(choices.format, Png);
    // Only the folder part of the path is kept, without the file name or a closing slash.
    rememberExport(choices, {"/home/u/Pictures/sky.bmp", Bmp});
    EXPECT_EQ(choices.folder, "/home/u/Pictures");
    EXPECT_EQ(choices.format, Bmp);
}

}  // namespace
}  // namespace lumivane
