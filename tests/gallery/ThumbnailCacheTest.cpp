// The Designs window's thumbnail cache: names from the design's bytes, a
// second look that finds the file instead of drawing, damaged designs and
// a cache that cannot be written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "gallery/ThumbnailCache.h"
#include "support/FileBytes.h"
#include "support/ImageFiles.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

namespace lumivane::test {
namespace {

namespace fs = std::filesystem;

const fs::path kData = fs::path(__FILE__).parent_path() / "../design/data";

TEST(ThumbnailCache, TheNameFollowsTheBytesAndTheSide) {
    const std::string bytes = readBytes(kData / "sampler.lmv");
    std::string changed = bytes;
    changed[changed.size() / 2] = static_cast<char>(changed[changed.size() / 2] ^ 1);
    const std::string name = thumbnailCacheName(bytes, 256);
    EXPECT_EQ(name, thumbnailCacheName(std::string(bytes), 256));
    EXPECT_NE(name, thumbnailCacheName(changed, 256));
    EXPECT_NE(name, thumbnailCacheName(bytes, 128));
    EXPECT_NE(name, thumbnailCacheName(bytes + '\0', 256));
    EXPECT_EQ(name.rfind("thumb-v" + std::to_string(kThumbnailFormat) + "-256-", 0), 0u) << name;
    EXPECT_EQ(name.substr(name.size() - 4), ".png");
}

TEST(ThumbnailCache, FolderUnderTheCacheHome) {
    EXPECT_EQ(thumbnailCacheFolder("/c", "/home/a"), "/c/lumivane");
    EXPECT_EQ(thumbnailCacheFolder(std::nullopt, "/home/a"), "/home/a/.cache/lumivane");
    EXPECT_EQ(thumbnailCacheFolder("relative", "/home/a"), "/home/a/.cache/lumivane");
    EXPECT_EQ(thumbnailCacheFolder(std::nullopt, std::nullopt), "");
}

// The first look draws and writes the file; the second finds it, even
// under another name of the same bytes, and draws nothing.
TEST(ThumbnailCache, ASecondLookFindsTheFileAndDrawsNothing) {
    TempFolder temp("lumivane-thumbnails");
    const std::string cache = temp.path("cache/lumivane");
    const std::string design = temp.path("a.lmv");
    fs::copy_file(kData / "default.lmv", design);

    const Result<CachedThumbnail> first = cachedThumbnail(design, 64, cache, nullptr);
    ASSERT_TRUE(first) << first.failure().reason;
    EXPECT_TRUE(first->made);
    EXPECT_EQ(first->path, (fs::path(cache) / thumbnailCacheName(readBytes(design), 64)).string());
    const ImageFile written = readPngFile(first->path);
    ASSERT_TRUE(written.ok()) << written.problem;
    EXPECT_EQ(written.width, first->pixels.width());
    EXPECT_EQ(written.width, 64);
    EXPECT_LE(written.height, 64);
    // The file's pixels are the ones handed back.
    EXPECT_EQ(written.words, std::vector<std::uint32_t>(first->pixels.pixels(),
                                                        first->pixels.pixels() + written.width * written.height));

    fs::copy_file(design, temp.path("copy.lmv"));
    for (const std::string& again : {design, temp.path("copy.lmv")}) {
        const Result<CachedThumbnail> second = cachedThumbnail(again, 64, cache, nullptr);
        ASSERT_TRUE(second);
        EXPECT_FALSE(second->made) << again;
        EXPECT_TRUE(second->pixels.isEmpty());
        EXPECT_EQ(second->path, first->path);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(cache), fs::directory_iterator()), 1);
}

#ifdef LUMIVANE_RENDER_EXE
// The same thumbnail the file manager shows: lumivane-render --thumbnail's
// file, byte for byte.
TEST(ThumbnailCache, TheCachedFileIsTheRenderersThumbnail) {
    TempFolder temp("lumivane-thumbnail-renderer");
    const std::string design = (kData / "default.lmv").string();
    const Result<CachedThumbnail> cached = cachedThumbnail(design, 96, temp.path("cache"), nullptr);
    ASSERT_TRUE(cached);
    const ProgramRun run =
        runProgram(LUMIVANE_RENDER_EXE, {"--design", design, "--thumbnail", "96", temp.path("render.png")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(readBytes(cached->path), readBytes(temp.path("render.png")));
}
#endif

// A damaged design has no thumbnail and leaves nothing in the cache; a
// cache that cannot be written still gives the thumbnail.
TEST(ThumbnailCache, ADamagedDesignFailsAndAnUnwritableCacheStillGivesThePicture) {
    TempFolder temp("lumivane-thumbnail-damage");
    const std::string bytes = readBytes(kData / "sampler.lmv");
    std::ofstream(temp.path("half.lmv"), std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    std::ofstream(temp.path("empty.lmv"), std::ios::binary);
    for (const std::string& damaged : {temp.path("half.lmv"), temp.path("empty.lmv"), temp.path("missing.lmv")}) {
        const Result<CachedThumbnail> none = cachedThumbnail(damaged, 64, temp.path("cache"), nullptr);
        ASSERT_FALSE(none) << damaged;
        EXPECT_NE(none.failure().reason.find(damaged), std::string::npos) << none.failure().reason;
    }
    EXPECT_FALSE(fs::exists(temp.path("cache")));

    std::ofstream(temp.path("a-file")) << "not a folder";
    const Result<CachedThumbnail> uncached =
        cachedThumbnail((kData / "default.lmv").string(), 64, temp.path("a-file"), nullptr);
    ASSERT_TRUE(uncached);
    EXPECT_TRUE(uncached->made);
    EXPECT_TRUE(uncached->path.empty());
    EXPECT_EQ(uncached->pixels.width(), 64);
}

}  // namespace
}  // namespace lumivane::test
