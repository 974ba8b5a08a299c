/*
 * Takes text labels dragged onto the picture and reports where they land. Entry is judged by the
 * drag's format alone, while moves and the drop go through takes(), which also asks the refusal
 * callback about the pointer's position.
 */
#include "document/ui/PictureDisplay.h"

#include <QDropEvent>
#include <QMimeData>

#include "document/ui/TextLabel.h"

namespace lumivane {

PictureDisplay::PictureDisplay(QWidget* parent) : PictureBox(parent, 0, RgbColor{0, 0, 0}) {
    setObjectName(QStringLiteral("picShow"));
    surface().setPenStyle(PenStyle::InsideSolid);
    setAcceptDrops(true);
    setFocusPolicy(Qt::StrongFocus);
}

bool PictureDisplay::takes(const QDropEvent& event) const {
    // With no refusal callback set, a label is taken at any position.
    if (!event.mimeData()->hasFormat(TextLabel::dragFormat())) return false;
    return !(refuses_ && refuses_(event.position().toPoint()));
}

void PictureDisplay::dragEnterEvent(QDragEnterEvent* event) {
    // Entered even where it refuses: the refusal may end further on.
    if (event->mimeData()->hasFormat(TextLabel::dragFormat())) event->acceptProposedAction();
}

void PictureDisplay::dragMoveEvent(QDragMoveEvent* event) {
    if (takes(*event)) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void PictureDisplay::dropEvent(QDropEvent* event) {
    if (!takes(*event)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // Sent with its fractions, though the refusal test saw the position rounded to whole pixels.
    emit labelDropped(event->position());
}

}  // namespace lumivane
