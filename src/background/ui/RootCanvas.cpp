#include "background/ui/RootCanvas.h"

#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <cstring>
#include <new>

namespace lumivane {
namespace {

std::size_t tileBytes(const RootTile& tile) {
    return static_cast<std::size_t>(tile.width) * static_cast<std::size_t>(tile.height) * 4;
}

}  // namespace

RootCanvas::RootCanvas(const std::string& display, const std::vector<RootTile>& tiles,
                       const std::vector<PictureSizePixels>& pictureSizes)
    : x_(display), tiles_(withinPictures(tiles, pictureSizes)) {
    if (!x_.screen()) {
        status_ = WayFailure{WayFailure::NotHere, "No X server answers."};
        return;
    }
    if (!x_.takesRgb32()) {
        status_ = WayFailure{WayFailure::Failed, "The X server's screen has a colour depth of " +
                                                     std::to_string(x_.screen()->root_depth) +
                                                     " bits, which Lumivane cannot draw."};
        return;
    }
    xcb_connection_t* c = x_.connection();
    const xcb_screen_t* screen = x_.screen();
    std::size_t bytes = 0;
    for (const RootTile& tile : tiles_) {
        offsets_.push_back(bytes);
        bytes += tileBytes(tile);
    }
    putAsDrawn_ = !anyOverlap(tiles_);

    pixmap_ = xcb_generate_id(c);
    xcb_create_pixmap(c, screen->root_depth, pixmap_, screen->root, screen->width_in_pixels, screen->height_in_pixels);
    gc_ = xcb_generate_id(c);
    const std::uint32_t black = screen->black_pixel;
    xcb_create_gc(c, gc_, pixmap_, XCB_GC_FOREGROUND, &black);
    if (!coverRoot(tiles_, screen->width_in_pixels, screen->height_in_pixels)) {
        const xcb_rectangle_t whole{0, 0, screen->width_in_pixels, screen->height_in_pixels};
        xcb_poly_fill_rectangle(c, pixmap_, gc_, 1, &whole);
    }
    if (bytes == 0) return;

    // Memory the server reads the pixels from itself, where it can reach it.
    const xcb_query_extension_reply_t* shm = xcb_get_extension_data(c, &xcb_shm_id);
    if (shm && shm->present && bytes <= UINT32_MAX) {
        const int id = ::shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
        if (id >= 0) {
            void* at = ::shmat(id, nullptr, 0);
            if (at != reinterpret_cast<void*>(-1)) {
                segment_ = xcb_generate_id(c);
                xcb_generic_error_t* error = xcb_request_check(c, xcb_shm_attach_checked(c, segment_, id, 1));
                if (!error) {
                    pixels_ = static_cast<std::uint8_t*>(at);
                    shared_ = true;
                } else {
                    // A server on another machine cannot reach this one's memory.
                    std::free(error);
                    ::shmdt(at);
                }
            }
            // The segment goes once both sides have let go of it, or this process ends.
            ::shmctl(id, IPC_RMID, nullptr);
        }
    }
    if (!shared_) {
        ownMemory_.reset(new (std::nothrow) std::uint8_t[bytes]);
        pixels_ = ownMemory_.get();
        // The request's own fields take a few words of its maximum length.
        maxRequestBytes_ = static_cast<std::size_t>(xcb_get_maximum_request_length(c)) * 4 - 64;
    }
    if (!pixels_)
        status_ = WayFailure{WayFailure::Failed, "There is not enough memory for the background pixmap."};
}

RootCanvas::~RootCanvas() { releaseMemory(); }

void RootCanvas::releaseMemory() {
    if (shared_ && pixels_) {
        xcb_shm_detach(x_.connection(), segment_);
        ::shmdt(pixels_);
    }
    ownMemory_.reset();
    pixels_ = nullptr;
}

void RootCanvas::draw(std::size_t picture, int top, const PixelImageView& rows) {
    if (!status_ || !pixels_ || drawingFinished_) return;
    bool putAny = false;
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        const RootTile& tile = tiles_[i];
        if (tile.picture != picture || rows.width < tile.pictureX + tile.width) continue;
        const std::optional<TileRows> part = tileRowsOf(tile, top, rows.height);
        if (!part) continue;
        const std::size_t rowBytes = static_cast<std::size_t>(tile.width) * 4;
        const std::int32_t firstRow = part->first - tile.pictureY;
        for (std::int32_t r = 0; r < part->count; ++r) {
            const std::uint32_t* from = rows.row(part->first - top + r) + tile.pictureX;
            std::memcpy(pixels_ + offsets_[i] + static_cast<std::size_t>(firstRow + r) * rowBytes, from, rowBytes);
        }
        if (putAsDrawn_) {
            put(i, firstRow, part->count);
            putAny = true;
        }
    }
    if (putAny) xcb_flush(x_.connection());
}

void RootCanvas::put(std::size_t index, std::int32_t row, std::int32_t count) {
    xcb_connection_t* c = x_.connection();
    const RootTile& tile = tiles_[index];
    const std::uint8_t depth = x_.screen()->root_depth;
    const std::size_t rowBytes = static_cast<std::size_t>(tile.width) * 4;
    if (shared_) {
        xcb_shm_put_image(c, pixmap_, gc_, static_cast<std::uint16_t>(tile.width), static_cast<std::uint16_t>(tile.height),
                          0, static_cast<std::uint16_t>(row), static_cast<std::uint16_t>(tile.width),
                          static_cast<std::uint16_t>(count), static_cast<std::int16_t>(tile.x),
                          static_cast<std::int16_t>(tile.y + row), depth, XCB_IMAGE_FORMAT_Z_PIXMAP, 0, segment_,
                          static_cast<std::uint32_t>(offsets_[index]));
        return;
    }
    // As many rows to a request as fit.
    const auto rowsPerRequest = static_cast<std::int32_t>(std::max<std::size_t>(1, maxRequestBytes_ / rowBytes));
    for (std::int32_t first = row; first < row + count; first += rowsPerRequest) {
        const std::int32_t n = std::min(rowsPerRequest, row + count - first);
        xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap_, gc_, static_cast<std::uint16_t>(tile.width),
                      static_cast<std::uint16_t>(n), static_cast<std::int16_t>(tile.x),
                      static_cast<std::int16_t>(tile.y + first), 0, depth,
                      static_cast<std::uint32_t>(rowBytes * static_cast<std::size_t>(n)),
                      pixels_ + offsets_[index] + static_cast<std::size_t>(first) * rowBytes);
    }
}

void RootCanvas::finishDrawing() {
    if (drawingFinished_) return;
    drawingFinished_ = true;
    if (!status_) return;
    // Overlapping tiles in their order, the later over the earlier.
    if (!putAsDrawn_ && pixels_) {
        for (std::size_t i = 0; i < tiles_.size(); ++i) put(i, 0, tiles_[i].height);
    }
    xcb_free_gc(x_.connection(), gc_);
    const auto error = x_.sync();
    if (error) {
        releaseMemory();
        xcb_free_pixmap(x_.connection(), pixmap_);
        x_.sync();
        status_ = WayFailure{WayFailure::Failed, "The X server could not make the background pixmap (X error " +
                                                     std::to_string(*error) + ")."};
    }
}

WayStatus RootCanvas::show() {
    finishDrawing();
    if (!status_) return status_;
    xcb_connection_t* c = x_.connection();
    const xcb_window_t root = x_.screen()->root;
    // The previous setter's pixmap, kept by its closed connection, is freed
    // when both names agree on it: otherwise it may be another program's.
    const xcb_atom_t rootPixmap = x_.atom("_XROOTPMAP_ID");
    const xcb_atom_t setRootPixmap = x_.atom("ESETROOT_PMAP_ID");
    const std::vector<std::uint32_t> named = x_.values(root, rootPixmap, XCB_ATOM_PIXMAP);
    const std::vector<std::uint32_t> kept = x_.values(root, setRootPixmap, XCB_ATOM_PIXMAP);
    if (named.size() == 1 && kept == named && named.front() != XCB_NONE) xcb_kill_client(c, named.front());

    for (const xcb_atom_t name : {rootPixmap, setRootPixmap})
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, root, name, XCB_ATOM_PIXMAP, 32, 1, &pixmap_);
    xcb_change_window_attributes(c, root, XCB_CW_BACK_PIXMAP, &pixmap_);
    xcb_clear_area(c, 0, root, 0, 0, 0, 0);
    xcb_set_close_down_mode(c, XCB_CLOSE_DOWN_RETAIN_PERMANENT);
    // A pixmap freed by KillClient and already gone is no failure of ours.
    const auto error = x_.sync();
    // The shared memory goes before the connection, which keeps nothing
    // else: the server lets go of it (freeing its pages, some milliseconds
    // at 4K) once the background is already shown.
    releaseMemory();
    xcb_flush(c);
    if (error && *error != XCB_VALUE && *error != XCB_DRAWABLE)
        return WayFailure{WayFailure::Failed,
                          "The X server did not take the background (X error " + std::to_string(*error) + ")."};
    return {};
}

}  // namespace lumivane
