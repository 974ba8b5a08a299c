#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "model/TwipScale.h"
#include "raster/PictureBands.h"
#include "raster/PixelBuffer.h"
#include "raster/PixelImageView.h"
#include "raster/PixelRows.h"
#include "raster/TextPrinter.h"
#include "render/Surface.h"
#include "render/TiledPicture.h"
#include "render/WorkProgress.h"

namespace lumivane {

struct TextRows;

// A drawing surface over 32-bit pixels in plain memory.
//
// How strokes become pixels:
// - No stroke is anti-aliased: every pixel a stroke touches takes its colour
//   exactly, so bands stay crisp. Printed text is the text printer's, which
//   may smooth glyph edges into what lies under them. Colour components are
//   held to 0..255.
// - Lines cover both end points. A pen of width 1 or less draws one-pixel
//   lines; a wider pen draws round caps (consecutive lines join by their
//   round caps). A line from a point to itself is a dot of the pen's width.
//   An even width cannot be centred on a pixel and lies half a pixel up and
//   left of the line.
// - Box corners are inclusive and may come in any order. In solid style a
//   box's stroke is centred on its outline (w / 2 pixels outwards); in
//   inside-solid style it runs from the outline w pixels inwards. A filled
//   box covers its inside and that stroke. Wide strokes make square corners.
// - Circles, ellipses and arcs are outlines: in solid style the stroke is
//   centred on the curve; in inside-solid style its outermost pixels lie on
//   the curve. Radius 0 is a dot of the pen's width, a negative radius draws
//   nothing. An arc's ends are cut along its radii; equal angles (or a whole
//   turn apart) make the full circle, and a negative angle is taken as the
//   plain angle.
// - Only lines and print() move the current point; boxes, circles and arcs
//   leave it.
// - Text goes to the text printer the surface was given, at the surface's
//   logical DPI (96 unless given; a DPI of 0 or less is taken as 96). A
//   surface without one prints nothing and leaves the current point.
// - Coordinates, radii and pen widths may take any 32-bit value: every
//   stroke is worked out in 64-bit integers or doubles and clipped row by
//   row, so it costs at most the rows and pixels of the image it touches and
//   needs no pen-width cap. Within a few million pixels of the image the
//   pixels follow the rules above exactly; beyond, an edge pixel may shift.
// - The pixels handed out by pixels() stay as they were: the next stroke
//   writes into a copy of its own while they are still held.
// - The kept picture stays through setBackColor(); clear() returns to it.
//   resize() drops it, as it no longer fits.
// - Clearing is deferred: the pixels are filled with the back colour only
//   when they are next needed, so a surface cleared again before anything
//   is drawn, or fully covered by a copy, is filled once or not at all.
// - With several threads (setThreads) the strokes on a large image wait
//   until its pixels are next needed and are then drawn band by band, each
//   band of rows on its own thread, together with a pending clear; fills and
//   block copies are split alike. Every row of a stroke is worked out on its
//   own, so the pixels are those of one thread drawing each stroke in turn.
class RasterSurface : public Surface {
public:
    RasterSurface(std::int32_t width, std::int32_t height, RgbColor backColor = {},
                  PenStyle penStyle = PenStyle::Solid, int logicalDpi = 96, const TextPrinter* printer = nullptr);

    // Everything drawn so far. A copy shares the pixels with the surface
    // until the surface next writes.
    const PixelBuffer& pixels() const {
        settle();
        return buffer_;
    }
    // The pixels for the file writers, with the surface's resolution; valid
    // until the surface next changes.
    PixelImageView view() const;

    // A new size, cleared to the back colour; the kept picture is dropped.
    void resize(std::int32_t width, std::int32_t height);
    Point currentPoint() const { return current_; }
    // A plain copy of a block of another surface's pixels, clipped to both images.
    void copyBlockFrom(const RasterSurface& source, const TileCopy& block);
    // The blocks copied in order, as copyBlockFrom one after the other would
    // leave this image, with bands of rows shared among the threads.
    void copyBlocksFrom(const RasterSurface& source, const std::vector<TileCopy>& blocks);
    // Copies a block of the pixels, clipped to the image, into another image
    // of 32-bit pixels: `to` is where the block's top-left pixel goes,
    // `stride` the pixels from one of its rows to the next. Bands of rows are
    // shared among the threads, so a picture is put on the screen at the pace
    // of its drawing, not of one thread's copy. A waiting clear and strokes
    // (no texts, no work watching) are drawn into the pixels band by band,
    // each band copied out as soon as it is drawn; the pixels are the same.
    void copyPixelsTo(const PixelRect& block, std::uint32_t* to, std::ptrdiff_t stride) const;
    // How many threads may draw, fill and copy bands of rows of a large image
    // (1: all on the calling one). The pixels are the same for any count.
    void setThreads(unsigned threads) { threads_ = threads; }
    // The dots per inch texts are printed at and the pixels' resolution
    // (0 or less is taken as 96).
    void setLogicalDpi(int dpi) { dpi_ = dpi > 0 ? dpi : 96; }
    // Work watching this surface from another thread, or none: waiting
    // strokes, when drawn, tell it how far they are, and once it asks to
    // stop the strokes not yet drawn are dropped.
    void setWork(WorkProgress* work) { work_ = work; }
    // Whether the surface got its pixels: a picture too large for memory has none.
    bool hasPixels() const { return !buffer_.isEmpty(); }
    // Strokes wait until the pixels are needed whatever the thread count,
    // so that a picture only written to a file may be drawn band by band
    // (bands()) and never whole. Texts then wait too, and so do block copies
    // from a source whose strokes wait after a clear: they keep what the
    // source held when copied.
    void setStrokesWait(bool wait) { strokesWait_ = wait; }
    // The finished pixels a band of rows at a time, for the file writers.
    // While the surface is a clear waiting to be written and the strokes
    // after it, each band is drawn on its own into memory of its thread's
    // (the surface itself stays as it is), a waiting copy drawing the source
    // rows that band shows; the rows that waiting texts may touch are drawn
    // first, in memory of their own, with the texts printed onto them in
    // order on the calling thread, and the bands take those rows from there.
    // Otherwise the bands are the surface's own rows. Valid while the surface
    // is unchanged.
    PictureBands bands() const;
    // Exchanges the pixels of two surfaces of the same size, as a copy of the
    // whole image would leave this one but at no cost, for when the other's
    // pixels are no longer needed. Each keeps its back colour, pen, font and
    // kept picture. Returns false, changing nothing, when the sizes differ.
    bool swapPixels(RasterSurface& other);

    std::int32_t scaleWidth() const override { return buffer_.width(); }
    std::int32_t scaleHeight() const override { return buffer_.height(); }

    RgbColor backColor() const override { return back_; }
    void setBackColor(RgbColor color) override;
    void clear() override;
    void keepAsPicture() override;

    void setDrawWidth(std::int32_t width) override { penWidth_ = width; }
    void setPenStyle(PenStyle style) override { penStyle_ = style; }

    void line(Point from, Point to, RgbColor color) override;
    void lineTo(Point to, RgbColor color) override;
    void box(Point a, Point b, RgbColor color) override;
    void filledBox(Point a, Point b, RgbColor color) override;
    void circle(Point centre, std::int32_t radius, RgbColor color) override;
    void ellipse(Point centre, std::int32_t radius, RgbColor color, float aspect) override;
    void arc(Point centre, std::int32_t radius, RgbColor color, float start, float end) override;

    void setFont(const FontSpec& font) override { fontSpec_ = font; }
    const FontSpec& font() const { return fontSpec_; }
    void setForeColor(RgbColor color) override { fore_ = color; }
    void setCurrentPoint(Point at) override { current_ = at; }
    void print(std::string_view text) override;

private:
    using Stroke = std::function<void(const PixelRows&)>;
    // A text printed among the waiting strokes, after the first `after` of
    // them. Qt's glyphs depend a little on what its thread printed before, so
    // waiting texts are printed in order on one thread, each once, onto the
    // rows they may touch (firstRow..endRow - 1), never band by band.
    struct PendingText {
        std::size_t after = 0;
        std::int64_t firstRow = 0;
        std::int64_t endRow = 0;
        Stroke print;
    };

    // The pixels to write into, everything drawn so far in them; made this
    // surface's own first, so pixels handed out and the kept picture stay as
    // they were.
    PixelRows pixelRows();
    // Draws the stroke now, or keeps it for settle() when strokes wait.
    void stroke(Stroke draw);
    // Writes the deferred clear and the waiting strokes, if any, into the pixels.
    void settle() const;
    // The deferred clear, strokes and texts in order into each area's rows
    // (first()..end() - 1): the strokes band by band on up to `threads`
    // threads, each text once on this thread, into the area that holds its
    // rows. `watched`: the surface's work hears how far it is and may stop it.
    // False when a band ran out of memory on the way.
    bool drawWaiting(const std::vector<PixelRows>& areas, const std::optional<std::uint32_t>& fill,
                     const std::vector<Stroke>& strokes, const std::vector<PendingText>& texts, unsigned threads,
                     bool watched) const;
    // The rows the waiting texts touch, drawn whole into memory of their own
    // for bands(); false when there is no memory for them.
    bool drawTextRows(TextRows& rows, unsigned threads) const;
    void dropWaiting() const {
        strokes_.clear();
        texts_.clear();
        fillHidden_ = false;
    }
    // The clear the waiting strokes go over, unless copies hide it.
    std::optional<std::uint32_t> shownFill() const { return fillHidden_ ? std::nullopt : pendingFill_; }
    void drawOval(Point centre, std::int32_t radius, double rx, double ry, RgbColor color);
    std::int64_t minBandRows() const;

    // Filling the pixels when they are needed changes nothing that can be
    // seen, so const readers may do it.
    mutable PixelBuffer buffer_;
    // The pixel every pixel shows but that is not yet written.
    mutable std::optional<std::uint32_t> pendingFill_;
    // Waiting copies cover the whole image: the pending clear need not be
    // written, though it stays pending so that bands() draws band by band.
    mutable bool fillHidden_ = false;
    // Strokes drawn after that clear but not yet written, in order.
    mutable std::vector<Stroke> strokes_;
    // Texts printed among them, not yet written.
    mutable std::vector<PendingText> texts_;
    PixelBuffer picture_;
    bool hasPicture_ = false;
    int dpi_;
    const TextPrinter* printer_;
    RgbColor back_;
    RgbColor fore_{};
    PenStyle penStyle_;
    std::int32_t penWidth_ = 1;
    unsigned threads_ = 1;
    WorkProgress* work_ = nullptr;
    bool strokesWait_ = false;
    Point current_{};
    FontSpec fontSpec_;
};

// The 32-bit pixel of a colour, each component held to 0..255.
std::uint32_t pixelOf(RgbColor color);

}  // namespace lumivane
