#pragma once
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lumivane {

// An X reply, freed when it goes.
template <typename T>
using XReply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
XReply<T> ownedReply(T* reply) {
    return XReply<T>(reply, &std::free);
}

// A connection of the background's own to the X server, closed when it goes.
class XDisplay {
public:
    // The display's name; DISPLAY when empty.
    explicit XDisplay(const std::string& name);
    ~XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    xcb_connection_t* connection() const { return connection_; }
    // Null when no X server answered.
    const xcb_screen_t* screen() const { return screen_; }

    xcb_atom_t atom(const char* name) const;
    // The 32-bit values of a property of `window`, of the given type.
    std::vector<std::uint32_t> values(xcb_window_t window, xcb_atom_t property, xcb_atom_t type) const;
    // Waits until the server has dealt with every request so far; the first
    // error among them, if any.
    std::optional<std::uint8_t> sync() const;
    // Whether the root's pixels are 32-bit words of 8-bit red, green and
    // blue (0x00RRGGBB) in the byte order of the pictures' pixels in memory.
    bool takesRgb32() const;

private:
    int screenNumber_ = 0;
    xcb_connection_t* connection_;
    const xcb_screen_t* screen_ = nullptr;
};

}  // namespace lumivane
