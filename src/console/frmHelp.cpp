/*
 * Shows the help file in a window of its own and explains on the page when the file cannot be
 * read. HelpDesk creates a viewer when it has none and otherwise reuses the open one, then passes
 * the path and request to openHelp. That method checks the file first and lets the text browser
 * load it only when every check passes.
 */
#include "console/frmHelp.h"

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

// Beside the owner's right edge where the screen has room, else over it.
QPoint placeBeside(const QWidget* owner, QSize size) {
    const QScreen* screen = owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect frame = owner->window()->frameGeometry();
    QPoint at(frame.right() + 8, frame.top());
    if (screen) {
        const QRect room = screen->availableGeometry();
        // The inner max keeps the upper limit from falling below the lower one, which std::clamp
        // does not allow. In a room from 0 to 1919 a viewer 560 wide goes no further right than
        // 1359; one wider than the room starts at its left edge.
        at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() - size.width())));
        at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() - size.height())));
    }
    return at;
}

}  // namespace

frmHelp::frmHelp(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("Lumivane Help"));
    resize(kViewerSize);

    cmdContents_ = new QPushButton(QStringLiteral("&Contents"), this);
    cmdContents_->setObjectName(QStringLiteral("cmdContents"));
    cmdBack_ = new QPushButton(QStringLiteral("&Back"), this);
    cmdBack_->setObjectName(QStringLiteral("cmdBack"));
    cmdForward_ = new QPushButton(QStringLiteral("&Forward"), this);
    cmdForward_->setObjectName(QStringLiteral("cmdForward"));
    txtHelp_ = new QTextBrowser(this);
    txtHelp_->setObjectName(QStringLiteral("txtHelp"));
    txtHelp_->setOpenExternalLinks(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdContents_);
    buttons->addWidget(cmdBack_);
    buttons->addWidget(cmdForward_);
    buttons->addStretch();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    column->addLayout(buttons);
    column->addWidget(txtHelp_);

    // The browser signals only later changes in its history, so the starting state is set here.
    cmdBack_->setEnabled(false);
    cmdForward_->setEnabled(false);
    connect(txtHelp_, &QTextBrowser::backwardAvailable, cmdBack_, &QPushButton::setEnabled);
    connect(txtHelp_, &QTextBrowser::forwardAvailable, cmdForward_, &QPushButton::setEnabled);
    connect(cmdBack_, &QPushButton::clicked, txtHelp_, &QTextBrowser::backward);
    connect(cmdForward_, &QPushButton::clicked, txtHelp_, &QTextBrowser::forward);
    connect(cmdContents_, &QPushButton::clicked, this, [this] {
        // The path is empty until the first openHelp, and there is nothing to open before that.
        if (!path_.isEmpty()) openHelp(path_, toolbarHelp());
    });
}

bool frmHelp::openHelp(const QString& path, HelpRequest request) {
    // Kept even when a check below fails; the Contents button reopens this path.
    path_ = path;
    const QFileInfo info(path);
    if (!info.exists()) {
        reportUnreadable(path, QStringLiteral("There is no such file."));
        return false;
    }
    if (!info.isFile()) {
        reportUnreadable(path, QStringLiteral("It is not a file."));
        return false;
    }
    if (info.size() > kLargestHelpFile) {
        reportUnreadable(path, QStringLiteral("It is too large to be a help file."));
        return false;
    }
    QFile file(path);
    // Opened only to learn whether it can be read, and for the reason if not; the browser loads
    // the file itself.
    if (!file.open(QIODevice::ReadOnly)) {
        reportUnreadable(path, file.errorString() + QLatin1Char('.'));
        return false;
    }
    file.close();

    QUrl url = QUrl::fromLocalFile(info.absoluteFilePath());
    url.setFragment(QString::fromStdString(helpAnchor(request)));
    // The type is given outright, so it is not left to be worked out from the file's name.
    txtHelp_->setSource(url, QTextDocument::HtmlResource);
    // An earlier failure may have disabled the button.
    cmdContents_->setEnabled(true);
    return true;
}

void frmHelp::reportUnreadable(const QString& path, const QString& reason) {
    // Without this, Back could still lead to pages of a file opened earlier.
    txtHelp_->clearHistory();
    // Both values go in with one arg call, so a "%2" within the path stays plain text. Escaping
    // keeps "<" and "&" in them from being read as markup.
    txtHelp_->setHtml(QStringLiteral("<h3>Help is not available</h3>"
                                     "<p>The help file could not be opened:</p><p><b>%1</b></p><p>%2</p>"
                                     "<p>The help file belongs next to the program file. Installing the program "
                                     "again puts it back in its place.</p>")
                          .arg(path.toHtmlEscaped(), reason.toHtmlEscaped()));
    cmdContents_->setEnabled(false);
}

// The viewer has no parent to delete it, so one still open is deleted here; deleting null does
// nothing.
HelpDesk::~HelpDesk() { delete viewer_.data(); }

frmHelp* HelpDesk::showHelp(QWidget* owner, const std::string& path, HelpCommand command, std::uint32_t data) {
    if (!viewer_) {
        viewer_ = new frmHelp;
        viewer_->setAttribute(Qt::WA_DeleteOnClose);
        // Placed only when created, so a viewer the user has moved stays where it is.
        if (owner) viewer_->move(placeBeside(owner, viewer_->size()));
    }
    frmHelp* viewer = viewer_.data();
    if (owner && owner->window()->windowHandle()) {
        viewer->winId();  // the viewer needs its own native window to be kept above the owner's
        viewer->windowHandle()->setTransientParent(owner->window()->windowHandle());
    }
    // The result is not needed: on failure the viewer holds the explanation and is shown all the
    // same.
    viewer->openHelp(QString::fromStdString(path), {command, data});
    viewer->show();
    viewer->raise();
    return viewer;
}

}  // namespace lumivane
