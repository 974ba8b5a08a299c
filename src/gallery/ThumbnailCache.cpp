/*
 * Serves a design's thumbnail from a cache keyed by the design's content. cachedThumbnail turns
 * the file's bytes into a cache name and returns that file's path if it exists; otherwise it loads
 * the design, makes the thumbnail and tries to store it. A hit gives a path and no pixels, while a
 * new thumbnail gives pixels, and a path only if it was stored. An empty cache folder turns
 * storing off.
 */
#include "gallery/ThumbnailCache.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "design/DesignFile.h"
#include "files/UserFolders.h"
#include "model/ClampDesign.h"
#include "model/Defaults.h"
#include "picture/DesignThumbnail.h"
#include "picture/PictureFile.h"
#include "picture/PicturePlace.h"

namespace lumivane {
namespace {

namespace fs = std::filesystem;

// A design file is a few kilobytes; anything far larger is no design.
constexpr std::uintmax_t kLargestDesign = 1u << 20;

std::uint64_t fnv1a(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const char c : bytes) {
        // Where char is signed, a byte such as 0xE9 would otherwise be sign-extended and flip the
        // hash's upper bits too.
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ull;
    }
    return hash;
}

Result<std::string> fileBytes(const std::string& path) {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec) return Failure{path + ": " + ec.message()};
    // Checked before reading, so a huge file is not loaded: 1048576 bytes still pass, one more
    // fails.
    if (size > kLargestDesign) return Failure{path + ": too large for a design file"};
    std::ifstream in(path, std::ios::binary);
    if (!in) return Failure{path + ": cannot be read"};
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

std::string thumbnailCacheFolder(const std::optional<std::string>& cacheHome, const std::optional<std::string>& home) {
    const std::string base = cacheHomeFolder(cacheHome, home);
    return base.empty() ? base : (fs::path(base) / "lumivane").string();
}

std::string thumbnailCacheName(std::string_view designBytes, std::int32_t side) {
    // Sixteen hexadecimal digits and the closing null.
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(fnv1a(designBytes)));
    // No bytes at side 128 leave the hash at its start value:
    // "thumb-v1-128-cbf29ce484222325-0.png".
    return "thumb-v" + std::to_string(kThumbnailFormat) + "-" + std::to_string(side) + "-" + hash + "-" +
           std::to_string(designBytes.size()) + ".png";
}

Result<CachedThumbnail> cachedThumbnail(const std::string& designPath, std::int32_t side,
                                        const std::string& cacheFolder, const TextPrinter* printer,
                                        unsigned threads) {
    const Result<std::string> bytes = fileBytes(designPath);
    if (!bytes) return bytes.failure();
    CachedThumbnail thumbnail;
    const std::string cached =
        cacheFolder.empty() ? std::string() : (fs::path(cacheFolder) / thumbnailCacheName(*bytes, side)).string();
    std::error_code ec;
    // A hit is decided by name and file type; the picture is not opened here.
    if (!cached.empty() && fs::is_regular_file(cached, ec)) {
        thumbnail.path = cached;
        return thumbnail;
    }

    AppState state = startupState();
    if (const StepStatus read = readData(state, designPath); !read)
        return Failure{designPath + ": " + withLineFeeds(read.failure().message())};
    // Clamped before the picture's size is worked out from the design.
    clampDesign(state.design);
    PictureOptions options;
    const PictureSizePixels inWindow = designPicturePixels(state.design, state.working);
    // Each side is limited on its own and is at least 1.
    options.width = std::clamp(inWindow.width, 1, maxPictureSide);
    options.height = std::clamp(inWindow.height, 1, maxPictureSide);
    options.threads = threads;
    Thumbnail made = makeThumbnail(state, options, printer, side);
    if (made.outcome == ThumbnailOutcome::TextsTooCostly) return Failure{designPath + ": its texts are too costly to print"};
    if (made.outcome == ThumbnailOutcome::NoMemory) return Failure{designPath + ": no memory for its picture"};
    thumbnail.made = true;
    if (!cached.empty()) {
        // The error is not looked at: without the folder the write below fails, path stays empty
        // and the caller still gets the pixels.
        fs::create_directories(cacheFolder, ec);
        if (writePictureFile(made.view(), cached, PictureFormat::Png, threads)) thumbnail.path = cached;
    }
    // Moved only now, after the write has used the picture.
    thumbnail.pixels = std::move(made.pixels);
    return thumbnail;
}

}  // namespace lumivane
