// Qt's text printer, as the image surface prints through it.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/PixelProbe.h"
#include "platform/QImageSurface.h"
#include "platform/QtTextPrinter.h"

namespace lumivane::test {
namespace {

constexpr RgbColor kGround{0, 90, 0};
constexpr RgbColor kInk{230, 20, 20};

FontSpec arial(double size, bool bold = false) {
    FontSpec f;
    f.name = "Arial";
    f.size = size;
    f.bold = bold;
    return f;
}

// Where the text left any mark on the ground, its smoothed edges included.
Extent markedExtent(const QImage& image) {
    const std::uint32_t ground = wordOf(kGround);
    return extentWhere(image.width(), image.height(), [&image](int x, int y) { return image.pixel(x, y); },
                       [ground](std::uint32_t word) { return word != ground; });
}

// Prints one text at (x, y) on a fresh surface.
QImageSurface printed(const std::string& text, const FontSpec& font, Point at = {20, 10}, int dpi = 96) {
    QImageSurface surface(320, 200, kGround, PenStyle::Solid, dpi);
    surface.setFont(font);
    surface.setForeColor(kInk);
    surface.setCurrentPoint(at);
    surface.print(text);
    return surface;
}

TEST(QImageSurfaceText, PrintsInkInABoxAtTheCurrentPoint) {
    const QImageSurface surface = printed("Hello", arial(18));
    const int lineHeight = surface.currentPoint().y - 10;
    // 18 points at 96 dpi is a 24-pixel em; a line is a little more.
    EXPECT_GE(lineHeight, 26);
    EXPECT_LE(lineHeight, 29);

    const Extent ink = extentOf(surface.image(), kInk);
    EXPECT_GT(ink.count, 100);
    EXPECT_GE(ink.left, 20);
    EXPECT_LE(ink.left, 24);
    EXPECT_GE(ink.top, 10);
    EXPECT_LT(ink.bottom, 10 + lineHeight);
    EXPECT_LT(ink.right, 20 + 5 * 24);
}

// Glyph edges blend into the ground in grey, the same part of the ink in each
// channel: white on black gives only greys, with shades between the full
// ink and the ground, and no colour fringes of subpixel smoothing.
TEST(QImageSurfaceText, SmoothsGlyphEdgesInGrey) {
    QImageSurface surface(200, 40, {0, 0, 0});
    surface.setFont(arial(18));
    surface.setForeColor({255, 255, 255});
    surface.setCurrentPoint({4, 4});
    surface.print("Wavy sails");
    const QImage image = surface.image();
    int full = 0, shaded = 0, coloured = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p)) ++coloured;
            else if (qRed(p) == 255) ++full;
            else if (qRed(p) > 0) ++shaded;
        }
    EXPECT_EQ(coloured, 0);
    EXPECT_GT(full, 100);
    EXPECT_GT(shaded, 100);
}

TEST(QImageSurfaceText, StylesShowInTheInk) {
    const Extent regular = extentOf(printed("Wide text", arial(14)).image(), kInk);
    const Extent bold = extentOf(printed("Wide text", arial(14, true)).image(), kInk);
    EXPECT_GT(bold.right - bold.left, regular.right - regular.left);
    EXPECT_GT(bold.count, regular.count);

    FontSpec underlined = arial(14);
    underlined.underline = true;
    EXPECT_GT(extentOf(printed("Wide text", underlined).image(), kInk).bottom, regular.bottom);

    FontSpec struck = arial(14);
    struck.strikethrough = true;
    EXPECT_GT(extentOf(printed("Wide text", struck).image(), kInk).count, regular.count);
}

TEST(QImageSurfaceText, PointsBecomePixelsAtTheSurfacesDpi) {
    // 12 points are 16 pixels at 96 dpi and 32 at 192; a line is a little more
    // than that, its ascent and descent each rounded to whole pixels.
    const int at96 = printed("x", arial(12), {0, 0}, 96).currentPoint().y;
    const int at192 = printed("x", arial(12), {0, 0}, 192).currentPoint().y;
    EXPECT_GE(at96, 16);
    EXPECT_LE(at96, 20);
    EXPECT_NEAR(at192, 2 * at96, 3);
}

TEST(QImageSurfaceText, TextIsUtf8) {
    // "Ä" has the advance and width of "A"; read byte by byte it would be two wider characters.
    const Extent umlauts = markedExtent(printed("\xC3\x84\xC3\x84\xC3\x84\xC3\x84", arial(14)).image());
    const Extent plain = markedExtent(printed("AAAA", arial(14)).image());
    EXPECT_EQ(umlauts.right - umlauts.left, plain.right - plain.left);
    EXPECT_LT(umlauts.top, plain.top);
}

TEST(QImageSurfaceText, EachLineBreakStartsALineOneLineHeightLower) {
    const int lineHeight = printed("AB", arial(14)).currentPoint().y - 10;
    struct Case {
        std::string text;
        int lines;
    };
    const std::vector<Case> cases = {
        {"AB", 1},       {"", 1},           {"AB\nCD", 2}, {"AB\r\nCD", 2},
        {"AB\rCD", 2},   {"AB\n", 2},       {"\n\n", 3},   {"AB\n\rCD", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        const QImageSurface surface = printed(c.text, arial(14));
        EXPECT_EQ(surface.currentPoint(), (Point{20, 10 + c.lines * lineHeight}));
    }
}

TEST(QImageSurfaceText, LaterLinesAndTheNextPrintStartLowerAtTheSameLeft) {
    QImageSurface surface = printed("AB\nAB", arial(14));
    const int lineHeight = (surface.currentPoint().y - 10) / 2;
    const QImage twoLines = surface.image();
    // The second line is the first one moved down a line.
    EXPECT_EQ(twoLines.copy(0, 10 + lineHeight, 320, lineHeight), twoLines.copy(0, 10, 320, lineHeight));

    surface.setForeColor({255, 255, 255});
    surface.print("AB");
    const Extent third = extentOf(surface.image(), {255, 255, 255});
    EXPECT_EQ(third.left, extentOf(twoLines, kInk).left);
    EXPECT_GE(third.top, 10 + 2 * lineHeight);
    EXPECT_EQ(surface.currentPoint(), (Point{20, 10 + 3 * lineHeight}));
}

// Text from hostile designs: at the ends of the 32-bit range or in absurd
// font sizes. Each must return promptly and leave the image unchanged or
// bounded; the strokes' extremes are the pixel surface's own tests.
constexpr std::int32_t kMin = INT32_MIN;
constexpr std::int32_t kMax = INT32_MAX;

struct FarTextCase {
    const char* name;
    std::function<void(QImageSurface&)> draw;
    int count;  // white pixels expected on the 10 × 10 image; -1: any
};

TEST(QImageSurfaceText, TextAnywhereInThePlaneStaysBounded) {
    const std::vector<FarTextCase> cases = {
        {"text far past the bottom right",
         [](QImageSurface& s) {
             s.setCurrentPoint({kMax, kMax});
             s.print("far\nfar");
         },
         0},
        {"text far before the top left",
         [](QImageSurface& s) {
             s.setCurrentPoint({kMin, kMin});
             s.print("far\nfar");
         },
         0},
        {"text in absurd font sizes",
         [](QImageSurface& s) {
             for (double size : {1e9, -5.0, 0.0, static_cast<double>(NAN)}) {
                 FontSpec f;
                 f.size = size;
                 s.setFont(f);
                 s.setCurrentPoint({0, -5});
                 s.print("W");
             }
         },
         -1},
    };
    for (const FarTextCase& c : cases) {
        SCOPED_TRACE(c.name);
        QImageSurface surface(10, 10);
        c.draw(surface);
        const QImage& image = surface.image();
        if (c.count >= 0) {
            EXPECT_EQ(extentOf(image, kWhite).count, c.count) << charMap(image, kWhite);
        }
    }
}

TEST(QImageSurfaceText, CurrentPointSaturatesAfterTextAtTheBottomOfThePlane) {
    QImageSurface surface(10, 10);
    surface.setCurrentPoint({kMax - 3, kMax - 3});
    surface.print("a\nb\nc");
    EXPECT_EQ(surface.currentPoint(), (Point{kMax - 3, kMax}));
}


// A picture whose texts straddle the edges of small bands: large glyphs
// (filled from their outlines) and small ones (from Qt's glyph cache) in
// one face, the large one first as in the sample design, italic, underlined
// and struck out, several lines, texts over one another and reaching past
// the top and left edges, over strokes that wait with them, and a large one
// lower down.
void drawTextPicture(RasterSurface& s) {
    s.setBackColor({10, 40, 80});
    s.setDrawWidth(3);
    s.filledBox({20, 20}, {200, 90}, {200, 200, 0});
    s.line({0, 119}, {239, 0}, {0, 200, 200});
    const auto item = [&s](const char* name, double size, bool bold, bool italic, bool lines, Point at, RgbColor c,
                           const char* text) {
        FontSpec f;
        f.name = name;
        f.size = size;
        f.bold = bold;
        f.italic = italic;
        f.underline = lines;
        f.strikethrough = lines;
        s.setFont(f);
        s.setForeColor(c);
        s.setCurrentPoint(at);
        s.print(text);
    };
    item("Times New Roman", 60, true, false, true, {30, 4}, {230, 60, 20}, "Item 13");
    item("Courier New", 44, false, true, true, {-12, -25}, {90, 230, 60}, "Above\nit");
    item("Times New Roman", 12, true, false, false, {5, 70}, {250, 250, 250}, "Line one\r\nLine two");
    item("DejaVu Sans", 20, false, true, false, {110, 56}, {20, 20, 20}, "Gr\xc3\xbc\xc3\x9f" "e \xe2\x82\xac");
    // Far enough down that its rows are drawn apart from the others'.
    item("DejaVu Sans", 56, false, true, true, {15, 480}, {250, 120, 200}, "Low");
}

// Runs `work` on a thread of its own, whose fonts start afresh as a new
// renderer's do: Qt's glyphs depend a little on what the thread printed before.
void onFreshThread(const std::function<void()>& work) { std::thread(work).join(); }

std::vector<std::uint32_t> rowsOf(const PixelImageView& v) {
    std::vector<std::uint32_t> all(static_cast<std::size_t>(v.width) * v.height);
    for (int y = 0; y < v.height; ++y)
        std::memcpy(&all[static_cast<std::size_t>(y) * v.width], v.row(y), static_cast<std::size_t>(v.width) * 4);
    return all;
}

// Drawn band by band for a file, the picture is the one printed whole: same
// pixels for any band height, order and thread count.
TEST(QImageSurfaceText, APictureDrawnInSmallBandsHasTheTextsOfTheWholePrint) {
    std::vector<std::uint32_t> expected;
    onFreshThread([&] {
        QImageSurface whole(240, 600);
        drawTextPicture(whole);
        expected = rowsOf(whole.view());
    });
    for (const int bandRows : {1, 3, 7, 16}) {
        for (const bool bottomUp : {false, true}) {
            for (const unsigned threads : {1u, 4u}) {
                std::vector<std::uint32_t> banded(expected.size(), 0);
                onFreshThread([&] {
                    QImageSurface s(240, 600);
                    s.setStrokesWait(true);
                    drawTextPicture(s);
                    std::mutex m;
                    s.bands().forEach(bandRows, bottomUp, threads, [&](std::size_t index, const PixelImageView& rows) {
                        std::lock_guard lock(m);
                        for (int r = 0; r < rows.height; ++r)
                            std::memcpy(&banded[(index * static_cast<std::size_t>(bandRows) + static_cast<std::size_t>(r)) * 240],
                                        rows.row(r), 240 * 4);
                    });
                });
                EXPECT_TRUE(banded == expected) << bandRows << " rows, " << threads << " threads, bottom up " << bottomUp;
            }
        }
    }
}

// The printer itself, given memory for a band of rows alone, leaves in it the
// rows of the whole print, for bands whose edges cut through every line of a
// large italic, underlined text and a small one.
TEST(QImageSurfaceText, PrintingIntoABandsOwnMemoryGivesTheWholePrintsRows) {
    onFreshThread([] {
        constexpr int kWidth = 200, kHeight = 110;
        FontSpec big;
        big.name = "Times New Roman";
        big.size = 72;
        big.italic = true;
        big.underline = true;
        FontSpec small;
        small.name = "DejaVu Sans";
        small.size = 9;
        const QtTextPrinter& printer = QtTextPrinter::shared();
        const auto printBoth = [&](const PixelRows& rows) {
            printer.print(rows, 96, big, kInk, {-7, -9}, "Qgy\nfj");
            printer.print(rows, 96, small, kInk, {150, 40}, "small\nlines");
        };
        std::vector<std::uint32_t> whole(kWidth * kHeight, wordOf(kGround));
        printBoth(PixelRows{whole.data(), kWidth, kWidth, kHeight});
        for (const int bandRows : {1, 4, 13}) {
            for (int first = 0; first < kHeight; first += bandRows) {
                const int end = std::min(kHeight, first + bandRows);
                std::vector<std::uint32_t> band(static_cast<std::size_t>(kWidth * (end - first)), wordOf(kGround));
                printBoth(PixelRows{band.data(), kWidth, kWidth, kHeight, first, end, first});
                EXPECT_TRUE(std::equal(band.begin(), band.end(), whole.begin() + first * kWidth))
                    << "rows " << first << ".." << end - 1;
            }
        }
    });
}

}  // namespace
}  // namespace lumivane::test
