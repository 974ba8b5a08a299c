#include "background/ui/RootWindow.h"

#include <QImage>
#include <QString>
#include <QSysInfo>
#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace lumivane {
namespace {

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> owned(T* reply) {
    return Reply<T>(reply, &std::free);
}

// A connection of its own, closed when it goes.
class Display {
public:
    explicit Display(const std::string& name)
        : connection_(xcb_connect(name.empty() ? nullptr : name.c_str(), &screenNumber_)) {
        if (xcb_connection_has_error(connection_)) return;
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection_));
        for (int i = 0; it.rem && i < screenNumber_; ++i) xcb_screen_next(&it);
        if (it.rem) screen_ = it.data;
    }
    ~Display() { xcb_disconnect(connection_); }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    xcb_connection_t* connection() const { return connection_; }
    // Null when no X server answered.
    const xcb_screen_t* screen() const { return screen_; }

    xcb_atom_t atom(const char* name) const {
        auto reply = owned(xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr));
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    // The 32-bit values of a property of `window`, of the given type.
    std::vector<std::uint32_t> values(xcb_window_t window, xcb_atom_t property, xcb_atom_t type) const {
        auto reply = owned(xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, window, property, type, 0, 4096), nullptr));
        if (!reply || reply->format != 32 || reply->type != type) return {};
        const auto* first = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
        return {first, first + xcb_get_property_value_length(reply.get()) / 4};
    }

    // Waits until the server has dealt with every request so far; the first
    // error among them, if any.
    std::optional<std::uint8_t> sync() const {
        owned(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
        std::optional<std::uint8_t> error;
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            if (event->response_type == 0 && !error) error = reinterpret_cast<xcb_generic_error_t*>(event)->error_code;
            std::free(event);
        }
        if (xcb_connection_has_error(connection_)) error = XCB_CONN_ERROR;
        return error;
    }

private:
    int screenNumber_ = 0;
    xcb_connection_t* connection_;
    const xcb_screen_t* screen_ = nullptr;
};

bool desktopWindowAmongClients(const Display& display) {
    const xcb_window_t root = display.screen()->root;
    const xcb_atom_t desktopType = display.atom("_NET_WM_WINDOW_TYPE_DESKTOP");
    const xcb_atom_t windowType = display.atom("_NET_WM_WINDOW_TYPE");
    for (const std::uint32_t client : display.values(root, display.atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW)) {
        const std::vector<std::uint32_t> types = display.values(client, windowType, XCB_ATOM_ATOM);
        if (std::find(types.begin(), types.end(), desktopType) != types.end()) return true;
    }
    return false;
}

std::vector<ScreenArea> randrMonitors(const Display& display) {
    xcb_connection_t* c = display.connection();
    const xcb_query_extension_reply_t* randr = xcb_get_extension_data(c, &xcb_randr_id);
    if (!randr || !randr->present) return {};
    auto version = owned(xcb_randr_query_version_reply(c, xcb_randr_query_version(c, 1, 5), nullptr));
    if (!version || version->major_version < 1 || (version->major_version == 1 && version->minor_version < 5))
        return {};
    auto reply = owned(xcb_randr_get_monitors_reply(c, xcb_randr_get_monitors(c, display.screen()->root, 1), nullptr));
    if (!reply) return {};
    std::vector<ScreenArea> monitors;
    for (auto it = xcb_randr_get_monitors_monitors_iterator(reply.get()); it.rem; xcb_randr_monitor_info_next(&it)) {
        auto name = owned(xcb_get_atom_name_reply(c, xcb_get_atom_name(c, it.data->name), nullptr));
        if (!name) continue;
        monitors.push_back({std::string(xcb_get_atom_name_name(name.get()), xcb_get_atom_name_name_length(name.get())),
                            it.data->x, it.data->y, it.data->width, it.data->height, 1.0, it.data->primary != 0});
    }
    return monitors;
}

// Whether the root's pixels are 32-bit words of 8-bit red, green and blue
// (0x00RRGGBB) in the byte order of a QImage::Format_RGB32 in memory here.
bool takesRgb32(const Display& display) {
    const xcb_setup_t* setup = xcb_get_setup(display.connection());
    const xcb_screen_t* screen = display.screen();
    if (screen->root_depth != 24 && screen->root_depth != 32) return false;
    const bool littleEndianHere = QSysInfo::ByteOrder == QSysInfo::LittleEndian;
    if ((setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST) != littleEndianHere) return false;
    bool wordPerPixel = false;
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f)) {
        if (f.data->depth == screen->root_depth) wordPerPixel = f.data->bits_per_pixel == 32;
    }
    if (!wordPerPixel) return false;
    for (auto d = xcb_screen_allowed_depths_iterator(screen); d.rem; xcb_depth_next(&d)) {
        for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v)) {
            if (v.data->visual_id != screen->root_visual) continue;
            return v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR && v.data->red_mask == 0xff0000 &&
                   v.data->green_mask == 0xff00 && v.data->blue_mask == 0xff;
        }
    }
    return false;
}

// Puts a tile's pixels into the pixmap, as many rows to a request as fit.
void putTile(const Display& display, xcb_pixmap_t pixmap, xcb_gcontext_t gc, const RootTile& tile,
             const QImage& picture) {
    const int width = std::min(tile.width, picture.width() - tile.pictureX);
    const int height = std::min(tile.height, picture.height() - tile.pictureY);
    if (width <= 0 || height <= 0) return;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    // The request's own fields take a few words of its maximum length.
    const std::size_t maxBytes =
        static_cast<std::size_t>(xcb_get_maximum_request_length(display.connection())) * 4 - 64;
    const int rowsPerRequest = static_cast<int>(std::max<std::size_t>(1, maxBytes / rowBytes));
    std::vector<std::uint8_t> rows;
    for (int top = 0; top < height; top += rowsPerRequest) {
        const int count = std::min(rowsPerRequest, height - top);
        rows.resize(rowBytes * static_cast<std::size_t>(count));
        for (int r = 0; r < count; ++r) {
            const uchar* line =
                picture.constScanLine(tile.pictureY + top + r) + static_cast<std::size_t>(tile.pictureX) * 4;
            std::memcpy(rows.data() + rowBytes * static_cast<std::size_t>(r), line, rowBytes);
        }
        xcb_put_image(display.connection(), XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, static_cast<std::uint16_t>(width),
                      static_cast<std::uint16_t>(count), static_cast<std::int16_t>(tile.x),
                      static_cast<std::int16_t>(tile.y + top), 0, display.screen()->root_depth,
                      static_cast<std::uint32_t>(rows.size()), rows.data());
    }
}

}  // namespace

std::optional<RootFacts> inspectRootWindow(const std::string& display) {
    const Display x(display);
    if (!x.screen()) return std::nullopt;
    return RootFacts{x.screen()->width_in_pixels, x.screen()->height_in_pixels, desktopWindowAmongClients(x),
                     randrMonitors(x)};
}

WayStatus setRootPixmap(const std::string& display, const std::vector<RootTile>& tiles,
                        const std::vector<std::string>& pictures) {
    const Display x(display);
    if (!x.screen()) return WayFailure{WayFailure::NotHere, "No X server answers."};
    if (!takesRgb32(x))
        return WayFailure{WayFailure::Failed, "The X server's screen has a colour depth of " +
                                                  std::to_string(x.screen()->root_depth) +
                                                  " bits, which Lumivane cannot draw."};
    std::vector<QImage> images;
    for (const std::string& path : pictures) {
        QImage image(QString::fromStdString(path));
        if (image.isNull()) return WayFailure{WayFailure::Failed, "The picture could not be read back: " + path};
        images.push_back(image.convertToFormat(QImage::Format_RGB32));
    }

    xcb_connection_t* c = x.connection();
    const xcb_screen_t* screen = x.screen();
    const xcb_window_t root = screen->root;
    const xcb_pixmap_t pixmap = xcb_generate_id(c);
    xcb_create_pixmap(c, screen->root_depth, pixmap, root, screen->width_in_pixels, screen->height_in_pixels);
    const xcb_gcontext_t gc = xcb_generate_id(c);
    const std::uint32_t black = screen->black_pixel;
    xcb_create_gc(c, gc, pixmap, XCB_GC_FOREGROUND, &black);
    const xcb_rectangle_t whole{0, 0, screen->width_in_pixels, screen->height_in_pixels};
    xcb_poly_fill_rectangle(c, pixmap, gc, 1, &whole);
    for (const RootTile& tile : tiles) {
        if (tile.picture < images.size()) putTile(x, pixmap, gc, tile, images[tile.picture]);
    }
    xcb_free_gc(c, gc);
    if (const auto error = x.sync()) {
        xcb_free_pixmap(c, pixmap);
        x.sync();
        return WayFailure{WayFailure::Failed, "The X server could not make the background pixmap (X error " +
                                                  std::to_string(*error) + ")."};
    }

    // The previous setter's pixmap, kept by its closed connection, is freed
    // when both names agree on it: otherwise it may be another program's.
    const xcb_atom_t rootPixmap = x.atom("_XROOTPMAP_ID");
    const xcb_atom_t setRootPixmap = x.atom("ESETROOT_PMAP_ID");
    const std::vector<std::uint32_t> named = x.values(root, rootPixmap, XCB_ATOM_PIXMAP);
    const std::vector<std::uint32_t> kept = x.values(root, setRootPixmap, XCB_ATOM_PIXMAP);
    if (named.size() == 1 && kept == named && named.front() != XCB_NONE) xcb_kill_client(c, named.front());

    for (const xcb_atom_t name : {rootPixmap, setRootPixmap})
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, root, name, XCB_ATOM_PIXMAP, 32, 1, &pixmap);
    xcb_change_window_attributes(c, root, XCB_CW_BACK_PIXMAP, &pixmap);
    xcb_clear_area(c, 0, root, 0, 0, 0, 0);
    xcb_set_close_down_mode(c, XCB_CLOSE_DOWN_RETAIN_PERMANENT);
    // A pixmap freed by KillClient and already gone is no failure of ours.
    const auto error = x.sync();
    if (error && *error != XCB_VALUE && *error != XCB_DRAWABLE)
        return WayFailure{WayFailure::Failed,
                          "The X server did not take the background (X error " + std::to_string(*error) + ")."};
    return {};
}

}  // namespace lumivane
