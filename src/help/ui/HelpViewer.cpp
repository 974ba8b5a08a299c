/*
 * Shows the help file in a text browser and reports in the same window when it cannot be read.
 * HelpDesk keeps at most one viewer, makes it when none is open, places it beside its owner and
 * passes each request to openHelp. That checks the file first, then either loads the page at the
 * request's anchor or calls reportUnreadable.
 */
#include "help/ui/HelpViewer.h"

#include "help/HelpPlacement.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

namespace lumivane {
namespace {

constexpr qint64 kLargestHelpFile = 16 * 1024 * 1024;  // bytes; a larger file is not a help file of ours
const QSize kViewerSize(560, 520);

// A file this viewer can show, or why not, in a sentence for its window.
Status readableHelpFile(const QFileInfo& info) {
    // The checks run from the plainest reason to the least, so the user reads the one that fits
    // best. Opening the file comes last and shows whether it may be read at all.
    if (!info.exists()) return Failure{"There is no such file."};
    if (!info.isFile()) return Failure{"It is not a file."};
    if (info.size() > kLargestHelpFile) return Failure{"It is too large to be a help file."};
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly)) return Failure{file.errorString().toStdString() + "."};
    return {};
}

PixelRect pixelRectOf(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

// Beside the owner and the windows it names, covering none of them where
// the screen has room.
QPoint placeBeside(const QWidget* owner, const std::vector<QRect>& keepClear, QSize size) {
    const QScreen* screen = owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    // The frame geometry takes in the title bar and borders, which the viewer should not cover
    // either.
    std::vector<PixelRect> clear{pixelRectOf(owner->window()->frameGeometry())};
    for (const QRect& r : keepClear) clear.push_back(pixelRectOf(r));
    const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 1 << 15, 1 << 15);
    const PixelRect at = placeHelpViewer(pixelRectOf(room), clear, size.width(), size.height());
    return {at.left, at.top};
}

}  // namespace

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("Lumivane Help"));
    resize(kViewerSize);

    contentsButton_ = new QPushButton(QStringLiteral("&Contents"), this);
    contentsButton_->setObjectName(QStringLiteral("cmdContents"));
    backButton_ = new QPushButton(QStringLiteral("&Back"), this);
    backButton_->setObjectName(QStringLiteral("cmdBack"));
    forwardButton_ = new QPushButton(QStringLiteral("&Forward"), this);
    forwardButton_->setObjectName(QStringLiteral("cmdForward"));
    helpText_ = new QTextBrowser(this);
    helpText_->setObjectName(QStringLiteral("txtHelp"));
    // Links to the web go to the desktop's browser instead of being loaded into this view.
    helpText_->setOpenExternalLinks(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contentsButton_);
    buttons->addWidget(backButton_);
    buttons->addWidget(forwardButton_);
    buttons->addStretch();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    column->addLayout(buttons);
    column->addWidget(helpText_);

    // There is no history yet; from here on the browser's own signals switch the two buttons.
    backButton_->setEnabled(false);
    forwardButton_->setEnabled(false);
    connect(helpText_, &QTextBrowser::backwardAvailable, backButton_, &QPushButton::setEnabled);
    connect(helpText_, &QTextBrowser::forwardAvailable, forwardButton_, &QPushButton::setEnabled);
    connect(backButton_, &QPushButton::clicked, helpText_, &QTextBrowser::backward);
    connect(forwardButton_, &QPushButton::clicked, helpText_, &QTextBrowser::forward);
    connect(contentsButton_, &QPushButton::clicked, this, [this] {
        // A file that cannot be read is told in the window itself.
        if (!path_.isEmpty()) (void)openHelp(path_, toolbarHelp());
    });
}

Status HelpViewer::openHelp(const QString& path, HelpRequest request) {
    path_ = path;
    const QFileInfo info(path);
    const Status readable = readableHelpFile(info);
    if (!readable) {
        reportUnreadable(path, readable.failure().reason);
        return readable;
    }

    // Made absolute, so that a relative path does not end up in the file URL.
    QUrl url = QUrl::fromLocalFile(info.absoluteFilePath());
    // A context request with data 10 gives the fragment "topic10", a contents request "contents".
    url.setFragment(QString::fromStdString(helpAnchor(request)));
    // The type is stated because the file's name, such as "Hueloom.hlp", does not say that it
    // holds HTML.
    helpText_->setSource(url, QTextDocument::HtmlResource);
    // An earlier failure may have turned the button off.
    contentsButton_->setEnabled(true);
    return {};
}

void HelpViewer::reportUnreadable(const QString& path, const std::string& reason) {
    // Emptying the history also turns Back and Forward off, so the message stands alone.
    helpText_->clearHistory();
    // Path and reason are escaped, so a "<" or "&" in them shows as text. Both go into one arg
    // call, so a "%2" inside the path is not taken for the second place.
    helpText_->setHtml(QStringLiteral("<h3>Help is not available</h3>"
                                     "<p>The help file could not be opened:</p><p><b>%1</b></p><p>%2</p>"
                                     "<p>The help file belongs next to the program file. Installing the program "
                                     "again puts it back in its place.</p>")
                          .arg(path.toHtmlEscaped(), QString::fromStdString(reason).toHtmlEscaped()));
    contentsButton_->setEnabled(false);
}

// The viewer has no parent to delete it. If the user has closed it the pointer is null, and
// deleting null does nothing.
HelpDesk::~HelpDesk() { delete viewer_.data(); }

HelpViewer* HelpDesk::showHelp(QWidget* owner, const std::string& path, HelpCommand command, std::uint32_t data,
                               const std::vector<QRect>& keepClear) {
    // The QPointer becomes null by itself once a closed viewer has been destroyed.
    if (!viewer_) {
        viewer_ = new HelpViewer;
        viewer_->setAttribute(Qt::WA_DeleteOnClose);
        // Only a new viewer is placed; one already open stays where the user has it.
        if (owner) viewer_->move(placeBeside(owner, keepClear, viewer_->size()));
    }
    HelpViewer* viewer = viewer_.data();
    // The owner may have no native window yet, and then there is nothing to tie the viewer to. The
    // tie is renewed at each request, so the viewer follows the window that asked last.
    if (owner && owner->window()->windowHandle()) {
        viewer->winId();  // the viewer needs its own native window to be kept above the owner's
        viewer->windowHandle()->setTransientParent(owner->window()->windowHandle());
    }
    (void)viewer->openHelp(QString::fromStdString(path), {command, data});  // a failure shows in the viewer
    viewer->show();
    // An open viewer may lie behind other windows, where show alone would leave it.
    viewer->raise();
    return viewer;
}

}  // namespace lumivane
