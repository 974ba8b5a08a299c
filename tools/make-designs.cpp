// Writes Lumivane's built-in designs, data/designs/*.lmv, through the
// design file's own writer. Each design is a row of the table below, its
// colours given in OKLCH (lightness, chroma, hue) so that a palette's steps
// of light and hue can be read and kept even; the file name says what the
// design shows.
//
// usage: lumivane-make-designs FOLDER   (tools/make-designs.sh runs it)
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "chance/Oklab.h"
#include "design/DesignCodec.h"
#include "model/PatternKind.h"

namespace {

using lumivane::Oklch;
using lumivane::PatternKind;

// One printed text of a design. The values are plain ints for easy writing in the table; designOf
// narrows them to 16 bits.
struct Text {
    const char* text;
    const char* font;  // families fonts-dejavu-core installs with the package
    int points;
    Oklch color;
    bool bold, italic;
    int x, y;
};

// A row gives at most one of these, and designOf copies it to each side of the picture.
struct Border {
    int width;  // the same on all four sides
    Oklch color;
};

// One row of the table. The rows are filled by position, so a new field in the middle would shift
// the values after it. Borders and texts come last and default to empty, so plain rows leave them
// out; a row with texts but no border has to write an empty pair of braces in between, as
// "twilight-greeting" does.
struct BuiltIn {
    const char* name;
    PatternKind pattern;
    bool across;  // the gradient runs along the width (orientation 1), else down
    int slant, mid, tilesAcross, tilesDown;
    int rainbow;  // 0 off, 1 vivid, 2 vivid inverted, 3 natural, 4 natural inverted
    Oklch colors[3];
    std::vector<Border> borders = {};
    std::vector<Text> texts = {};
};

using K = PatternKind;

// clang-format off
const std::vector<BuiltIn> kDesigns = {
    {"dusk-over-the-bay", K::PlainGradation, false, 0, 11, 1, 1, 0,
     {{0.27, 0.07, 275}, {0.50, 0.10, 330}, {0.80, 0.09, 55}}},
    {"morning-mist", K::PlainGradation, true, 4, 8, 1, 1, 0,
     {{0.68, 0.03, 240}, {0.93, 0.01, 220}, {0.76, 0.04, 150}}},
    {"autumn-awning", K::PlainGradation, true, -6, 10, 5, 1, 0,
     {{0.42, 0.11, 40}, {0.72, 0.13, 70}, {0.34, 0.06, 45}}},
    {"northern-lights", K::PlainGradation, false, 3, 10, 1, 1, 3,
     {{0.30, 0.05, 250}, {0.60, 0.10, 170}, {0.25, 0.05, 260}}},
    {"deep-sea-glow", K::VagueEllipse, true, 0, 9, 1, 1, 0,
     {{0.78, 0.10, 185}, {0.50, 0.09, 215}, {0.22, 0.06, 255}}},
    {"forest-clearing", K::VagueEllipse, true, 0, 8, 1, 1, 0,
     {{0.82, 0.10, 120}, {0.55, 0.10, 140}, {0.28, 0.06, 160}}},
    {"rose-petals", K::Ellipse, true, 0, 16, 3, 2, 0,
     {{0.88, 0.06, 10}, {0.62, 0.13, 0}, {0.93, 0.02, 60}}},
    {"copper-tiles", K::FilledSquare, true, 0, 10, 4, 3, 0,
     {{0.80, 0.09, 65}, {0.55, 0.12, 45}, {0.36, 0.07, 40}}},
    {"blueprint-grid", K::FilledSquare, false, 0, 14, 6, 4, 0,
     {{0.42, 0.11, 255}, {0.58, 0.10, 245}, {0.30, 0.09, 260}},
     {{3, {0.88, 0.03, 240}}}},
    {"lavender-pleats", K::CrossingPleats, true, 0, 10, 2, 1, 0,
     {{0.86, 0.05, 300}, {0.60, 0.09, 295}, {0.40, 0.08, 285}}},
    {"rainbow-halo", K::VagueSphere, true, 0, 13, 1, 1, 2,
     {{0.30, 0.05, 270}, {0.50, 0.08, 280}, {0.18, 0.04, 270}}},
    {"framed-slate", K::Background, true, 0, 10, 1, 1, 0,
     {{0.40, 0.02, 240}, {0.60, 0.02, 240}, {0.45, 0.025, 245}},
     {{6, {0.82, 0.02, 240}}}},
    {"harvest-sunrise", K::VagueSphere, true, 0, 8, 1, 1, 0,
     {{0.90, 0.12, 95}, {0.68, 0.15, 55}, {0.32, 0.08, 350}}},
    {"candlelit-window", K::VagueSphere, false, 0, 14, 3, 2, 0,
     {{0.85, 0.09, 80}, {0.55, 0.12, 50}, {0.22, 0.04, 40}}},
    {"pearl-bubbles", K::Sphere, true, 0, 18, 5, 3, 0,
     {{0.97, 0.01, 240}, {0.72, 0.04, 240}, {0.30, 0.06, 255}}},
    {"moonlit-sandglass", K::Sandglass, true, 0, 10, 2, 1, 0,
     {{0.20, 0.03, 260}, {0.80, 0.04, 230}, {0.20, 0.03, 260}}},
    {"harlequin-sandglass", K::Sandglass, false, 0, 10, 3, 2, 4,
     {{0.30, 0.05, 250}, {0.60, 0.05, 250}, {0.28, 0.04, 265}}},
    {"ocean-swell", K::Wave, true, 0, 10, 3, 2, 0,
     {{0.35, 0.07, 235}, {0.62, 0.09, 200}, {0.85, 0.05, 190}}},
    {"sandstone-blocks", K::Wave, true, 0, 9, 4, 2, 0,
     {{0.45, 0.08, 40}, {0.72, 0.09, 65}, {0.92, 0.04, 85}}},
    {"frosted-diamonds", K::VagueDiamond, true, 0, 10, 4, 3, 0,
     {{0.95, 0.02, 220}, {0.75, 0.05, 225}, {0.52, 0.06, 235}}},
    {"prism-diamond", K::VagueDiamond, false, 0, 15, 1, 1, 1,
     {{0.30, 0.03, 280}, {0.60, 0.05, 280}, {0.20, 0.03, 280}}},
    {"emerald-facets", K::Diamond, true, 0, 18, 3, 2, 0,
     {{0.80, 0.10, 160}, {0.55, 0.11, 160}, {0.30, 0.05, 170}}},
    {"graphite-pleats", K::CrossingPleats, true, 0, 4, 1, 1, 0,
     {{0.85, 0.0, 0}, {0.45, 0.005, 250}, {0.25, 0.01, 250}}},
    {"coral-lagoon", K::Ellipse, false, 0, 20, 1, 1, 0,
     {{0.80, 0.10, 35}, {0.66, 0.12, 25}, {0.48, 0.08, 200}}},
    {"plum-and-gold-stripes", K::PlainGradation, true, 10, 14, 6, 1, 0,
     {{0.35, 0.09, 330}, {0.78, 0.11, 85}, {0.35, 0.09, 330}}},
    {"twilight-greeting", K::PlainGradation, false, 0, 9, 1, 1, 0,
     {{0.22, 0.05, 280}, {0.42, 0.09, 300}, {0.70, 0.10, 40}},
     {},
     {{"Good evening", "DejaVu Serif", 30, {0.93, 0.03, 60}, false, true, 32, 24}}},
    {"studio-backdrop", K::VagueEllipse, true, 0, 12, 1, 1, 0,
     {{0.78, 0.01, 250}, {0.55, 0.015, 250}, {0.30, 0.02, 250}},
     {{2, {0.20, 0.02, 250}}},
     {{"Lumivane", "DejaVu Sans", 24, {0.95, 0.0, 0}, true, false, 24, 220}}},
    {"seafoam-postcard", K::Wave, true, 0, 12, 2, 1, 0,
     {{0.90, 0.05, 175}, {0.70, 0.08, 185}, {0.50, 0.07, 205}},
     {{8, {0.97, 0.01, 90}}},
     {{"Greetings from the coast", "DejaVu Sans", 16, {0.30, 0.05, 230}, false, false, 28, 28},
      {"wish you were here", "DejaVu Serif", 13, {0.30, 0.05, 230}, false, true, 28, 56}}},
};
// clang-format on

lumivane::Design designOf(const BuiltIn& b) {
    // Starts from a default Design and overwrites only what a row describes, so everything else is
    // written with the model's defaults.
    lumivane::Design d;
    // A 16:9 window: the picture inside its sizing border is 480 by 270.
    d.pictureWidth = (480 + 8) * 15;
    // Both sizes add 8 for the border and are then scaled by 15, giving a stored width of 7320 and
    // a height of 4170.
    d.pictureHeight = (270 + 8) * 15;
    // The enumerator's number is what gets stored, so renumbering PatternKind would change the
    // designs this tool writes.
    d.pattern = static_cast<std::int16_t>(b.pattern);
    // The direction is stored as a sign, 1 or -1, and never as 0.
    d.orientation = b.across ? 1 : -1;
    d.slant = static_cast<std::int16_t>(b.slant);
    d.midPosition = static_cast<std::int16_t>(b.mid);
    d.repeatX = static_cast<std::int16_t>(b.tilesAcross);
    d.repeatY = static_cast<std::int16_t>(b.tilesDown);
    d.rainbowMode = static_cast<std::int16_t>(b.rainbow);
    // The colours keep their order from the table. The conversion happens here, so the written
    // design holds only RGB values.
    for (int i = 0; i < 3; ++i) d.colors[static_cast<std::size_t>(i)] = lumivane::rgbOf(b.colors[i]);
    // Each entry fills all the sides, so a second entry in a row would replace the first. Without
    // an entry the default sides stay. In "framed-slate" every side becomes 6 wide in the same
    // light grey.
    for (const Border& border : b.borders)
        for (lumivane::BorderSide& side : d.borders) side = {static_cast<std::int16_t>(border.width), lumivane::rgbOf(border.color)};
    // Texts take the item places from 0 upwards, and a row must not have more texts than the
    // design has places. The two texts of "seafoam-postcard" go into items 0 and 1, which the text
    // dialog shows as the upper and lower text of its first tab.
    for (std::size_t i = 0; i < b.texts.size(); ++i) {
        lumivane::TextItem& item = d.textItems[i];
        const Text& t = b.texts[i];
        item.text = t.text;
        item.fontName = t.font;
        item.fontSize = static_cast<std::int16_t>(t.points);
        item.color = lumivane::rgbOf(t.color);
        item.bold = t.bold;
        item.italic = t.italic;
        item.x = static_cast<std::int16_t>(t.x);
        item.y = static_cast<std::int16_t>(t.y);
    }
    return d;
}

}  // namespace

// Writes one file per row in table order and stops at the first one that fails, leaving those
// already written in place. The exit status is 0 when all were written, 1 when a design could not
// be encoded or written, and 2 for a wrong call.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    // The folder has to exist already, because opening a file for writing does not create
    // directories.
    const std::filesystem::path folder = argv[1];
    for (const BuiltIn& b : kDesigns) {
        const auto encoded = lumivane::encodeDesign(designOf(b));
        // The row's name becomes the file name, as in "morning-mist.lmv". Names must differ, since
        // a later row with the same name would overwrite the earlier file.
        const std::filesystem::path file = folder / (std::string(b.name) + ".lmv");
        // Binary mode keeps the encoder's bytes as they are; text mode would turn each LF into CR
        // LF on Windows. A file left from an earlier run is emptied first.
        std::ofstream out(file, std::ios::binary);
        if (encoded) out << encoded->bytes;
        // Small writes wait in the stream's buffer, so a full disk may show only when they are
        // flushed. Flushing here brings that error out while it can still be reported. A file that
        // could not be opened is caught by the same test, because its stream has already failed.
        if (!encoded || !out.flush()) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], file.c_str());
            return 1;
        }
    }
    return 0;
}
