/*
 * Fills an off-screen pixmap of the root window's size with bands of picture rows, then makes it
 * the root's background. The constructor picks how the pixels travel: overlapping tiles are
 * gathered whole in memory, others go through shared slots, or inside the requests where no memory
 * can be shared. draw() may run on several threads, which share the slot queues under slotsMutex_;
 * all of them must have returned before finishDrawing(), since drawingFinished_ has no lock. A
 * failure stays in status_, makes later drawing do nothing and comes out of show().
 */
#include "background/ui/RootCanvas.h"

#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <cstring>
#include <new>

namespace lumivane {
namespace {

// Shared slots: enough for every drawing thread to fill one while the
// server reads others; each holds a band of the PNG writer's at 4K.
constexpr std::size_t kSlots = 6;
// 1,572,864 bytes: at 3840 pixels, or 15,360 bytes, a row, a slot takes 102 rows. Wider tiles can
// raise the real size, slotBytes_.
constexpr std::size_t kSlotBytes = std::size_t{3} << 19;

// Four bytes a pixel without padding, so 1920 pixels make 7680 bytes.
std::size_t rowBytesOf(const RootTile& tile) { return static_cast<std::size_t>(tile.width) * 4; }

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
    // The ids are chosen on this side and the requests go unchecked: a pixmap the server cannot
    // make shows up only at the sync in finishDrawing().
    pixmap_ = xcb_generate_id(c);
    xcb_create_pixmap(c, screen->root_depth, pixmap_, screen->root, screen->width_in_pixels, screen->height_in_pixels);
    gc_ = xcb_generate_id(c);
    const std::uint32_t black = screen->black_pixel;
    xcb_create_gc(c, gc_, pixmap_, XCB_GC_FOREGROUND, &black);
    // A new pixmap's contents are undefined, so whatever the tiles leave open must be painted
    // first; the fill is spared when they cover the root.
    if (!coverRoot(tiles_, screen->width_in_pixels, screen->height_in_pixels)) {
        const xcb_rectangle_t whole{0, 0, screen->width_in_pixels, screen->height_in_pixels};
        xcb_poly_fill_rectangle(c, pixmap_, gc_, 1, &whole);
    }
    if (tiles_.empty()) return;
    // The request's own fields take a few words of its maximum length.
    maxRequestBytes_ = static_cast<std::size_t>(xcb_get_maximum_request_length(c)) * 4 - 64;

    // The blocks lie one after the other: two tiles of 1920x1080 start at 0 and 8,294,400. Threads
    // can then write their rows in any order, as the stacking is settled only when the tiles are
    // put.
    if (anyOverlap(tiles_)) {
        way_ = Way::Whole;
        std::size_t bytes = 0;
        for (const RootTile& tile : tiles_) {
            offsets_.push_back(bytes);
            bytes += rowBytesOf(tile) * static_cast<std::size_t>(tile.height);
        }
        // A shared put names its place by a 32-bit offset, so a larger total stays in this
        // process's own memory.
        wholeTiles_ = bytes <= UINT32_MAX ? attachShared(bytes) : nullptr;
        if (!wholeTiles_) {
            // A failed allocation gives null here instead of throwing, and becomes a status below.
            ownMemory_.reset(new (std::nothrow) std::uint8_t[bytes]);
            wholeTiles_ = ownMemory_.get();
        }
        if (!wholeTiles_)
            status_ = WayFailure{WayFailure::Failed, "There is not enough memory for the background pixmap."};
        return;
    }
    // A slot must hold at least one row of the widest tile, or drawThroughSlots() would count zero
    // rows to a slot.
    for (const RootTile& tile : tiles_) slotBytes_ = std::max(slotBytes_, rowBytesOf(tile));
    slotBytes_ = std::max(slotBytes_, kSlotBytes);
    // Without shared memory way_ keeps its initial Direct, which needs nothing set up.
    if (attachShared(slotBytes_ * kSlots)) {
        way_ = Way::Slots;
        for (std::size_t i = 0; i < kSlots; ++i) freeSlots_.push_back(i);
    }
}

// x_ is still alive here, so the detach can be sent on its connection.
RootCanvas::~RootCanvas() { releaseMemory(); }

std::uint8_t* RootCanvas::attachShared(std::size_t bytes) {
    xcb_connection_t* c = x_.connection();
    const xcb_query_extension_reply_t* shm = xcb_get_extension_data(c, &xcb_shm_id);
    if (!shm || !shm->present) return nullptr;
    const int id = ::shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (id < 0) return nullptr;
    void* at = ::shmat(id, nullptr, 0);
    // shmat() reports failure as -1, not as null.
    if (at != reinterpret_cast<void*>(-1)) {
        segment_ = xcb_generate_id(c);
        // The checked request waits for the server's verdict, because the extension being present
        // does not prove that the server can reach this segment. The last argument attaches it
        // read-only.
        xcb_generic_error_t* error = xcb_request_check(c, xcb_shm_attach_checked(c, segment_, id, 1));
        if (!error) {
            sharedMemory_ = static_cast<std::uint8_t*>(at);
            shared_ = true;
        } else {
            // A server on another machine cannot reach this one's memory.
            std::free(error);
            ::shmdt(at);
        }
    }
    // The segment goes once both sides have let go of it, or this process ends.
    ::shmctl(id, IPC_RMID, nullptr);
    return sharedMemory_;
}

// May be called repeatedly: the cleared pointer keeps the segment from being detached twice. The
// detach is only queued here.
void RootCanvas::releaseMemory() {
    if (sharedMemory_) {
        xcb_shm_detach(x_.connection(), segment_);
        ::shmdt(sharedMemory_);
        sharedMemory_ = nullptr;
    }
    ownMemory_.reset();
    wholeTiles_ = nullptr;
}

void RootCanvas::draw(std::size_t picture, int top, const PixelImageView& rows) {
    if (!status_ || drawingFinished_) return;
    bool putAny = false;
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        const RootTile& tile = tiles_[i];
        // A band narrower than the tile's right edge in the picture is skipped, so no copy reads
        // past the end of a row.
        if (tile.picture != picture || rows.width < tile.pictureX + tile.width) continue;
        const std::optional<TileRows> part = tileRowsOf(tile, top, rows.height);
        if (!part) continue;
        // Two different origins: with pictureY 100, top 140 and part->first 150, the rows go to
        // the tile's row 50 on and come from the band's row 10 on.
        const std::int32_t row = part->first - tile.pictureY;  // of the tile
        const std::uint32_t* from = rows.row(part->first - top) + tile.pictureX;
        const std::size_t rowBytes = rowBytesOf(tile);
        switch (way_) {
            // No lock is needed, as threads drawing different rows write to separate bytes.
            case Way::Whole:
                for (std::int32_t r = 0; r < part->count; ++r)
                    std::memcpy(wholeTiles_ + offsets_[i] + static_cast<std::size_t>(row + r) * rowBytes,
                                reinterpret_cast<const std::uint8_t*>(from) + r * rows.stride, rowBytes);
                break;
            case Way::Slots:
                drawThroughSlots(tile, row, part->count, from, rows.stride);
                putAny = true;
                break;
            case Way::Direct:
                // Equal strides mean the band is exactly as wide as the tile, so its rows already
                // lie packed and need no copy.
                if (rows.stride == static_cast<std::ptrdiff_t>(rowBytes)) {
                    putRows(tile, row, part->count, reinterpret_cast<const std::uint8_t*>(from));
                } else {
                    // The tile's part of each row, packed as the request takes them.
                    std::vector<std::uint8_t> packed(rowBytes * static_cast<std::size_t>(part->count));
                    for (std::int32_t r = 0; r < part->count; ++r)
                        std::memcpy(packed.data() + static_cast<std::size_t>(r) * rowBytes,
                                    reinterpret_cast<const std::uint8_t*>(from) + r * rows.stride, rowBytes);
                    putRows(tile, row, part->count, packed.data());
                }
                putAny = true;
                break;
        }
    }
    // Sends what is still queued, so the server can work while the next band is drawn. The Whole
    // way has sent nothing yet.
    if (putAny) xcb_flush(x_.connection());
}

void RootCanvas::drawThroughSlots(const RootTile& tile, std::int32_t row, std::int32_t count,
                                  const std::uint32_t* from, std::ptrdiff_t stride) {
    const std::size_t rowBytes = rowBytesOf(tile);
    // A tile 1920 pixels wide gets 1,572,864 / 7680 = 204 rows to a slot, so 500 rows go as 204,
    // 204 and 92.
    const auto rowsPerSlot = static_cast<std::int32_t>(slotBytes_ / rowBytes);
    for (std::int32_t first = 0; first < count; first += rowsPerSlot) {
        const std::int32_t n = std::min(rowsPerSlot, count - first);
        const std::size_t slot = takeSlot();
        std::uint8_t* into = sharedMemory_ + slot * slotBytes_;
        for (std::int32_t r = 0; r < n; ++r)
            std::memcpy(into + static_cast<std::size_t>(r) * rowBytes,
                        reinterpret_cast<const std::uint8_t*>(from) + (first + r) * stride, rowBytes);
        putShared(tile, static_cast<std::uint32_t>(slot * slotBytes_), row + first, n,
                  static_cast<std::uint16_t>(tile.width), static_cast<std::uint16_t>(n));
        // Its reply comes once the server has dealt with the put, and so has read the slot.
        const xcb_get_input_focus_cookie_t read = xcb_get_input_focus(x_.connection());
        {
            const std::lock_guard lock(slotsMutex_);
            readSlots_.emplace_back(slot, read);
        }
        slotHandedBack_.notify_one();
    }
}

// Hands out an unused slot first, then the one that has waited longest for its reply. Slots never
// return to freeSlots_; after their first use they circulate through readSlots_.
std::size_t RootCanvas::takeSlot() {
    std::unique_lock lock(slotsMutex_);
    // Both queues are empty while other threads are filling all the slots.
    slotHandedBack_.wait(lock, [this] { return !freeSlots_.empty() || !readSlots_.empty(); });
    if (!freeSlots_.empty()) {
        const std::size_t slot = freeSlots_.front();
        freeSlots_.pop_front();
        return slot;
    }
    const auto [slot, read] = readSlots_.front();
    readSlots_.pop_front();
    // The slot is in neither queue now, so nobody else can take it, and waiting for the reply
    // unlocked lets other threads hand theirs back.
    lock.unlock();
    std::free(xcb_get_input_focus_reply(x_.connection(), read, nullptr));
    return slot;
}

// The rows of a tile from its row `row` on, from `offset` of the shared
// memory, where they stand `totalWidth` pixels apart in a block of `totalHeight` rows.
void RootCanvas::putShared(const RootTile& tile, std::uint32_t offset, std::int32_t row, std::int32_t count,
                           std::uint16_t totalWidth, std::uint16_t totalHeight) {
    // A whole tile's block starts at its row 0, so `row` rows are skipped; a slot's block already
    // starts with the wanted row.
    const std::uint16_t sourceY = way_ == Way::Whole ? static_cast<std::uint16_t>(row) : 0;
    // The 0 before the segment asks for no completion event; the slots learn of the read from the
    // focus reply instead.
    xcb_shm_put_image(x_.connection(), pixmap_, gc_, totalWidth, totalHeight, 0, sourceY,
                      static_cast<std::uint16_t>(tile.width), static_cast<std::uint16_t>(count),
                      static_cast<std::int16_t>(tile.x), static_cast<std::int16_t>(tile.y + row),
                      x_.screen()->root_depth, XCB_IMAGE_FORMAT_Z_PIXMAP, 0, segment_, offset);
}

// As many rows to a request as fit.
void RootCanvas::putRows(const RootTile& tile, std::int32_t row, std::int32_t count, const std::uint8_t* rows) {
    const std::size_t rowBytes = rowBytesOf(tile);
    // With a limit of 262,076 bytes and rows of 7680, 34 rows go in a request. At least one keeps
    // the loop advancing.
    const auto rowsPerRequest = static_cast<std::int32_t>(std::max<std::size_t>(1, maxRequestBytes_ / rowBytes));
    for (std::int32_t first = 0; first < count; first += rowsPerRequest) {
        const std::int32_t n = std::min(rowsPerRequest, count - first);
        xcb_put_image(x_.connection(), XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap_, gc_, static_cast<std::uint16_t>(tile.width),
                      static_cast<std::uint16_t>(n), static_cast<std::int16_t>(tile.x),
                      static_cast<std::int16_t>(tile.y + row + first), 0, x_.screen()->root_depth,
                      static_cast<std::uint32_t>(rowBytes * static_cast<std::size_t>(n)),
                      rows + static_cast<std::size_t>(first) * rowBytes);
    }
}

void RootCanvas::finishDrawing() {
    if (drawingFinished_) return;
    // Set even after a failure, so that show() can call this again without effect.
    drawingFinished_ = true;
    if (!status_) return;
    xcb_connection_t* c = x_.connection();
    // Overlapping tiles in their order, the later over the earlier.
    if (way_ == Way::Whole) {
        for (std::size_t i = 0; i < tiles_.size(); ++i) {
            const RootTile& tile = tiles_[i];
            if (sharedMemory_) {
                // The offset fits 32 bits, because the constructor shares the block only when its
                // total does.
                putShared(tile, static_cast<std::uint32_t>(offsets_[i]), 0, tile.height,
                          static_cast<std::uint16_t>(tile.width), static_cast<std::uint16_t>(tile.height));
            } else {
                putRows(tile, 0, tile.height, wholeTiles_ + offsets_[i]);
            }
        }
    }
    xcb_free_gc(c, gc_);
    // Waits for the server to deal with everything sent so far, and brings up errors of the
    // unchecked requests.
    const auto error = x_.sync();
    // The slots' replies have all come by now: taken, they wait no longer.
    for (const auto& [slot, read] : readSlots_) std::free(xcb_get_input_focus_reply(c, read, nullptr));
    readSlots_.clear();
    if (error) {
        releaseMemory();
        xcb_free_pixmap(c, pixmap_);
        // Freeing a pixmap that was never made is itself an error; it is collected here and
        // dropped.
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
    // KillClient on a pixmap left by a closed connection frees what that connection retained. One
    // missing or differing property leaves the old pixmap alone.
    if (named.size() == 1 && kept == named && named.front() != XCB_NONE) xcb_kill_client(c, named.front());

    for (const xcb_atom_t name : {rootPixmap, setRootPixmap})
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, root, name, XCB_ATOM_PIXMAP, 32, 1, &pixmap_);
    // A new background pixmap does not repaint the window by itself; clearing with zero width and
    // height repaints all of it.
    xcb_change_window_attributes(c, root, XCB_CW_BACK_PIXMAP, &pixmap_);
    xcb_clear_area(c, 0, root, 0, 0, 0, 0);
    // Without this the pixmap would go with the connection, and both properties would name
    // something that no longer exists.
    xcb_set_close_down_mode(c, XCB_CLOSE_DOWN_RETAIN_PERMANENT);
    // A pixmap freed by KillClient and already gone is no failure of ours.
    const auto error = x_.sync();
    // The shared memory goes before the connection, which keeps nothing
    // else: the server lets go of it (freeing its pages) once the
    // background is already shown.
    releaseMemory();
    // Sends the detach that releaseMemory() has only queued.
    xcb_flush(c);
    if (error && *error != XCB_VALUE && *error != XCB_DRAWABLE)
        return WayFailure{WayFailure::Failed,
                          "The X server did not take the background (X error " + std::to_string(*error) + ")."};
    return {};
}

}  // namespace lumivane
