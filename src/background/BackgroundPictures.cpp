/*
 * Works out which picture files a set of screens needs before any of them is made. The way of
 * setting the background picks a shape, and the shape decides whether the screens get pictures of
 * their own size or share a single one. The plan ties each screen to a picture by index, and
 * picturePerScreen later turns those indexes into paths.
 */
#include "background/BackgroundPictures.h"

#include <algorithm>
#include <filesystem>

#include "background/BackgroundFolder.h"
#include "model/DevicePixels.h"
#include "picture/FinishedPicture.h"

namespace lumivane {
namespace {

// The lower bound of 1 keeps a screen that reports a zero or negative side from asking for a
// picture without pixels.
PictureSizePixels heldSize(const ScreenArea& screen) {
    return {std::clamp(screen.width, 1, maxPictureSide), std::clamp(screen.height, 1, maxPictureSide)};
}

// Both sides are widened before the multiplication, since 50000 × 50000 is already beyond a signed
// 32-bit integer.
std::int64_t pixelCount(const ScreenArea& screen) {
    return static_cast<std::int64_t>(screen.width) * static_cast<std::int64_t>(screen.height);
}

}  // namespace

PictureShape pictureShapeOf(std::optional<BackgroundWay> way) {
    if (!way) return PictureShape::EachScreen;
    switch (*way) {
        case BackgroundWay::GnomeSettings:
        case BackgroundWay::CinnamonSettings:
        case BackgroundWay::MateSettings:
        case BackgroundWay::Portal: return PictureShape::Largest;
        default: return PictureShape::EachScreen;
    }
}

PicturePlan planPictures(const std::vector<ScreenArea>& screens, PictureShape shape, const std::string& folder,
                         const std::string& setting) {
    PicturePlan plan;
    const auto pictureFor = [&](const ScreenArea& screen) {
        const PictureJob wanted{{}, heldSize(screen), deviceDpi(screen.pixelRatio)};
        // The held size is compared, so screens that differ only beyond maxPictureSide share a
        // picture. Equal sizes at different dpi do not, because their texts print at different
        // sizes.
        for (std::size_t i = 0; i < plan.pictures.size(); ++i) {
            if (plan.pictures[i].size == wanted.size && plan.pictures[i].dpi == wanted.dpi) return i;
        }
        PictureJob job = wanted;
        // File numbers start at 1 and indexes at 0: index 0 is written as number 1.
        job.path = (std::filesystem::path(folder) / backgroundPictureName(setting, plan.pictures.size() + 1)).string();
        plan.pictures.push_back(std::move(job));
        return plan.pictures.size() - 1;
    };
    if (screens.empty()) return plan;
    if (shape == PictureShape::Largest) {
        const auto largest = std::max_element(
            screens.begin(), screens.end(), [](const auto& a, const auto& b) { return pixelCount(a) < pixelCount(b); });
        const std::size_t picture = pictureFor(*largest);
        plan.pictureOfScreen.assign(screens.size(), picture);
        return plan;
    }
    for (const ScreenArea& screen : screens) plan.pictureOfScreen.push_back(pictureFor(screen));
    return plan;
}

std::vector<std::string> picturePerScreen(const PicturePlan& plan) {
    std::vector<std::string> paths;
    // A shared picture repeats its path: indexes 0, 1, 0 give three paths, the first and last
    // alike.
    for (const std::size_t picture : plan.pictureOfScreen) paths.push_back(plan.pictures[picture].path);
    return paths;
}

}  // namespace lumivane
