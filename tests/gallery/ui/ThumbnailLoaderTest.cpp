// The Designs window's thumbnails off the window thread: each arrives on
// its own, a damaged design arrives without a picture, and a second
// opening finds every thumbnail in the cache without drawing one.
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "gallery/ThumbnailCache.h"
#include "gallery/ui/ThumbnailLoader.h"
#include "support/FileBytes.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

namespace lumivane::test {
namespace {

namespace fs = std::filesystem;

const fs::path kData = fs::path(__FILE__).parent_path() / "../../design/data";

// Every thumbnail of `paths`, by index, once the loader has delivered them all.
std::map<int, QImage> loadAll(ThumbnailLoader& loader, const std::vector<std::string>& paths, int side) {
    std::map<int, QImage> arrived;
    QObject::connect(&loader, &ThumbnailLoader::arrived,
                     [&arrived](int index, const QImage& image) { arrived[index] = image; });
    loader.load(paths, side);
    EXPECT_TRUE(QTest::qWaitFor([&] { return loader.idle(); }, 60000));
    return arrived;
}

TEST(ThumbnailLoader, EachArrivesAndASecondOpeningDrawsNone) {
    TempFolder temp("lumivane-loader");
    const std::string cache = temp.path("cache");
    const std::string sampler = temp.path("sampler.lmv");
    const std::string copy = temp.path("copy.lmv");
    const std::string damaged = temp.path("damaged.lmv");
    fs::copy_file(kData / "sampler.lmv", sampler);
    fs::copy_file(kData / "sampler.lmv", copy);
    std::ofstream(damaged, std::ios::binary) << readBytes(sampler).substr(0, 40);
    const std::string startup = (kData / "default.lmv").string();
    const std::vector<std::string> paths = {sampler, damaged, startup, copy};

    ThumbnailLoader first(cache);
    const std::map<int, QImage> made = loadAll(first, paths, 96);
    ASSERT_EQ(made.size(), 4u);
    EXPECT_TRUE(made.at(1).isNull());
    for (const int i : {0, 2, 3}) {
        EXPECT_FALSE(made.at(i).isNull()) << i;
        EXPECT_EQ(std::max(made.at(i).width(), made.at(i).height()), 96) << i;
    }
    // The copy's bytes are the sampler's: its thumbnail was found, not drawn.
    EXPECT_EQ(first.made(), 2);
    EXPECT_EQ(made.at(3), made.at(0));

    ThumbnailLoader second(cache);
    const std::map<int, QImage> found = loadAll(second, paths, 96);
    EXPECT_EQ(second.made(), 0);
    ASSERT_EQ(found.size(), 4u);
    for (const int i : {0, 2, 3})
        EXPECT_EQ(found.at(i).convertToFormat(QImage::Format_RGB32), made.at(i).convertToFormat(QImage::Format_RGB32))
            << i;
    EXPECT_TRUE(found.at(1).isNull());
}

// The thumbnail a file manager shows, texts included: the renderer's file
// byte for byte.
TEST(ThumbnailLoader, TheCachedThumbnailIsTheRenderersWithItsTexts) {
    TempFolder temp("lumivane-loader-texts");
    const std::string sampler = (kData / "sampler.lmv").string();
    ThumbnailLoader loader(temp.path("cache"));
    ASSERT_EQ(loadAll(loader, {sampler}, 128).size(), 1u);
    const ProgramRun run =
        runProgram(LUMIVANE_RENDER_EXE, {"--design", sampler, "--thumbnail", "128", temp.path("render.png")});
    ASSERT_EQ(run.status, 0) << run.err;
    const fs::path cached = fs::path(temp.path("cache")) / thumbnailCacheName(readBytes(sampler), 128);
    EXPECT_EQ(readBytes(cached), readBytes(temp.path("render.png")));
}

// A cached file that is no picture is drawn afresh rather than shown empty.
TEST(ThumbnailLoader, ADamagedCachedFileIsMadeAgain) {
    TempFolder temp("lumivane-loader-damaged-cache");
    const std::string startup = (kData / "default.lmv").string();
    fs::create_directories(temp.path("cache"));
    std::ofstream(fs::path(temp.path("cache")) / thumbnailCacheName(readBytes(startup), 64)) << "not a picture";
    ThumbnailLoader loader(temp.path("cache"));
    const std::map<int, QImage> arrived = loadAll(loader, {startup}, 64);
    ASSERT_EQ(arrived.size(), 1u);
    EXPECT_FALSE(arrived.at(0).isNull());
    EXPECT_EQ(loader.made(), 1);
}

}  // namespace
}  // namespace lumivane::test
