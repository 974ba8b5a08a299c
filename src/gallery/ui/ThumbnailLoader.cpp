/*
 * Works through a list of designs one job at a time: startNext runs thumbnailOf on the job's
 * thread, and the job's end reports the picture and starts the next. The job gets copies of path,
 * side and folder, so load may replace the list while it runs.
 */
#include "gallery/ui/ThumbnailLoader.h"

#include <filesystem>

#include "gallery/ThumbnailCache.h"
#include "platform/QtTextPrinter.h"

namespace lumivane {
namespace {

struct Found {
    QImage image;
    bool made = false;
};

QImage imageOf(const PixelBuffer& pixels) {
    const QImage view(reinterpret_cast<const uchar*>(pixels.pixels()), pixels.width(), pixels.height(),
                      static_cast<qsizetype>(pixels.width()) * 4, QImage::Format_RGB32);
    // The view only borrows the buffer's memory; the copy lets the image outlive `pixels`.
    return view.copy();
}

// The thumbnail of one design, on the loader's thread.
Found thumbnailOf(const std::string& path, int side, const std::string& cacheFolder) {
    Found found;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const Result<CachedThumbnail> thumbnail = cachedThumbnail(path, side, cacheFolder, &QtTextPrinter::shared());
        if (!thumbnail) return found;
        found.made = found.made || thumbnail->made;
        if (!thumbnail->pixels.isEmpty()) {
            found.image = imageOf(thumbnail->pixels);
            return found;
        }
        found.image.load(QString::fromStdString(thumbnail->path), "PNG");
        if (!found.image.isNull()) return found;
        // A cached file that does not read as a picture is made afresh, once.
        std::error_code ec;
        std::filesystem::remove(thumbnail->path, ec);
    }
    return found;
}

}  // namespace

ThumbnailLoader::ThumbnailLoader(std::string cacheFolder, QObject* parent)
    : QObject(parent), cacheFolder_(std::move(cacheFolder)) {}

ThumbnailLoader::~ThumbnailLoader() { paths_.clear(); }

void ThumbnailLoader::load(std::vector<std::string> paths, int side) {
    paths_ = std::move(paths);
    side_ = side;
    next_ = 0;
    ++request_;
    // A running job calls startNext when it ends and so goes on with the new list; starting here
    // too would put two jobs under way.
    if (!job_.running()) startNext();
}

void ThumbnailLoader::startNext() {
    if (next_ >= paths_.size()) return;
    const int index = static_cast<int>(next_++);
    auto found = std::make_shared<Found>();
    job_.start([found, path = paths_[static_cast<std::size_t>(index)], side = side_,
                folder = cacheFolder_] { *found = thumbnailOf(path, side, folder); },
               [this, found, index, request = request_] {
                   // A result of an earlier request is dropped, since its index may mean another
                   // design now, but the chain still goes on.
                   if (request == request_) {
                       if (found->made) ++made_;
                       emit arrived(index, found->image);
                   }
                   startNext();
               });
}

}  // namespace lumivane
