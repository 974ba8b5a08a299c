#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "model/Result.h"
#include "raster/ParallelWork.h"
#include "raster/PictureBands.h"
#include "raster/PixelImageView.h"
#include "render/WorkProgress.h"

namespace lumivane {

enum class PictureFormat { Bmp, Png };

// The format a file's name asks for by its extension: .bmp or .png, in any
// case; none for any other name.
std::optional<PictureFormat> pictureFormatOfName(std::string_view name);

// Writes a picture as a 24-bit Windows bitmap or a PNG (compressed on up to
// `threads` threads). The file appears whole or not at all: it is written
// beside the target and renamed over it when complete. Fails with why it
// could not be written. `work`, when given, hears how far the writing is;
// once it asks to stop, the writing ends early and leaves no file, unless the
// file was already in its place; the reason is then empty, as the caller
// asked.
Status writePictureFile(const PixelImageView& picture, const std::string& path, PictureFormat format,
                        unsigned threads = hardwareThreads(), WorkProgress* work = nullptr);
// The same from bands of rows, drawn (when the picture is still to be drawn)
// and written band by band.
Status writePictureFile(const PictureBands& picture, const std::string& path, PictureFormat format,
                        unsigned threads = hardwareThreads(), WorkProgress* work = nullptr);

}  // namespace lumivane
