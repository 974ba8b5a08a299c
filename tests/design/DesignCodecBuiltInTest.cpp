// The built-in designs of data/designs, which the package installs: each is
// read by the design reader and written back byte for byte, and together
// they show what the program can do.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>

#include "design/DesignCodec.h"
#include "model/ClampDesign.h"
#include "model/Defaults.h"
#include "model/PatternKind.h"
#include "support/FileBytes.h"

namespace lumivane {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> builtInDesigns() {
    // Found from this source file's own path, so the source tree must be present when the test
    // runs.
    const fs::path folder = fs::path(__FILE__).parent_path() / "../../data/designs";
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) found.push_back(entry.path());
    // Directory order is unspecified; sorting makes every run visit the files in the same
    // sequence.
    std::sort(found.begin(), found.end());
    return found;
}

// Checks each file on its own inside the loop, then what the whole set covers after it. A file
// that fails to decode or encode ends the test, so the totals are never judged on part of the set.
TEST(DesignCodecBuiltIn, EveryDesignReadsBackAndIsWrittenByteForByte) {
    const std::vector<fs::path> files = builtInDesigns();
    EXPECT_GE(files.size(), 24u);
    std::set<int> patterns, orientations, rainbows, slants, mids;
    std::set<std::string> fonts;
    int tiled = 0, bordered = 0, withTexts = 0;
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        // Named for what it shows, in words joined by hyphens.
        EXPECT_TRUE(std::regex_match(file.filename().string(), std::regex("[a-z]+(-[a-z]+)+\\.lmv")));
        const std::string bytes = test::readBytes(file);
        // A new state for each file, so no value read from one can hide in the next.
        AppState state = startupState();
        ASSERT_TRUE(decodeDesign(bytes, state));
        // Clamping a copy and finding it equal shows the file holds nothing that clampDesign would
        // replace.
        Design clamped = state.design;
        clampDesign(clamped);
        EXPECT_EQ(clamped, state.design) << "outside the validity rule";
        const auto encoded = encodeDesign(state.design);
        ASSERT_TRUE(encoded);
        EXPECT_EQ(encoded->bytes, bytes);

        const Design& d = state.design;
        // The header needs its own range checks, because clampDesign leaves those fields as read.
        EXPECT_GE(d.pattern, 0);
        EXPECT_LT(d.pattern, patternKindCount);
        EXPECT_GE(d.midPosition, 0);
        EXPECT_LE(d.midPosition, 20);
        EXPECT_GE(d.slant, -10);
        EXPECT_LE(d.slant, 10);
        EXPECT_TRUE(d.repeatX >= 1 && d.repeatX <= 10 && d.repeatY >= 1 && d.repeatY <= 6);
        patterns.insert(d.pattern);
        orientations.insert(d.orientation);
        rainbows.insert(d.rainbowMode);
        slants.insert(d.slant);
        mids.insert(d.midPosition);
        // The comparison adds 0 or 1: a 2 by 1 design counts as tiled, a 1 by 1 does not.
        tiled += d.repeatX * d.repeatY > 1;
        bordered += d.borders[0].width > 0;
        bool texts = false;
        for (const TextItem& item : d.textItems) {
            // An item without text shows no font, so its font name is left out of the check below.
            if (item.text.empty()) continue;
            texts = true;
            fonts.insert(item.fontName);
        }
        withTexts += texts;
    }
    // Every pattern was in range above, so having as many distinct values as there are kinds means
    // each kind appears.
    EXPECT_EQ(patterns.size(), static_cast<std::size_t>(patternKindCount));
    EXPECT_EQ(orientations, (std::set<int>{-1, 1}));
    EXPECT_EQ(rainbows, (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_GE(slants.size(), 4u);
    EXPECT_GE(mids.size(), 6u);
    EXPECT_GE(tiled, 8);
    EXPECT_GE(bordered, 2);
    EXPECT_GE(withTexts, 2);
    // The families the package's font dependency installs.
    for (const std::string& font : fonts) EXPECT_TRUE(font == "DejaVu Sans" || font == "DejaVu Serif") << font;
}

}  // namespace
}  // namespace lumivane
