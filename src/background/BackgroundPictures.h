#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "background/DesktopWays.h"
#include "background/ScreenArea.h"
#include "picture/PicturePlace.h"
#include "raster/PixelImageView.h"

namespace lumivane {

// Which pictures a desktop takes: one for each screen, or one for all of
// them, which the desktop fits to each screen itself.
enum class PictureShape { EachScreen, Largest };

// The pictures a way takes: the settings desktops and the portal one for
// all screens, the others (and no way at all, for setting by hand) one
// for each.
PictureShape pictureShapeOf(std::optional<BackgroundWay> way);

// One picture to make: its file, its size in pixels and the dots per inch
// its texts print at (96 times the screen's ratio, so a text keeps its size
// on the screen, as in the picture window).
struct PictureJob {
    std::string path;
    PictureSizePixels size;
    int dpi = 96;
    // Made of the dark-mode design rather than the light one.
    bool dark = false;
    friend bool operator==(const PictureJob&, const PictureJob&) = default;
};

struct PicturePlan {
    std::vector<PictureJob> pictures;
    // For each screen, in the screens' order, the index of its picture.
    std::vector<std::size_t> pictureOfScreen;
    friend bool operator==(const PicturePlan&, const PicturePlan&) = default;
};

// The pictures of one setting in `folder`: with EachScreen one for each
// screen at its own size (screens alike share one), with Largest one at the
// size of the screen with the most pixels (the first of equals). Each side
// is held to the sizes a picture can have.
PicturePlan planPictures(const std::vector<ScreenArea>& screens, PictureShape shape, const std::string& folder,
                         const std::string& setting);

// The rows of the plan's picture `picture` from row `top` on, as they are
// drawn for its file; valid only during the call, and on the drawing's
// threads, several at once.
using PictureRowsSeen = std::function<void(std::size_t picture, int top, const PixelImageView& rows)>;

// The picture each screen shows, in the screens' order.
std::vector<std::string> picturePerScreen(const PicturePlan& plan);

}  // namespace lumivane
