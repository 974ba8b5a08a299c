#pragma once
#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "background/RootTiles.h"
#include "background/WayStatus.h"
#include "background/ui/XDisplay.h"
#include "picture/PicturePlace.h"
#include "raster/PixelImageView.h"

namespace lumivane {

// The root window's next pixmap, filled while its pictures are drawn, so
// the pixels never need reading back from the pictures' files: each band
// of rows goes into the tiles that show it as soon as it is drawn, handed
// to the X server in memory shared with it where it allows (MIT-SHM on the
// same machine), else in the requests themselves. Nothing changes on the
// screen until show(); a canvas that goes unshown takes its pixmap with it.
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
    void put(std::size_t tile, std::int32_t row, std::int32_t count);
    void releaseMemory();

    XDisplay x_;
    std::vector<RootTile> tiles_;
    // Each tile's first byte in pixels_, its rows packed one after the other.
    std::vector<std::size_t> offsets_;
    std::uint8_t* pixels_ = nullptr;
    std::unique_ptr<std::uint8_t[]> ownMemory_;
    bool shared_ = false;
    xcb_shm_seg_t segment_ = 0;
    // Tiles that overlap are put in their order once all are drawn; others
    // band by band as they are drawn.
    bool putAsDrawn_ = false;
    std::size_t maxRequestBytes_ = 0;
    xcb_pixmap_t pixmap_ = 0;
    xcb_gcontext_t gc_ = 0;
    bool drawingFinished_ = false;
    WayStatus status_;
};

}  // namespace lumivane
