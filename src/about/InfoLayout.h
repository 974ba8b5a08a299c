#pragma once
#include <array>

#include "model/TwipScale.h"

namespace lumivane {

inline constexpr int kNoticeLineCount = 5;

struct TwipSize {
    int width = 0;
    int height = 0;
};

// What the About box measures before laying itself out, all in twips.
struct InfoMeasures {
    int tp = 15;
    int tq = 15;
    int screenWidth = 0;
    int screenHeight = 0;
    int frameWidth = 0;      // the window's outer width less its inner width
    int frameHeight = 0;     // the window's outer height less its inner height
    int lineHeight = 0;      // one line of text in the window's own font
    TwipSize appName;        // the caption, sized to its text
    int versionHeight = 0;   // one line in each label's font
    int copyrightHeight = 0;
    int nameHeight = 0;
    int marqueeHeight = 0;
    std::array<TwipSize, kNoticeLineCount> notices{};  // each notice line sized to its text
};

// Where everything of the About box goes, twips. The window is given by its
// outer edges on the screen; everything else is relative to the panel,
// and the panel to the window's inner area.
struct InfoLayout {
    TwipRect window;
    TwipRect panel;
    TwipRect appName;
    TwipRect version;
    TwipRect icon;
    TwipRect copyright;
    TwipRect name;
    TwipRect marquee;
    TwipRect separator;
    TwipRect ok;
    std::array<TwipRect, kNoticeLineCount> notices{};
};

// The panel is as wide as the fourth notice line, the longest, plus a
// margin; every other control is centred in it and the lines below the
// separator stand 210 twips apart. The OK button keeps a top below the
// panel's height: out of sight, reached by the Enter key.
InfoLayout layoutInfo(const InfoMeasures& m);

}  // namespace lumivane
