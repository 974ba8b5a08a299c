#pragma once
#include <QImage>
#include <QString>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "gallery/GalleryEntries.h"
#include "gallery/ui/ThumbnailLoader.h"

class QListWidget;
class QPushButton;

namespace lumivane {

// The Designs window (Ctrl+G in the console): the recently used and the
// built-in designs as a grid of thumbnails with their names. Double-click or
// Enter opens the selected design; its buttons open it, set it as the
// desktop background (also Ctrl+B here) or as the dark-mode background
// alone (Ctrl+Shift+B), without opening it. It blocks no other window. The
// thumbnails come from the loader while the grid already shows a
// placeholder for each.
class DesignsWindow : public QWidget {
    Q_OBJECT
public:
    // Thumbnail cells, in Qt's logical pixels: the thumbnails are made at
    // the screen's own pixels, this side times its ratio.
    static constexpr int kThumbnailSide = 128;

    explicit DesignsWindow(std::string cacheFolder, QWidget* parent = nullptr);

    // Fills the grid with `entries`, selecting the first, and asks for
    // their thumbnails.
    void showEntries(std::vector<GalleryEntry> entries);
    const std::vector<GalleryEntry>& entries() const { return entries_; }
    // The design the buttons act on.
    std::optional<std::string> selectedDesign() const;
    ThumbnailLoader& loader() { return loader_; }
    // How many cells show their thumbnail (or the icon of a design without one).
    int thumbnailsShown() const { return shown_; }

signals:
    void openRequested(const QString& path);
    void backgroundRequested(const QString& path);
    void darkBackgroundRequested(const QString& path);

protected:
    void changeEvent(QEvent* event) override;

private:
    void showThumbnail(int index, const QImage& thumbnail);
    void requestThumbnails();
    void updateButtons();
    void act(void (DesignsWindow::*signal)(const QString&));
    int deviceSide() const;

    std::vector<GalleryEntry> entries_;
    ThumbnailLoader loader_;
    QListWidget* grid_ = nullptr;
    QPushButton* openButton_ = nullptr;
    QPushButton* backgroundButton_ = nullptr;
    QPushButton* darkButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    int shown_ = 0;
    // The screen's ratio the thumbnails were asked for at.
    qreal ratio_ = 0;
};

}  // namespace lumivane
