#pragma once
#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "background/RootTiles.h"
#include "background/WayStatus.h"
#include "background/ui/XDisplay.h"
#include "picture/PicturePlace.h"
#include "raster/PixelImageView.h"

namespace lumivane {

// The root window's next pixmap, filled while its pictures are drawn, so
// the pixels never need reading back from the pictures' files: each band
// of rows goes into the tiles that show it as soon as it is drawn. Nothing
// changes on the screen until show(); a canvas that goes unshown takes its
// pixmap with it.
//
// Where the server shares memory with this machine (MIT-SHM), the bands go
// through a few slots of shared memory, each used again once the server
// has read it: a segment of the whole root's size would cost a page fault
// for every 4 KiB of it, more than drawing the band. Without it they go in
// the requests themselves. Tiles that overlap must be drawn in their order,
// so they are kept whole and put once all are drawn.
class RootCanvas {
public:
    // A pixmap of the root's size at `display` (DISPLAY when empty) for the
    // tiles of pictures of `pictureSizes` (by picture index), black where no
    // tile lies. What went wrong, if anything, waits for show().
    RootCanvas(const std::string& display, const std::vector<RootTile>& tiles,
               const std::vector<PictureSizePixels>& pictureSizes);
    ~RootCanvas();
    RootCanvas(const RootCanvas&) = delete;
    RootCanvas& operator=(const RootCanvas&) = delete;

    // Rows of picture `picture` from row `top` on: their part of each tile
    // that shows them. Several threads may draw different rows at once.
    void draw(std::size_t picture, int top, const PixelImageView& rows);
    // Every row drawn: waits until the server holds all of them.
    void finishDrawing();
    // Makes the pixmap the root window's background, as the classic root
    // setters do (see setRootPixmap); finishes the drawing first if needed.
    WayStatus show();

    // Whether the pixels went through memory shared with the server.
    bool sharedWithServer() const { return shared_; }

private:
    enum class Way {
        Slots,   // band by band through the shared slots
        Direct,  // band by band in the requests
        Whole,   // each tile whole in memory (shared where it can be), put at the end
    };
    // Shared memory of `bytes` attached to the server; null where it cannot be had.
    std::uint8_t* attachShared(std::size_t bytes);
    void putShared(const RootTile& tile, std::uint32_t offset, std::int32_t row, std::int32_t count,
                   std::uint16_t totalWidth, std::uint16_t totalHeight);
    void putRows(const RootTile& tile, std::int32_t row, std::int32_t count, const std::uint8_t* rows);
    void drawThroughSlots(const RootTile& tile, std::int32_t row, std::int32_t count, const std::uint32_t* from,
                          std::ptrdiff_t stride);
    std::size_t takeSlot();
    void releaseMemory();

    XDisplay x_;
    std::vector<RootTile> tiles_;
    Way way_ = Way::Direct;
    bool shared_ = false;
    xcb_shm_seg_t segment_ = 0;
    std::uint8_t* sharedMemory_ = nullptr;
    // Whole: each tile's first byte in wholeTiles_, its rows packed one after the other.
    std::vector<std::size_t> offsets_;
    std::uint8_t* wholeTiles_ = nullptr;
    std::unique_ptr<std::uint8_t[]> ownMemory_;
    // Slots: free ones, and those the server may still be reading, with the
    // reply that tells it has read them.
    std::size_t slotBytes_ = 0;
    std::mutex slotsMutex_;
    std::condition_variable slotHandedBack_;
    std::deque<std::size_t> freeSlots_;
    std::deque<std::pair<std::size_t, xcb_get_input_focus_cookie_t>> readSlots_;
    std::size_t maxRequestBytes_ = 0;
    xcb_pixmap_t pixmap_ = 0;
    xcb_gcontext_t gc_ = 0;
    bool drawingFinished_ = false;
    WayStatus status_;
};

}  // namespace lumivane
