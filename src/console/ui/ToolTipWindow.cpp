/*
 * Shows a toolbar button's description near the pointer after a delay. showToolTip only stores the
 * text and restarts the timer; measuring, placing and showing happen in onToolTipTick. Each tick
 * either restarts the timer, while the pointer is over the toolbar, or stops it and hides the tip.
 * Sizes and placement are worked out in twips and turned into pixels at the end.
 */
#include "console/ui/ToolTipWindow.h"

#include <QCoreApplication>
#include <QCursor>
#include <QPainter>
#include <QTimer>

#include "platform/widgets/Fonts.h"
#include "platform/widgets/TwipsPerPixel.h"

namespace lumivane {
namespace {

const QColor kTipGround(255, 255, 192);

class QtToolTipTimer : public ToolTipTimer {
public:
    // The QTimer is a child of the owner, so this wrapper never deletes it.
    QtToolTipTimer(QObject* owner, std::function<void()> tick) : timer_(new QTimer(owner)) {
        timer_->setObjectName(QStringLiteral("tmrToolTip"));
        timer_->setInterval(ToolTipWindow::kInterval);
        QObject::connect(timer_, &QTimer::timeout, owner, std::move(tick));
    }
    void start() override { timer_->start(); }
    void stop() override { timer_->stop(); }
    bool isActive() const override { return timer_->isActive(); }

private:
    QTimer* timer_;  // owned by the window
};

}  // namespace

// The tip itself: the text at its top-left corner inside a one-pixel frame.
class ToolTipWindow::TipPicture : public QWidget {
public:
    explicit TipPicture(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("picToolTip"));
        setFont(arial(8.25));
        // Qt no longer clears the background, so paintEvent must fill the whole rectangle itself.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    void setText(const QString& text) {
        text_ = text;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QColor ink = palette().color(QPalette::WindowText);
        p.fillRect(rect(), kTipGround);
        p.setPen(ink);
        // drawText takes the baseline, so the ascent puts the top of the text at 0.
        p.drawText(QPoint(0, fontMetrics().ascent()), text_);
        // A one-pixel outline reaches one past the given size: for a width of 100, 99 draws
        // columns 0 to 99.
        p.drawRect(0, 0, width() - 1, height() - 1);
    }

private:
    QString text_;
};

ToolTipWindow::ToolTipWindow(ToolTipHost& host, CursorReader cursor, std::unique_ptr<ToolTipTimer> timer)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus),
      host_(host),
      cursor_(cursor ? std::move(cursor) : CursorReader([] { return QCursor::pos(); })),
      timer_(timer ? std::move(timer)
                   : std::make_unique<QtToolTipTimer>(this, [this] { onToolTipTick(); })) {
    setObjectName(QStringLiteral("frmToolTip"));
    setWindowTitle(QStringLiteral("Tool Tip"));
    setFont(arial(9));
    // Shown, it never takes the activation or the keyboard from the console.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    tipPicture_ = new TipPicture(this);
}

ToolTipWindow::~ToolTipWindow() = default;

// An empty text leaves tipText_ as it was. A new text does not hide a tip already showing, which
// keeps its old text until the next tick.
void ToolTipWindow::showToolTip(const std::string& text) {
    timer_->stop();
    if (text.empty()) {
        hide();
        return;
    }
    tipText_ = text;
    timer_->start();
}

void ToolTipWindow::onToolTipTick() {
    const ConsoleGeometry console = host_.consoleGeometry();
    // A console not yet laid out counts as the common scale.
    const int tp = console.scale.perPixelX();
    const int tq = console.scale.perPixelY();

    shown_ = QString::fromStdString(shownToolTip(tipText_));
    const QFontMetricsF metrics(tipPicture_->font());
    // Font metrics are in pixels: an advance of 80 at 15 twips per pixel becomes 1200 twips.
    const TipSize size = tipSize(metrics.horizontalAdvance(shown_) * tp, metrics.height() * tq);

    const QPoint pointer = cursor_();
    const QRect tip = twipsToPixels(tipPlacement(pointer.x(), pointer.y(), size, tp, tq), tp, tq);
    tipPicture_->setGeometry(0, 0, tip.width(), tip.height());
    setGeometry(tip);

    // A tip already showing stays while another of the program's windows is active.
    if (host_.consoleActive()) show();
    // Pending events run before the text is set. shown_ is a separate copy, so a showToolTip call
    // made meanwhile cannot change the text this size was measured for.
    QCoreApplication::processEvents();
    tipPicture_->setText(shown_);

    if (pointerInArea(toolbarArea(console, host_.toolbarHeight()), pointer.x(), pointer.y(), tp, tq)) {
        timer_->start();
    } else {
        timer_->stop();
        hide();
    }
}

}  // namespace lumivane
