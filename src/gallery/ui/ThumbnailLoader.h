#pragma once
#include <QImage>
#include <QObject>
#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/widgets/ThreadJob.h"

namespace lumivane {

// The Designs window's thumbnails, found in the cache or made, one design
// after another on a thread of their own (ThreadJob), so the window keeps
// answering while they come. Each arrives through `arrived` on the window
// thread as soon as it is there.
class ThumbnailLoader : public QObject {
    Q_OBJECT
public:
    // `cacheFolder` is where the thumbnails are kept (empty: nowhere).
    explicit ThumbnailLoader(std::string cacheFolder, QObject* parent = nullptr);
    // The design under way is finished first; no more are started.
    ~ThumbnailLoader() override;

    // Thumbnails of `paths` fitting in side × side pixels, in their order,
    // in place of any still to come of an earlier request.
    void load(std::vector<std::string> paths, int side);
    // Every thumbnail asked for has arrived.
    bool idle() const { return !job_.running() && next_ >= paths_.size(); }
    // How many were made rather than found in the cache, since the start.
    int made() const { return made_; }

signals:
    // The thumbnail of paths[index]; a null image when there is none (a
    // damaged design, texts too costly to print).
    void arrived(int index, const QImage& thumbnail);

private:
    void startNext();

    std::string cacheFolder_;
    std::vector<std::string> paths_;
    int side_ = 0;
    std::size_t next_ = 0;
    // Each request has its number, so a job of an earlier one tells nothing.
    int request_ = 0;
    int made_ = 0;
    ThreadJob job_;
};

}  // namespace lumivane
