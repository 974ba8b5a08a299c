#pragma once
#include <QWidget>
#include <array>
#include <functional>

#include "model/AppState.h"
#include "model/ConsoleGeometry.h"
#include "picture/PicturePlace.h"
#include "picture/ui/LabelDragging.h"
#include "picture/ui/PicturePlacement.h"
#include "picture/ui/PicturePrinting.h"
#include "picture/ui/PictureRebuild.h"
#include "platform/widgets/BodyDrag.h"
#include "platform/widgets/EdgeResize.h"

class QLabel;

namespace lumivane {

class PictureDisplay;
class ProgressWindow;
class TextLabel;

// The picture window: the design at full size, tiled, with its borders and
// the sixteen text items floating over it as labels the user drags or
// nudges with the arrow keys (Tab goes from the picture to each text and
// selects it; Escape hides the window). Captionless and sizable by the border it
// draws itself; dragging the picture moves it, a right press hides it, and
// every new size rebuilds the picture; a design file dropped on it is handed
// to its owner. Created on first use, then only hidden and shown. It wires
// its parts: its place on the screen (PicturePlacement), the rebuild loop
// (PictureRebuild), the label moves (LabelDragging) and the printing on the
// picture (PicturePrinting).
class PictureWindow : public QWidget {
    Q_OBJECT
public:
    // Pixels of sizing border on each side of the picture.
    static constexpr int kSizingBorder = kPictureSizingBorder;

    // Creating the window loads it: its place from the design, the labels
    // with their texts as stored, the pattern drawn once into the source
    // surface. `console` tells where the console stands: a place that
    // would leave the window out of reach brings it onto the console's screen.
    PictureWindow(AppState& state, ProgressWindow& progress, std::function<ConsoleGeometry()> console = {});

    // Outer place and size on the screen in twips, as a design stores them;
    // kept where the window can be taken hold of there, else brought onto
    // the screen. A new size rebuilds.
    void setPlaceTwips(int left, int top, int width, int height);
    // The place last given while the window still stands where it was put
    // for it (so a design saved again keeps its values), else where it stands.
    PicturePlaceTwips placeInTwips() const;
    // Sets pictureWindowOpen and shows the window; a first showing rebuilds.
    void showPicture();

    // Makes the window large enough for its tiles, then draws the pattern
    // tiled across the picture, with the progress window while showProgress is set.
    void buildTiledPicture();
    // The size read-out, " W 320, H 240", from the picture's size.
    void writeSizeReadout();
    // Puts the design's sixteen text items onto the labels.
    void applyTextItems();
    // Draws the borders into the picture and shows their strips again.
    void drawBorders();
    // The picture back to its background colour.
    void clearPicture();
    // All sixteen captions empty.
    void clearLabels();
    // Prints the texts into the picture at the labels' places.
    void printTextItems();

    QImage picture() const;
    // The picture's size in its own pixels, which are the screen's: the
    // inner size times pixelRatio(), rounded.
    QSize pictureSize() const;
    // Picture pixels to one logical pixel: the screen's device pixel ratio.
    double pixelRatio() const;
    // Whether the window has been on the screen since it was created.
    bool hasBeenShown() const { return shown_; }

signals:
    // A design file was dropped on the window; the drop has returned.
    void designDropped(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void load();
    void namePicture();
    void pictureMouse(QEvent& event);
    void followPixelRatio();
    void pixelRatioChanged();

    AppState& state_;
    PictureDisplay* display_;
    QLabel* sizeReadout_;
    std::array<TextLabel*, textItemCount> labels_{};
    PicturePrinting printing_;
    PicturePlacement placement_;
    PictureRebuild rebuild_;
    LabelDragging dragging_;
    BodyDrag drag_{*this};
    EdgeResize edges_{*this, kSizingBorder};
    bool shown_ = false;
};

}  // namespace lumivane
