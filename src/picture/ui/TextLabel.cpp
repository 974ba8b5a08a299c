#include "picture/ui/TextLabel.h"

#include <QApplication>
#include <QBitmap>
#include <QDrag>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include "model/DevicePixels.h"
#include "platform/QtColor.h"
#include "picture/PictureNames.h"
#include "platform/SurfaceText.h"
#include "platform/widgets/FocusMark.h"

namespace lumivane {
namespace {

// A four-way arrow, black with a white rim so it shows on dark and light
// pictures alike: the label can be moved.
QCursor moveArrowsCursor() {
    static const char* const rows[] = {
        "      #      ", "     ###     ", "    #####    ", "      #      ", "  #   #   #  ",
        " ##   #   ## ", "#############", " ##   #   ## ", "  #   #   #  ", "      #      ",
        "    #####    ", "     ###     ", "      #      "};
    constexpr int side = 15;
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    for (const QColor& colour : {QColor(Qt::white), QColor(Qt::black)}) {
        const int rim = colour == Qt::white ? 1 : 0;
        for (int y = 0; y < 13; ++y) {
            for (int x = 0; x < 13; ++x) {
                if (rows[y][x] == '#') painter.fillRect(x + 1 - rim, y + 1 - rim, 1 + 2 * rim, 1 + 2 * rim, colour);
            }
        }
    }
    painter.end();
    return QCursor(picture, 7, 7);
}

}  // namespace

TextLabel::TextLabel(int index, QWidget* parent) : QLabel(parent), index_(index) {
    setObjectName(QStringLiteral("lblText(%1)").arg(index));
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setAcceptDrops(true);
    setCursor(moveArrowsCursor());
}

const QString& TextLabel::dragFormat() {
    static const QString format = QStringLiteral("application/x-lumivane-text-label");
    return format;
}

void TextLabel::apply(const TextLabelLook& look) {
    setFont(qFontFor(look.font));
    QPalette p = palette();
    p.setColor(QPalette::WindowText, toQColor(look.color));
    setPalette(p);
    showCaption(QString::fromStdString(look.caption));
    placeAt(look.left, look.top);
}

// A label without a caption is nothing to reach.
void TextLabel::showCaption(const QString& caption) {
    setText(caption);
    adjustSize();
    setFocusPolicy(caption.trimmed().isEmpty() ? Qt::NoFocus : Qt::TabFocus);
    setAccessibleName(QString::fromStdString(textLabelName(caption.toStdString())));
}

void TextLabel::placeAt(int x, int y) { move(logicalPixels(x, ratio_), logicalPixels(y, ratio_)); }

void TextLabel::clearCaption() { showCaption(QString()); }

// The caption drawn line by line as the export prints its text, in the same
// font, so that what the user places is what the image gets.
void TextLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics = fontMetrics();
    int top = 0;
    for (const QString& line : textLines(text())) {
        if (!line.isEmpty()) drawTextLine(painter, metrics, QPoint(0, top), line);
        top += metrics.height();
    }
    if (hasFocus()) paintFocusMark(painter, rect());
}

void TextLabel::focusInEvent(QFocusEvent* event) {
    QLabel::focusInEvent(event);
    emit focused(index_);
}

// The arrows are the picture's to handle, for the label selected.
void TextLabel::keyPressEvent(QKeyEvent* event) { event->ignore(); }

void TextLabel::mousePressEvent(QMouseEvent* event) {
    pressAt_ = event->position().toPoint();
    armed_ = true;
    emit pressed(index_, event->position());
}

void TextLabel::mouseMoveEvent(QMouseEvent* event) {
    if (!armed_ || event->buttons() == Qt::NoButton) return;
    if ((event->position().toPoint() - pressAt_).manhattanLength() < QApplication::startDragDistance()) return;
    armed_ = false;
    startDrag();
}

// A release before the pointer went far enough to start a drag still ends a
// move: the label goes by the pointer's displacement, as a drag dropped on
// it would take it. A release where the press was is a click.
void TextLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool moved = armed_ && event->position().toPoint() != pressAt_;
    armed_ = false;
    if (moved) emit droppedOn(index_, event->position());
    QLabel::mouseReleaseEvent(event);
}

// The outline that follows the pointer is the picture's to draw, so it
// shows the same on every window system; the platform's own drag picture
// is a single clear pixel.
void TextLabel::startDrag() {
    auto* data = new QMimeData;
    data->setData(dragFormat(), QByteArray::number(index_));
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    QPixmap clear(1, 1);
    clear.fill(Qt::transparent);
    clear.setMask(QBitmap(1, 1));
    drag->setPixmap(clear);
    drag->exec(Qt::MoveAction);
    emit dragEnded();
}

void TextLabel::dragEnterEvent(QDragEnterEvent* event) {
    if (!event->mimeData()->hasFormat(dragFormat())) return;
    event->acceptProposedAction();
    emit draggedOver(event->position());
}

void TextLabel::dragMoveEvent(QDragMoveEvent* event) {
    if (!event->mimeData()->hasFormat(dragFormat())) return;
    event->acceptProposedAction();
    emit draggedOver(event->position());
}

void TextLabel::dropEvent(QDropEvent* event) {
    if (!event->mimeData()->hasFormat(dragFormat())) return;
    event->acceptProposedAction();
    emit droppedOn(index_, event->position());
}

}  // namespace lumivane
