/*
 * Filters a window's drag and drop events: designIn() turns the offered URLs into items, and
 * droppedDesignPath() gives a design's path or none. With a path the event is accepted and stops
 * here; without one it takes its usual way. Enter, move and drop all run the same test.
 */
#include "platform/widgets/DesignDrop.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include "design/DroppedDesign.h"

namespace lumivane {
namespace {

std::optional<std::string> designIn(const QDropEvent& event) {
    // A copy: taking a file manager's move would delete the design file.
    if (!(event.possibleActions() & Qt::CopyAction) || !event.mimeData()) return std::nullopt;
    std::vector<DroppedItem> items;
    for (const QUrl& url : event.mimeData()->urls()) {
        // A URL that is not a local file stays in the list with an empty path, so it still counts
        // among the items.
        const QString local = url.isLocalFile() ? url.toLocalFile() : QString();
        items.push_back({local.toStdString(), !local.isEmpty() && QFileInfo(local).isDir()});
    }
    return droppedDesignPath(items);
}

}  // namespace

DesignDrop::DesignDrop(QWidget& window, std::function<void(const std::string&)> open)
    : QObject(&window), open_(std::move(open)) {
    window.setAcceptDrops(true);
    window.installEventFilter(this);
}

bool DesignDrop::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    // Qt's drag enter and drag move events derive from QDropEvent, so the cast holds for all three
    // types.
    auto* drop = static_cast<QDropEvent*>(event);
    const std::optional<std::string> path = designIn(*drop);
    if (!path) return QObject::eventFilter(watched, event);
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    // The lambda holds its own copy of the path, as the local one ends with this call; with `this`
    // as context, Qt drops the call if the filter is destroyed first.
    if (type == QEvent::Drop) QTimer::singleShot(0, this, [this, design = *path] { open_(design); });
    return true;
}

}  // namespace lumivane
