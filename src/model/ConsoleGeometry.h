#pragma once
#include "model/TwipScale.h"

namespace lumivane {

// Where the console stands on the screen, as every window that places itself
// by it (the text, font and border dialogs, the progress window, the tool
// tip, the drawer's drag area) takes it: the outer rectangle with the window
// system's frame and the inner (client) rectangle in screen twips, the
// frame's height in pixels (outer less inner height: 0 until a window system
// reports a frame) and the scale the twips were counted in.
struct ConsoleGeometry {
    TwipRect outer;
    TwipRect inner;
    int frameHeight = 0;
    TwipScale scale;

    // From the window system's rectangles in pixels.
    static ConsoleGeometry fromPixels(const PixelRect& outer, const PixelRect& inner, const TwipScale& scale);

    // How far the frame reaches beyond the client area, pixels. The window
    // manager that frames the console frames the dialogs the same way.
    struct Frame {
        int left = 0;        // from the frame's left edge to the client's
        int top = 0;         // from the frame's top edge to the client's
        int extraWidth = 0;  // outer less inner width
        friend bool operator==(const Frame&, const Frame&) = default;
    };
    Frame frame() const;

    friend bool operator==(const ConsoleGeometry&, const ConsoleGeometry&) = default;
};

}  // namespace lumivane
