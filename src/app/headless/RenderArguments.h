#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "chance/ChanceSeed.h"
#include "picture/FinishedPicture.h"
#include "model/Result.h"
#include "picture/PictureFile.h"

namespace lumivane {

inline constexpr std::int32_t maxRenderSide = maxPictureSide;
inline constexpr std::int32_t maxRenderThreads = 256;
inline constexpr std::int32_t maxRenderDpi = 2400;

struct RenderArguments {
    bool help = false;
    bool version = false;
    std::optional<std::string> designPath;
    std::optional<std::int32_t> width;  // both set by --size, or neither
    std::optional<std::int32_t> height;
    bool withText = true;
    bool withBorders = true;
    std::optional<unsigned> threads;  // --threads; all the processors without it
    // --dpi N: the texts printed at N dots per inch, as the picture window
    // prints them on a screen scaled by N / 96.
    std::int32_t dpi = 96;
    // --thumbnail N: the picture made smaller to fit in N × N pixels, always
    // written as PNG (thumbnail services name their output files as they like).
    std::optional<std::int32_t> thumbnail;
    std::string output;
    PictureFormat format = PictureFormat::Bmp;
    // --random [--seed N]: a design by chance instead of a design file.
    ChanceRequest chance;
};

// Parses the renderer's command line (without the program name):
// [--design FILE.lmv | --random [--seed N]] [--size WxH | --thumbnail N] [--threads N] [--dpi N]
// [--no-text] [--no-borders] OUTPUT.
// A bad one fails with a reason of one line.
Result<RenderArguments> parseRenderArguments(const std::vector<std::string>& args);

std::string renderUsage();

}  // namespace lumivane
