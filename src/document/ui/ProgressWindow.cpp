/*
 * Shows a frameless topmost window with a red track, a green fill over it and a caption. The
 * constructor makes the child widgets but gives them no place; prepare() sizes and positions them
 * from twips. It has to run before setFraction(), which measures the fill against the track's
 * current width.
 */
#include "document/ui/ProgressWindow.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>

#include "document/ProgressLayout.h"
#include "platform/widgets/RaisedFrame.h"
#include "platform/widgets/TwipsPerPixel.h"

namespace lumivane {
namespace {

QWidget* colouredBox(QWidget* parent, const char* name, Qt::GlobalColor color) {
    auto* box = new QWidget(parent);
    box->setObjectName(QString::fromLatin1(name));
    QPalette p = box->palette();
    p.setColor(QPalette::Window, color);
    box->setPalette(p);
    // A child widget paints no background by default, so without this the palette colour would not
    // show.
    box->setAutoFillBackground(true);
    return box;
}

}  // namespace

ProgressWindow::ProgressWindow(const WorkingValues& working, std::function<QRect()> consoleFrame)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      working_(working), consoleFrame_(std::move(consoleFrame)) {
    setObjectName(QStringLiteral("frmProgress"));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9);
    setFont(font);
    track_ = colouredBox(this, "picProgress", Qt::red);
    fill_ = colouredBox(this, "picFill", Qt::green);
    caption_ = new QLabel(QString::fromLatin1(kProgressCaption), this);
    caption_->setObjectName(QStringLiteral("picCaption"));
    QPalette p = caption_->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    caption_->setPalette(p);
}

void ProgressWindow::prepare() {
    const int tp = working_.TwipsPerPixelX;
    const int tq = working_.TwipsPerPixelY;
    const ProgressLayout l;
    setFixedSize(twipsToPixels(l.width, tp), twipsToPixels(l.height, tq));
    track_->setGeometry(twipsToPixels(l.track, tp, tq));
    fill_->setGeometry(twipsToPixels(l.fill, tp, tq));
    fill_->raise();

    TwipRect caption = l.caption;
    // Back to twips, the unit of the layout: at 15 twips a pixel, a caption 100 pixels wide counts
    // as 1500.
    const int textTwips = fontMetrics().horizontalAdvance(QString::fromLatin1(kProgressCaption)) * tp;
    caption.left = progressCaptionLeft(l.width, textTwips, tp);
    caption_->setGeometry(twipsToPixels(caption, tp, tq));
    caption_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Without a callback the window is centred over an empty rectangle at 0, 0.
    const QRect console = consoleFrame_ ? consoleFrame_() : QRect();
    const TwipRect consoleTwips{console.x() * tp, console.y() * tq, console.width() * tp, console.height() * tq};
    const TwipPoint at = centredOverConsole(consoleTwips, l.width, l.height);
    move(twipsToPixels(at.left, tp), twipsToPixels(at.top, tq));
}

// Uses repaint() rather than update(), so the bar is drawn at once and does not wait for the event
// loop.
void ProgressWindow::setFraction(float fraction) {
    const int width = progressFillWidth(track_->width(), fraction);
    // Small steps often round to the same pixel width; those cost no repaint.
    if (width == fill_->width()) return;
    fill_->resize(width, fill_->height());
    // Track and fill both, so a shorter bar leaves no green behind.
    if (isVisible()) repaint(track_->geometry());
}

int ProgressWindow::fillWidth() const { return fill_->width(); }

void ProgressWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintRaisedFrame(painter, *this);
}

}  // namespace lumivane
