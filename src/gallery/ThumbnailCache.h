#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/Result.h"
#include "raster/PixelBuffer.h"
#include "raster/TextPrinter.h"

namespace lumivane {

// Raised whenever thumbnails come out differently for the same design (the
// renderer, the downscale or the name's parts change), so earlier ones are
// no longer found.
inline constexpr int kThumbnailFormat = 1;

// Where the Designs window keeps its thumbnails: $XDG_CACHE_HOME/lumivane/
// (~/.cache/lumivane/ for an unset or relative variable); empty when
// neither names a folder, and nothing is kept.
std::string thumbnailCacheFolder(const std::optional<std::string>& cacheHome, const std::optional<std::string>& home);

// The cache's name for the thumbnail of a design file's bytes at `side`
// pixels: "thumb-vF-SIDE-HASH-LENGTH.png", HASH the 64-bit FNV-1a hash of
// the bytes in hexadecimal, LENGTH their count. The same bytes anywhere (a
// copy, a renamed file) find the same thumbnail; a file changed in any byte
// finds another.
std::string thumbnailCacheName(std::string_view designBytes, std::int32_t side);

// A design's thumbnail, from the cache or made now.
struct CachedThumbnail {
    // The thumbnail's file in the cache; empty when it could not be written.
    std::string path;
    // Made now, not found in the cache; `pixels` then holds it.
    bool made = false;
    PixelBuffer pixels;
};

// The thumbnail of the design at `designPath`, fitting in side × side
// pixels: the cache's file when it is there, else made as lumivane-render
// --thumbnail makes it (makeThumbnail, the picture the design makes in its
// window, its texts through `printer` when given) and written to the cache
// whole or not at all, so a second look finds it. Fails with why there is
// none: the design cannot be read (a damaged file), or its texts cost too
// much to print.
Result<CachedThumbnail> cachedThumbnail(const std::string& designPath, std::int32_t side,
                                        const std::string& cacheFolder, const TextPrinter* printer,
                                        unsigned threads = 1);

}  // namespace lumivane
