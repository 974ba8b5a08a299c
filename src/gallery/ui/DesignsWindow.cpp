/*
 * Builds a grid of design thumbnails with its buttons and shortcuts, and turns what the user does
 * into signals that carry the selected design's path. showEntries fills the cells with a shared
 * placeholder and asks the loader for pictures, and showThumbnail swaps each one in as it arrives.
 * Grid row, position in entries_ and the loader's index are the same number, so the three must be
 * filled in the same order. Opening and setting backgrounds is left to whoever listens to the
 * signals.
 */
#include "gallery/ui/DesignsWindow.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "background/BackgroundKeys.h"
#include "gallery/GalleryKeys.h"
#include "platform/DesignFileIcon.h"
#include "platform/widgets/KeyShortcut.h"

namespace lumivane {
namespace {

// Room for a thumbnail and two lines of its name under it.
constexpr int kCellWidth = DesignsWindow::kThumbnailSide + 24;
// Pictures stand in a box five eighths as high as wide: designs are mostly
// about twice as wide as high, and a square would leave a gap over most.
constexpr int kBoxHeight = DesignsWindow::kThumbnailSide * 5 / 8;
// With a side of 128 the box is 128 * 5 / 8 = 80 high, so a cell is 152 wide and 80 + 44 = 124
// high.
constexpr int kCellHeight = kBoxHeight + 44;
constexpr int kColumns = 4;
constexpr int kRows = 3;

// Every cell's picture stands at the foot of its box, so names line up
// right under thumbnails of any proportions; one higher than the box is
// made smaller to fit. The selected cell's picture wears a frame in the
// highlight colour.
QIcon inBox(QImage picture, int deviceSide, qreal ratio, const QColor& highlight) {
    // All sizes here are device pixels: at a ratio of 1.5 the side is 192 and the box 120 high.
    const int boxHeight = deviceSide * 5 / 8;
    if (picture.height() > boxHeight)
        picture = picture.scaled(deviceSide, boxHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Centred across and set on the bottom edge: a 192 × 96 picture in a 192 × 120 box starts at
    // (0, 24).
    const QRect at((deviceSide - picture.width()) / 2, boxHeight - picture.height(), picture.width(),
                   picture.height());
    // Three logical pixels, rounded to whole device pixels: 3 at a ratio of 1, 5 at 1.5.
    const int frame = static_cast<int>(std::lround(3 * ratio));
    QIcon icon;
    // Both modes get a pixmap of their own, as Qt would otherwise derive the selected look by
    // tinting the normal one.
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Selected}) {
        QPixmap square(deviceSide, boxHeight);
        square.fill(Qt::transparent);
        QPainter painter(&square);
        painter.drawImage(at.topLeft(), picture);
        if (mode == QIcon::Selected) {
            painter.setPen(QPen(highlight, frame, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            painter.setBrush(Qt::NoBrush);
            // The pen straddles the line it follows, so the rectangle is drawn in by half the
            // pen's width, 1 for a frame of 3.
            const int half = frame / 2;
            painter.drawRect(at.adjusted(half, half, -half - (frame % 2 ? 0 : 1), -half - (frame % 2 ? 0 : 1)));
        }
        painter.end();
        // Set only after the painting, since a ratio on the pixmap would make the painter count in
        // logical pixels. The icon then measures 128 × 80 logical pixels, the grid's icon size.
        square.setDevicePixelRatio(ratio);
        icon.addPixmap(square, mode);
    }
    return icon;
}

// What a cell shows until its thumbnail comes: a pale frame where a
// thumbnail of the usual proportions will stand.
QImage placeholder(int deviceSide, const QPalette& palette) {
    QImage box(deviceSide, deviceSide / 2, QImage::Format_ARGB32_Premultiplied);
    box.fill(palette.color(QPalette::Base));
    QPainter painter(&box);
    painter.setPen(palette.color(QPalette::Mid));
    // Qt draws the right and bottom lines of a rectangle one pixel past its size, so without the
    // -1 they would fall outside the image.
    painter.drawRect(box.rect().adjusted(0, 0, -1, -1));
    return box;
}

}  // namespace

// The window starts with an empty grid; showEntries must be called to fill it. The child widgets
// belong to the window through Qt's parent links.
DesignsWindow::DesignsWindow(std::string cacheFolder, QWidget* parent)
    : QWidget(parent, Qt::Window), loader_(std::move(cacheFolder)) {
    setObjectName(QStringLiteral("frmDesigns"));
    setWindowTitle(QStringLiteral("Lumivane - Designs"));
    setAccessibleName(windowTitle());

    grid_ = new QListWidget(this);
    grid_->setObjectName(QStringLiteral("lstDesigns"));
    grid_->setAccessibleName(QStringLiteral("Designs"));
    grid_->setAccessibleDescription(
        QStringLiteral("The recently used designs, then the built-in ones. Enter opens the selected design."));
    grid_->setViewMode(QListView::IconMode);
    grid_->setMovement(QListView::Static);
    grid_->setResizeMode(QListView::Adjust);
    grid_->setWrapping(true);
    grid_->setUniformItemSizes(true);
    grid_->setWordWrap(true);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setIconSize(QSize(kThumbnailSide, kBoxHeight));
    grid_->setGridSize(QSize(kCellWidth, kCellHeight));
    grid_->setSpacing(4);
    const int frame = 2 * grid_->frameWidth() + 8;
    // At least one whole cell stays visible however small the window is made.
    grid_->setMinimumSize(kCellWidth + frame, kCellHeight + frame);

    openButton_ = new QPushButton(QStringLiteral("&Open"), this);
    openButton_->setObjectName(QStringLiteral("cmdOpen"));
    backgroundButton_ = new QPushButton(QStringLiteral("Set as Desktop &Background"), this);
    backgroundButton_->setObjectName(QStringLiteral("cmdBackground"));
    darkButton_ = new QPushButton(QStringLiteral("Set as &Dark-Mode Background"), this);
    darkButton_->setObjectName(QStringLiteral("cmdDarkBackground"));
    closeButton_ = new QPushButton(QStringLiteral("Close"), this);
    closeButton_->setObjectName(QStringLiteral("cmdClose"));
    for (QPushButton* button : {openButton_, backgroundButton_, darkButton_, closeButton_}) {
        // The ampersand only marks the access key, so it is taken out of the name a screen reader
        // speaks. text() gives a copy, so the label keeps its mark.
        button->setAccessibleName(button->text().remove(QLatin1Char('&')));
        button->setAutoDefault(false);
    }
    backgroundButton_->setToolTip(QStringLiteral("Ctrl+B"));
    darkButton_->setToolTip(QStringLiteral("Ctrl+Shift+B: for desktops that keep a background of their own "
                                           "for dark mode"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(openButton_);
    buttons->addWidget(backgroundButton_);
    buttons->addWidget(darkButton_);
    buttons->addStretch();
    buttons->addWidget(closeButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_, 1);
    layout->addLayout(buttons);
    setTabOrder(grid_, openButton_);
    setTabOrder(openButton_, backgroundButton_);
    setTabOrder(backgroundButton_, darkButton_);
    setTabOrder(darkButton_, closeButton_);
    // Whole columns and rows, four by three where the screen has room, fewer
    // where it has not, so the buttons always show.
    const QMargins margins = layout->contentsMargins();
    // Everything across the window that is not a cell. The scroll bar's width is counted in from
    // the start, so its appearing does not cost a column.
    const int chromeWidth = margins.left() + margins.right() + frame + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int chromeHeight =
        margins.top() + margins.bottom() + layout->spacing() + buttons->sizeHint().height() + frame;
    // Nine tenths of the free screen. With no screen known the room is made so large that the
    // limits below give the full four by three.
    const QSize room = screen() ? screen()->availableGeometry().size() * 0.9 : QSize(1 << 16, 1 << 16);
    // If the chrome takes 40 pixels, a room 576 wide gives (576 - 40) / 152 = 3 columns. A room
    // too narrow for one gives 0 or less, raised to 1.
    const int columns = std::clamp((room.width() - chromeWidth) / kCellWidth, 1, kColumns);
    const int rows = std::clamp((room.height() - chromeHeight) / kCellHeight, 1, kRows);
    // The width also has to hold the row of buttons, which can be wider than one or two columns.
    resize(std::max(columns * kCellWidth + chromeWidth, minimumSizeHint().width()),
           rows * kCellHeight + chromeHeight);

    connect(grid_, &QListWidget::itemActivated, this, [this] { act(&DesignsWindow::openRequested); });
    connect(grid_, &QListWidget::currentRowChanged, this, [this] { updateButtons(); });
    connect(openButton_, &QPushButton::clicked, this, [this] { act(&DesignsWindow::openRequested); });
    connect(backgroundButton_, &QPushButton::clicked, this, [this] { act(&DesignsWindow::backgroundRequested); });
    connect(darkButton_, &QPushButton::clicked, this, [this] { act(&DesignsWindow::darkBackgroundRequested); });
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
    connect(keyShortcut(kSetBackgroundKeys, this), &QShortcut::activated, this,
            [this] { act(&DesignsWindow::backgroundRequested); });
    connect(keyShortcut(kDarkBackgroundKeys, this), &QShortcut::activated, this,
            [this] { act(&DesignsWindow::darkBackgroundRequested); });
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    connect(&loader_, &ThumbnailLoader::arrived, this, &DesignsWindow::showThumbnail);
    // No row has changed yet, so the connection above has not run; this turns the design buttons
    // off until something is selected.
    updateButtons();
}

// Rounded to whole pixels, as some ratios give fractions: 128 * 1.1 = 140.8 becomes 141.
int DesignsWindow::deviceSide() const { return static_cast<int>(std::lround(kThumbnailSide * devicePixelRatioF())); }

// `entries` is taken by value, so changeEvent can pass entries_ itself. The new list is stored
// before the grid changes, because row changes call updateButtons, which looks the row up in
// entries_.
void DesignsWindow::showEntries(std::vector<GalleryEntry> entries) {
    entries_ = std::move(entries);
    grid_->clear();
    // Remembered for the thumbnails to come and for changeEvent, which compares it with the
    // window's later ratio.
    ratio_ = devicePixelRatioF();
    const QIcon waiting =
        inBox(placeholder(deviceSide(), palette()), deviceSide(), ratio_, palette().color(QPalette::Highlight));
    for (const GalleryEntry& entry : entries_) {
        // Giving the grid as parent appends the item and hands it over to the grid, which deletes
        // it on clear.
        auto* item = new QListWidgetItem(waiting, QString::fromStdString(entry.title), grid_);
        const QString path = QString::fromStdString(entry.path);
        item->setToolTip(entry.recent ? QStringLiteral("Recently used: %1").arg(path) : path);
        item->setData(Qt::AccessibleTextRole, QString::fromStdString(entry.title));
        item->setData(Qt::AccessibleDescriptionRole,
                      entry.recent ? QStringLiteral("Recently used design") : QStringLiteral("Built-in design"));
        item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    if (!entries_.empty()) grid_->setCurrentRow(0);
    // An empty grid filled with an empty list changes no row, so the buttons are updated directly
    // as well.
    updateButtons();
    requestThumbnails();
}

void DesignsWindow::requestThumbnails() {
    // The count starts again because load puts this request in place of the earlier one, whose
    // late pictures are not passed on.
    shown_ = 0;
    std::vector<std::string> paths;
    for (const GalleryEntry& entry : entries_) paths.push_back(entry.path);
    loader_.load(std::move(paths), deviceSide());
}

void DesignsWindow::showThumbnail(int index, const QImage& thumbnail) {
    QListWidgetItem* item = grid_->item(index);
    // An index without a cell is passed over and not counted.
    if (!item) return;
    // A null image means the design has no thumbnail; it gets the design file icon at half the
    // side, 64 pixels at a ratio of 1. It counts as shown too, so the count can reach the number
    // of entries.
    const QImage shown = thumbnail.isNull() ? designFileIconImage(deviceSide() / 2) : thumbnail;
    item->setIcon(inBox(shown, deviceSide(), ratio_, palette().color(QPalette::Highlight)));
    if (thumbnail.isNull()) item->setData(Qt::AccessibleDescriptionRole, QStringLiteral("Design without a picture"));
    ++shown_;
}

// A window moved to a screen of another ratio asks for its thumbnails anew.
void DesignsWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A ratio_ of 0 means showEntries has not run, so there is nothing to ask for. A move between
    // two screens of the same ratio keeps the pictures it has.
    if (event->type() != QEvent::ScreenChangeInternal || ratio_ == 0 || devicePixelRatioF() == ratio_) return;
    // showEntries selects the first row, so the user's row is noted before it and put back after
    // it.
    const int selected = grid_->currentRow();
    showEntries(entries_);
    grid_->setCurrentRow(selected);
}

std::optional<std::string> DesignsWindow::selectedDesign() const {
    const int row = grid_->currentRow();
    // The grid reports row -1 when nothing is selected.
    if (row < 0 || row >= static_cast<int>(entries_.size())) return std::nullopt;
    return entries_[static_cast<std::size_t>(row)].path;
}

void DesignsWindow::updateButtons() {
    const bool any = selectedDesign().has_value();
    for (QPushButton* button : {openButton_, backgroundButton_, darkButton_}) button->setEnabled(any);
}

// The one way out for the buttons, the shortcuts and Enter. The shortcuts stay active while the
// buttons are disabled, so the selection is checked here again and nothing is sent without one.
void DesignsWindow::act(void (DesignsWindow::*signal)(const QString&)) {
    if (const auto design = selectedDesign()) emit(this->*signal)(QString::fromStdString(*design));
}

}  // namespace lumivane
