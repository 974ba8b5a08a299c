/*
 * Asks an X server about its root window and sets that window's background from picture files.
 * Both entry points block on the server and the disk, and each makes its own display connection.
 * Setting the background drives a RootCanvas through its whole course on the calling thread: load
 * the pictures, draw each as one band, show.
 */
#include "background/ui/RootWindow.h"

#include <QImage>
#include <QString>
#include <xcb/randr.h>

#include <algorithm>

#include "background/ui/RootCanvas.h"
#include "background/ui/XDisplay.h"

namespace lumivane {
namespace {

// Looks through the window manager's client list for a window of the desktop type, which would lie
// over the root and hide its background. A window may list several types, so all of them are
// searched.
bool desktopWindowAmongClients(const XDisplay& display) {
    const xcb_window_t root = display.screen()->root;
    const xcb_atom_t desktopType = display.atom("_NET_WM_WINDOW_TYPE_DESKTOP");
    const xcb_atom_t windowType = display.atom("_NET_WM_WINDOW_TYPE");
    for (const std::uint32_t client : display.values(root, display.atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW)) {
        const std::vector<std::uint32_t> types = display.values(client, windowType, XCB_ATOM_ATOM);
        if (std::find(types.begin(), types.end(), desktopType) != types.end()) return true;
    }
    return false;
}

// The list is empty when RandR is absent, too old or does not reply, so an empty result does not
// mean that there is no monitor.
std::vector<ScreenArea> randrMonitors(const XDisplay& display) {
    xcb_connection_t* c = display.connection();
    const xcb_query_extension_reply_t* randr = xcb_get_extension_data(c, &xcb_randr_id);
    if (!randr || !randr->present) return {};
    auto version = ownedReply(xcb_randr_query_version_reply(c, xcb_randr_query_version(c, 1, 5), nullptr));
    // Monitors came with RandR 1.5: 1.4 is turned away, 1.5 and 2.0 pass.
    if (!version || version->major_version < 1 || (version->major_version == 1 && version->minor_version < 5))
        return {};
    // The 1 asks for active monitors only.
    auto reply =
        ownedReply(xcb_randr_get_monitors_reply(c, xcb_randr_get_monitors(c, display.screen()->root, 1), nullptr));
    if (!reply) return {};
    std::vector<ScreenArea> monitors;
    for (auto it = xcb_randr_get_monitors_monitors_iterator(reply.get()); it.rem; xcb_randr_monitor_info_next(&it)) {
        auto name = ownedReply(xcb_get_atom_name_reply(c, xcb_get_atom_name(c, it.data->name), nullptr));
        if (!name) continue;
        // The name in the reply has no terminating zero, so its length must be passed.
        monitors.push_back({std::string(xcb_get_atom_name_name(name.get()), xcb_get_atom_name_name_length(name.get())),
                            it.data->x, it.data->y, it.data->width, it.data->height, 1.0, it.data->primary != 0});
    }
    return monitors;
}

}  // namespace

std::optional<RootFacts> inspectRootWindow(const std::string& display) {
    const XDisplay x(display);
    // The helpers below use the screen without checking it, so this must come first.
    if (!x.screen()) return std::nullopt;
    return RootFacts{x.screen()->width_in_pixels, x.screen()->height_in_pixels, desktopWindowAmongClients(x),
                     randrMonitors(x)};
}

WayStatus setRootPixmap(const std::string& display, const std::vector<RootTile>& tiles,
                        const std::vector<std::string>& pictures) {
    // All pictures are loaded before the canvas exists, so an unreadable file returns with the X
    // server untouched.
    std::vector<QImage> images;
    std::vector<PictureSizePixels> sizes;
    for (const std::string& path : pictures) {
        QImage image(QString::fromStdString(path));
        if (image.isNull()) return WayFailure{WayFailure::Failed, "The picture could not be read back: " + path};
        // The canvas copies four bytes a pixel as they are, so any other format must be converted
        // first.
        images.push_back(image.convertToFormat(QImage::Format_RGB32));
        sizes.push_back({images.back().width(), images.back().height()});
    }
    RootCanvas canvas(display, tiles, sizes);
    for (std::size_t i = 0; i < images.size(); ++i) {
        const QImage& image = images[i];
        // The whole picture is one band from row 0. The stride is passed on, as it need not equal
        // the width times four.
        canvas.draw(i, 0, {image.constBits(), image.width(), image.height(), image.bytesPerLine()});
    }
    // Failures since the canvas was made come out here, as draw() returns nothing.
    return canvas.show();
}

}  // namespace lumivane
