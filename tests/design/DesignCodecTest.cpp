/*
 * Pins down the bytes of a design file and what reading does with odd or damaged ones. A Design
 * goes through encodeDesign, and the result is either inspected at fixed offsets or handed to
 * decodeDesign, which fills the state's design and derives the working rainbow choice from its
 * rainbowMode. Decoding keeps out-of-range values; clampDesign is a separate step that replaces
 * some of them. A decode that fails reports the step it had reached and leaves the state as it
 * was.
 */
#include "design/DesignCodec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/DesignSamples.h"
#include "model/ClampDesign.h"
#include "model/RainbowMode.h"

namespace lumivane {
namespace {

using test::distinctiveState;
using test::le16;
using test::le32;
using test::sampleDesign;

// Of the working state only the rainbow palette and inverse flag are compared, the two fields
// these tests see a decode set.
void expectStateUnchanged(const AppState& before, const AppState& after) {
    EXPECT_EQ(after.design, before.design);
    EXPECT_EQ(after.working.rainbowPalette, before.working.rainbowPalette);
    EXPECT_EQ(after.working.rainbowInverse, before.working.rainbowInverse);
}

// The size adds up as 22 bytes of header (eleven 16-bit fields), 36 of colours (three times three
// 32-bit channels), sixteen text items of 35 and four borders of 14: 22 + 36 + 560 + 56 = 674. An
// item takes 35 bytes with no text and a five-letter font name; longer strings push everything
// after them along.
TEST(DesignCodec, DefaultDesignTakes674BytesWithFieldsInPlace) {
    Design d;
    d.pictureLeft = -2;
    // The two bytes differ, so a swapped byte order would read as 0x3412 and fail.
    d.pictureTop = 0x1234;
    d.pictureWidth = 4980;
    d.pictureHeight = 2580;
    d.pattern = 11;
    d.orientation = -1;
    d.slant = -10;
    d.midPosition = 20;
    d.repeatX = 10;
    d.repeatY = 6;
    d.rainbowMode = 3;
    // Neither -1 nor 0x12345678 fits in a byte, which shows that channels are stored as full
    // 32-bit values and not clipped on writing.
    d.colors[0] = RgbColor{-1, 0x12345678, 7};
    TextItem& first = d.textItems[0];
    first.fontSize = -3;
    first.color = RgbColor{10, 20, 30};
    // Four different numbers, so that two style fields written in the wrong order would be
    // noticed.
    first.bold = 1;
    first.italic = 2;
    first.underline = 3;
    first.strikethrough = 4;
    first.x = -40;
    first.y = 500;
    d.borders[0] = BorderSide{7, RgbColor{1, 2, 3}};

    const auto encoded = encodeDesign(d);
    ASSERT_TRUE(encoded);
    const std::string& b = encoded->bytes;
    // The offsets below are only worth reading if the size is right, so the test stops here
    // otherwise.
    ASSERT_EQ(b.size(), 674u);

    const std::vector<std::pair<std::size_t, int>> int16Fields = {
        {0, -2}, {2, 0x1234}, {4, 4980}, {6, 2580}, {8, 11}, {10, -1}, {12, -10},
        {14, 20}, {16, 10}, {18, 6}, {20, 3},
        // item 0: empty text, "Arial", then the fixed fields
        {58, 0}, {60, 5}, {67, -3}, {81, 1}, {83, 2}, {85, 3}, {87, 4}, {89, -40}, {91, 500},
        {93, 0}, {95, 5},  // item 1 follows directly
        {618, 7},          // first border's width
    };
    for (const auto& [offset, value] : int16Fields) EXPECT_EQ(le16(b, offset), value) << "offset " << offset;

    const std::vector<std::pair<std::size_t, std::int32_t>> int32Fields = {
        {22, -1}, {26, 0x12345678}, {30, 7},   // first pattern colour
        {34, 32}, {38, 0}, {42, 112},          // mid colour default
        {69, 10}, {73, 20}, {77, 30},          // item 0's colour
        {620, 1}, {624, 2}, {628, 3},          // first border's colour
    };
    for (const auto& [offset, value] : int32Fields) EXPECT_EQ(le32(b, offset), value) << "offset " << offset;
    EXPECT_EQ(b.substr(62, 5), "Arial");
}

TEST(DesignCodec, TextsAreStoredInWindows1252AndComeBackAsUtf8) {
    Design d;
    d.textItems[0].text = "Grüße €";
    const auto encoded = encodeDesign(d);
    ASSERT_TRUE(encoded);
    // The count is of bytes in the file: seven in Windows-1252, where the UTF-8 string has eleven.
    EXPECT_EQ(le16(encoded->bytes, 58), 7);
    // The literal is split because a hex escape takes every hex digit after it and would swallow
    // the "e".
    EXPECT_EQ(encoded->bytes.substr(60, 7), "Gr\xFC\xDF" "e \x80");

    AppState state;
    ASSERT_TRUE(decodeDesign(encoded->bytes, state));
    EXPECT_EQ(state.design.textItems[0].text, "Grüße €");
}

// Reading turns a text of exactly one space into an empty one, so that item is the single
// difference expected after a round trip.
TEST(DesignCodec, RoundTripKeepsEveryFieldButASingleSpaceText) {
    const Design saved = sampleDesign();
    const auto encoded = encodeDesign(saved);
    ASSERT_TRUE(encoded);
    // A one-space text still goes out as it stands.
    EXPECT_NE(encoded->bytes.find(std::string("\x01\x00 ", 3)), std::string::npos);

    // Decoding over a state with values of its own shows up any field the decoder fails to
    // overwrite.
    AppState state = distinctiveState();
    ASSERT_TRUE(decodeDesign(encoded->bytes, state));
    Design expected = saved;
    expected.textItems[2].text = "";
    EXPECT_EQ(state.design, expected);
    EXPECT_EQ(state.design.textItems[1].text, "Line one\r\nLine two");
    // rainbowMode 4: natural palette, inverted
    EXPECT_EQ(state.working.rainbowPalette, 0);
    EXPECT_EQ(state.working.rainbowInverse, 1);
}

// Goes in two stages: the decoder must return the odd design unchanged, and only then does
// clampDesign run. Values it rejects become a fixed default, not the nearest limit.
TEST(DesignCodec, OutOfRangeValuesAreKeptAsReadAndThenReplacedByTheValidityRule) {
    Design odd;
    odd.pattern = 99;
    odd.slant = 50;
    odd.repeatX = -3;
    odd.colors[0].red = 256;
    odd.colors[1].green = -1;
    odd.colors[2] = RgbColor{255, 0, 128};
    // Both limits with a neighbour outside each: 6 and 200 are kept, while 5 and 201 both become
    // 18.
    const std::int16_t sizes[] = {5, 6, 200, 201};
    for (int i = 0; i < 4; ++i) odd.textItems[i].fontSize = sizes[i];
    odd.textItems[4].bold = -1;
    odd.textItems[4].italic = 1;
    odd.textItems[4].strikethrough = 2;
    odd.textItems[5].color = RgbColor{-1, 256, 255};
    odd.textItems[6].x = -900;
    odd.borders[0].width = 100;
    odd.borders[1].width = 101;
    odd.borders[2].width = -1;
    odd.borders[3].color = RgbColor{300, 0, -5};

    AppState state;
    ASSERT_TRUE(decodeDesign(encodeDesign(odd)->bytes, state));
    EXPECT_EQ(state.design, odd);

    clampDesign(state.design);
    const Design& d = state.design;
    // Channels are judged one at a time: red 256 becomes 0, not 255, while green and blue keep
    // their defaults.
    EXPECT_EQ(d.colors[0], (RgbColor{0, 104, 192}));
    EXPECT_EQ(d.colors[1], (RgbColor{32, 0, 112}));
    EXPECT_EQ(d.colors[2], (RgbColor{255, 0, 128}));
    EXPECT_EQ(d.textItems[0].fontSize, 18);
    EXPECT_EQ(d.textItems[1].fontSize, 6);
    EXPECT_EQ(d.textItems[2].fontSize, 200);
    EXPECT_EQ(d.textItems[3].fontSize, 18);
    // Only 0 and 1 stand as style values; -1 and 2 both turn into 0.
    EXPECT_EQ(d.textItems[4].bold, 0);
    EXPECT_EQ(d.textItems[4].italic, 1);
    EXPECT_EQ(d.textItems[4].strikethrough, 0);
    EXPECT_EQ(d.textItems[5].color, (RgbColor{0, 0, 255}));
    EXPECT_EQ(d.borders[0].width, 100);
    // A width of 101 does not drop to 100 but to 0, so the border disappears.
    EXPECT_EQ(d.borders[1].width, 0);
    EXPECT_EQ(d.borders[2].width, 0);
    EXPECT_EQ(d.borders[3].color, (RgbColor{0, 0, 0}));
    // Header fields and positions stay as read.
    EXPECT_EQ(d.pattern, 99);
    EXPECT_EQ(d.slant, 50);
    EXPECT_EQ(d.repeatX, -3);
    EXPECT_EQ(d.textItems[6].x, -900);
}

// Modes 1 and 2 choose palette 1, modes 3 and 4 palette 0, and the even one of each pair is
// inverted. Mode 0 resets the choice to palette 1 in normal order.
TEST(DesignCodec, RainbowModeSetsTheRainbowChoice) {
    struct Case {
        std::int16_t mode;
        RainbowChoice before;
        RainbowChoice after;
    };
    // For modes 0 to 4 the choice beforehand differs from the result in both fields, so a decoder
    // that left either alone would fail.
    const std::vector<Case> cases = {
        {0, {0, 1}, {1, 0}},  // off reopens vivid in normal order
        {1, {0, 1}, {1, 0}},
        {2, {0, 0}, {1, 1}},  // vivid, inverted
        {3, {1, 1}, {0, 0}},  // natural, normal order
        {4, {1, 0}, {0, 1}},
        {7, {0, 1}, {0, 1}},  // no such mode: the choice stays
        {-1, {1, 1}, {1, 1}},
    };
    for (const Case& c : cases) {
        Design d;
        d.rainbowMode = c.mode;
        AppState state;
        state.working.rainbowPalette = c.before.palette;
        state.working.rainbowInverse = c.before.inverse;
        ASSERT_TRUE(decodeDesign(encodeDesign(d)->bytes, state));
        EXPECT_EQ(state.design.rainbowMode, c.mode);
        EXPECT_EQ((RainbowChoice{state.working.rainbowPalette, state.working.rainbowInverse}), c.after)
            << "rainbowMode " << c.mode;
    }
}

TEST(DesignCodec, BytesAfterTheFourthBorderAreIgnored) {
    const std::string file = encodeDesign(sampleDesign())->bytes;
    AppState plain;
    ASSERT_TRUE(decodeDesign(file, plain));
    AppState extended;
    // The length is passed because the second byte is a zero, at which a plain C string would end.
    ASSERT_TRUE(decodeDesign(file + std::string("\x05\x00more bytes\xFF", 13), extended));
    EXPECT_EQ(extended.design, plain.design);
}

TEST(DesignCodec, FileCutShortLeavesTheStateUntouchedAndNamesTheStep) {
    // Item 0 holds "Hello" and "Arial" (40 bytes from 58); items 1 and 2 are
    // default-sized (35 bytes), so item 3 starts at 168. Item 2 stands at (-7, 300).
    Design d;
    d.textItems[0].text = "Hello";
    d.textItems[2].x = -7;
    d.textItems[2].y = 300;
    const std::string file = encodeDesign(d)->bytes;
    // The default 674 bytes plus the five of "Hello".
    ASSERT_EQ(file.size(), 679u);
    // Four borders of 14 bytes each, a 16-bit width and three 32-bit channels, close the file.
    const std::size_t firstBorder = file.size() - 56;

    struct Case {
        const char* where;
        std::size_t length;
        StepStatus message;
    };
    // A cut exactly between two parts is blamed on the part that could not begin: 58 bytes hold
    // all the colours, so the failure is the text items'. At item 3 the failure also carries the
    // position of item 2, the last one read whole.
    const std::vector<Case> cases = {
        {"empty file", 0, StepFailure{StepError::ReadData002, {}}},
        {"inside the header", 21, StepFailure{StepError::ReadData002, {}}},
        {"inside the colours", 30, StepFailure{StepError::ReadData006, {}}},
        {"after the colours", 58, StepFailure{StepError::ReadData007, {}}},
        {"inside item 0's count", 59, StepFailure{StepError::ReadData007, {}}},
        {"inside item 0's text", 62, StepFailure{StepError::ReadData007, {}}},
        {"after item 0's size", 74, StepFailure{StepError::ReadData007, {}}},
        {"at item 3's start", 168, StepFailure{StepError::ReadData010, "-7\r 300"}},
        {"inside item 3's record", 180, StepFailure{StepError::ReadData010, "-7\r 300"}},
        {"after the last item", firstBorder, StepFailure{StepError::ReadData011, {}}},
        {"inside the first border", firstBorder + 3, StepFailure{StepError::ReadData011, {}}},
        {"inside the second border", firstBorder + 16, StepFailure{StepError::ReadData012, {}}},
        {"inside the last border", file.size() - 1, StepFailure{StepError::ReadData012, {}}},
    };
    for (const Case& c : cases) {
        // Each case starts from its own filled state; a decoder writing straight into the state
        // would leave traces in it before failing.
        const AppState before = distinctiveState();
        AppState state = before;
        EXPECT_EQ(decodeDesign(std::string_view(file).substr(0, c.length), state), c.message) << c.where;
        expectStateUnchanged(before, state);
    }
}

// Only 614 bytes follow the count in this file, far fewer than it claims. The count has to be
// taken as unsigned, since the same two bytes read as a signed number are -1.
TEST(DesignCodec, CountLargerThanWhatRemainsFailsWithoutReading) {
    std::string file = encodeDesign(Design())->bytes;
    file[58] = '\xFF';
    file[59] = '\xFF';  // item 0 claims 65535 bytes of text
    const AppState before = distinctiveState();
    AppState state = before;
    EXPECT_EQ(decodeDesign(file, state), (StepFailure{StepError::ReadData007, {}}));
    expectStateUnchanged(before, state);
}

// The limit of 65535 applies to the bytes written, after conversion to the code page, not to the
// UTF-8 held in memory. The font name is bound by it as well as the text.
TEST(DesignCodec, StringsLongerThanA16BitCountAreRefused) {
    struct Case {
        const char* what;
        std::string text;
        std::string fontName;
        bool fits;
    };
    std::string euros;
    for (int i = 0; i < 40000; ++i) euros += "€";  // 120000 bytes here, 40000 in the file
    const std::vector<Case> cases = {
        {"text of 65535 bytes", std::string(65535, 'a'), "Arial", true},
        {"text of 65536 bytes", std::string(65536, 'a'), "Arial", false},
        {"text short in the file's code page", euros, "Arial", true},
        {"font name of 65536 bytes", "", std::string(65536, 'f'), false},
    };
    for (const Case& c : cases) {
        Design d;
        d.textItems[15].text = c.text;
        d.textItems[15].fontName = c.fontName;
        const auto encoded = encodeDesign(d);
        if (!c.fits) {
            // The failure may be read only once it is certain that there is no result.
            ASSERT_FALSE(encoded) << c.what;
            EXPECT_EQ(encoded.failure(), (StepFailure{StepError::SaveData006, {}})) << c.what;
            continue;
        }
        ASSERT_TRUE(encoded) << c.what;
        AppState state;
        ASSERT_TRUE(decodeDesign(encoded->bytes, state)) << c.what;
        // The whole text has to return, so a count that wrapped or a text cut to fit would be
        // caught.
        EXPECT_EQ(state.design.textItems[15].text, c.text) << c.what;
    }
}

// Maps a byte offset at which writing stopped to the step that byte belongs to. The encoded design
// is needed for this, because string lengths decide where each item begins.
TEST(DesignCodec, WriteFailureNamesTheStageOfItsByte) {
    // Default design: item 0 from 58 ("Arial" at 62), item 1 from 93, borders from 618.
    const auto encoded = encodeDesign(Design());
    // Offsets sit mostly at the edges of stages: 21 is the header's last byte and 22 the first
    // colour's first. Within an item the steps go through strings, size, colour, styles and
    // position, and 93 starts over at SaveData006 for item 1.
    const std::vector<std::pair<std::size_t, StepError>> cases = {
        {0, StepError::SaveData004},   {21, StepError::SaveData004}, {22, StepError::SaveData005},
        {57, StepError::SaveData005},  {58, StepError::SaveData006}, {66, StepError::SaveData006},
        {67, StepError::SaveData007},  {69, StepError::SaveData008}, {81, StepError::SaveData009},
        {89, StepError::SaveData010},  {93, StepError::SaveData006}, {617, StepError::SaveData010},
        {618, StepError::SaveData011}, {620, StepError::SaveData012}, {673, StepError::SaveData012},
    };
    for (const auto& [offset, step] : cases) EXPECT_EQ(saveStageAt(*encoded, offset), step) << offset;
}

}  // namespace
}  // namespace lumivane
