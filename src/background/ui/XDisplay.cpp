/*
 * Opens a connection to an X server, picks the screen the display name asks for and answers small
 * questions about it. When the connection fails screen_ stays null, and takesRgb32 reads it
 * unchecked, so screen() has to be tested first. The calls for atoms, properties and syncing each
 * block until the server replies.
 */
#include "background/ui/XDisplay.h"

#include <bit>
#include <cstring>

namespace lumivane {

// screenNumber_ is declared before connection_, so its 0 is set before xcb_connect writes the
// screen number; the other way round would wipe it. xcb_connect returns an object even on failure,
// hence the unconditional disconnect in the destructor.
XDisplay::XDisplay(const std::string& name)
    : connection_(xcb_connect(name.empty() ? nullptr : name.c_str(), &screenNumber_)) {
    if (xcb_connection_has_error(connection_)) return;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    // Screens can only be stepped through in order: for ":0.1" the loop steps once.
    for (int i = 0; it.rem && i < screenNumber_; ++i) xcb_screen_next(&it);
    if (it.rem) screen_ = it.data;
}

XDisplay::~XDisplay() { xcb_disconnect(connection_); }

xcb_atom_t XDisplay::atom(const char* name) const {
    auto reply = ownedReply(xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The limit of 4096 counts 32-bit units, so a longer property is cut there. A property that is not
// set comes back with another type and format and gives an empty list.
std::vector<std::uint32_t> XDisplay::values(xcb_window_t window, xcb_atom_t property, xcb_atom_t type) const {
    auto reply = ownedReply(
        xcb_get_property_reply(connection_, xcb_get_property(connection_, 0, window, property, type, 0, 4096), nullptr));
    if (!reply || reply->format != 32 || reply->type != type) return {};
    const auto* first = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 12 bytes make three values.
    return {first, first + xcb_get_property_value_length(reply.get()) / 4};
}

std::optional<std::uint8_t> XDisplay::sync() const {
    // The server handles requests in order, so once this reply is here the errors of earlier ones
    // have arrived too. They wait in the event queue with response type 0; the loop empties it,
    // dropping other events.
    ownedReply(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    std::optional<std::uint8_t> error;
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        if (event->response_type == 0 && !error) error = reinterpret_cast<xcb_generic_error_t*>(event)->error_code;
        std::free(event);
    }
    if (xcb_connection_has_error(connection_)) error = XCB_CONN_ERROR;
    return error;
}

bool XDisplay::takesRgb32() const {
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    if (screen_->root_depth != 24 && screen_->root_depth != 32) return false;
    const bool littleEndianHere = std::endian::native == std::endian::little;
    if ((setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST) != littleEndianHere) return false;
    bool wordPerPixel = false;
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f)) {
        // Depth alone does not tell the storage size: 24-bit pixels may also be packed into three
        // bytes.
        if (f.data->depth == screen_->root_depth) wordPerPixel = f.data->bits_per_pixel == 32;
    }
    if (!wordPerPixel) return false;
    for (auto d = xcb_screen_allowed_depths_iterator(screen_); d.rem; xcb_depth_next(&d)) {
        for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v)) {
            if (v.data->visual_id != screen_->root_visual) continue;
            return v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR && v.data->red_mask == 0xff0000 &&
                   v.data->green_mask == 0xff00 && v.data->blue_mask == 0xff;
        }
    }
    return false;
}

}  // namespace lumivane
