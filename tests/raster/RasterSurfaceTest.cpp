// The pixel surface without any platform: text goes to the printer it was
// given (or nowhere), and pixels handed out never change under their holder.
#include "raster/RasterSurface.h"

#include <gtest/gtest.h>

#include <string>

namespace lumivane {
namespace {

constexpr RgbColor kBlue{0, 0, 255};
constexpr RgbColor kRed{255, 0, 0};

std::uint32_t at(const PixelBuffer& p, int x, int y) { return p.pixels()[y * p.width() + x]; }

// Records what it is asked to print and marks the pixel at the text's corner.
struct MarkingPrinter final : TextPrinter {
    mutable std::string text;
    mutable int dpi = 0;
    mutable std::uint32_t seenCorner = 0;
    Point print(const PixelRows& pixels, int surfaceDpi, const FontSpec&, RgbColor fore, Point at,
                std::string_view printed) const override {
        text = printed;
        dpi = surfaceDpi;
        seenCorner = pixels.bits[at.y * pixels.stride + at.x];
        pixels.bits[at.y * pixels.stride + at.x] = pixelOf(fore);
        return {at.x, at.y + 10};
    }
};

TEST(RasterSurface, PrintsThroughItsPrinterOntoSettledPixels) {
    const MarkingPrinter printer;
    RasterSurface surface(6, 4, kBlue, PenStyle::Solid, 120, &printer);
    surface.setForeColor(kRed);
    surface.setCurrentPoint({2, 1});
    surface.print("Hi");
    EXPECT_EQ(printer.text, "Hi");
    EXPECT_EQ(printer.dpi, 120);
    EXPECT_EQ(printer.seenCorner, pixelOf(kBlue));  // the pending clear came first
    EXPECT_EQ(at(surface.pixels(), 2, 1), pixelOf(kRed));
    EXPECT_EQ(surface.currentPoint(), (Point{2, 11}));
}

TEST(RasterSurface, WithoutAPrinterTextLeavesPixelsAndCurrentPoint) {
    RasterSurface surface(6, 4, kBlue);
    surface.setCurrentPoint({2, 1});
    surface.print("Hi\nthere");
    EXPECT_EQ(surface.currentPoint(), (Point{2, 1}));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) EXPECT_EQ(at(surface.pixels(), x, y), pixelOf(kBlue));
}

TEST(RasterSurface, PixelsHandedOutStayAsTheyWere) {
    RasterSurface surface(5, 5, kBlue);
    surface.setThreads(4);
    const PixelBuffer before = surface.pixels();
    surface.filledBox({0, 0}, {4, 4}, kRed);
    EXPECT_EQ(at(before, 2, 2), pixelOf(kBlue));
    EXPECT_EQ(at(surface.pixels(), 2, 2), pixelOf(kRed));
    EXPECT_NE(before.pixels(), surface.pixels().pixels());
    // Once nobody else holds them, strokes write in place.
    const std::uint32_t* own = surface.pixels().pixels();
    surface.line({0, 0}, {4, 0}, kBlue);
    EXPECT_EQ(surface.pixels().pixels(), own);
}

// A drag resizes the window step by step: the block is kept while nobody
// else holds it and the new size fills at least half of it.
TEST(RasterSurface, ResizingKeepsItsBlockUnlessItIsHeldOrFarTooLarge) {
    RasterSurface surface(40, 30, kBlue);
    const std::uint32_t* block = surface.pixels().pixels();
    surface.resize(39, 30);
    EXPECT_EQ(surface.pixels().pixels(), block);
    EXPECT_EQ(at(surface.pixels(), 38, 29), pixelOf(kBlue));
    surface.filledBox({0, 0}, {38, 29}, kRed);
    const PixelBuffer held = surface.pixels();
    surface.resize(40, 30);
    EXPECT_NE(surface.pixels().pixels(), block);
    EXPECT_EQ(at(held, 5, 5), pixelOf(kRed));
    EXPECT_EQ(at(surface.pixels(), 5, 5), pixelOf(kBlue));
    const std::uint32_t* own = surface.pixels().pixels();
    surface.resize(20, 30);
    EXPECT_EQ(surface.pixels().pixels(), own);
    surface.resize(10, 30);  // a quarter: given back
    EXPECT_NE(surface.pixels().pixels(), own);
    surface.resize(41, 30);  // larger than the block
    EXPECT_EQ(surface.scaleWidth(), 41);
    EXPECT_EQ(at(surface.pixels(), 40, 29), pixelOf(kBlue));
}

TEST(RasterSurface, AViewCarriesTheResolution) {
    const RasterSurface surface(3, 2, kBlue, PenStyle::Solid, 96);
    const PixelImageView view = surface.view();
    EXPECT_EQ(view.width, 3);
    EXPECT_EQ(view.height, 2);
    EXPECT_EQ(view.stride, 12);
    EXPECT_EQ(view.dotsPerMeterX, 3780);
    EXPECT_EQ(view.row(1)[2], pixelOf(kBlue));
}

// The first fill of a large picture and the strokes waiting for it are
// drawn on several threads: that is where an export spends its drawing
// time, so there it tells its progress and stops when asked, leaving the
// rest undone.
TEST(RasterSurface, WaitingFillAndStrokesTellTheirProgressAndStopWhenAsked) {
    for (const bool stop : {false, true}) {
        WorkProgress work;
        work.beginPart(0.25f, 0.5f);
        RasterSurface surface(64, 2048, kBlue);
        surface.setThreads(2);
        surface.setWork(&work);
        surface.filledBox({0, 0}, {63, 2047}, kRed);
        surface.filledBox({0, 0}, {31, 2047}, kBlue);
        if (stop) work.requestStop();
        surface.pixels();
        EXPECT_EQ(work.done(), stop ? 0.25f : 0.5f) << stop;
        if (!stop) {
            EXPECT_EQ(at(surface.pixels(), 40, 1500), pixelOf(kRed));
            EXPECT_EQ(at(surface.pixels(), 20, 1500), pixelOf(kBlue));
        }
    }
}

TEST(RasterSurface, SidesThatCannotBeHeldGiveAnEmptySurface) {
    for (const auto& [w, h] : {std::pair{0, 5}, {5, -1}, {1 << 30, 1 << 30}}) {
        RasterSurface surface(w, h);
        surface.filledBox({0, 0}, {4, 4}, kRed);
        surface.print("x");
        EXPECT_EQ(surface.scaleWidth(), 0) << w << "x" << h;
        EXPECT_TRUE(surface.pixels().isEmpty());
        EXPECT_EQ(surface.view().pixels, nullptr);
    }
}

}  // namespace
}  // namespace lumivane
