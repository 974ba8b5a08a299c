/*
 * Shows the toolbar's tip after a delay and takes it away once the pointer is found off the
 * toolbar. ShowToolTip() stores the text and starts the timer; each tick measures the text, places
 * the window by the pointer and decides whether to tick again. The host supplies the toolbar's
 * place and tells whether the console is active, while the cursor reader and the timer can be
 * replaced through the constructor.
 */
#include "console/frmToolTip.h"

#include <QCoreApplication>
#include <QCursor>
#include <QPainter>
#include <QTimer>

#include "platform/widgets/TwipsPerPixel.h"

namespace lumivane {
namespace {

const QColor kTipGround(255, 255, 192);

QFont arial(double points) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    return font;
}

class QtToolTipTimer : public ToolTipTimer {
public:
    QtToolTipTimer(QObject* owner, std::function<void()> tick) : timer_(new QTimer(owner)) {
        timer_->setObjectName(QStringLiteral("tmrToolTip"));
        timer_->setInterval(frmToolTip::kInterval);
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
class frmToolTip::TipPicture : public QWidget {
public:
    explicit TipPicture(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("picToolTip"));
        setFont(arial(8.25));
        // Qt skips erasing the background, so paintEvent() must fill the whole rectangle.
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
        // drawText() takes the baseline, so the ascent as y puts the top of the text at 0.
        p.drawText(QPoint(0, fontMetrics().ascent()), text_);
        p.drawRect(0, 0, width() - 1, height() - 1);
    }

private:
    QString text_;
};

frmToolTip::frmToolTip(ToolTipHost& host, CursorReader cursor, std::unique_ptr<ToolTipTimer> timer)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus),
      host_(host),
      cursor_(cursor ? std::move(cursor) : CursorReader([] { return QCursor::pos(); })),
      timer_(timer ? std::move(timer)
                   : std::make_unique<QtToolTipTimer>(this, [this] { tmrToolTip_Timer(); })) {
    setObjectName(QStringLiteral("frmToolTip"));
    setWindowTitle(QStringLiteral("Tool Tip"));
    setFont(arial(9));
    // Shown, it never takes the activation or the keyboard from the console.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    picToolTip_ = new TipPicture(this);
}

frmToolTip::~frmToolTip() = default;

// Stopping first gives new text the full delay again. Empty text hides the tip and leaves the
// timer stopped; otherwise a tip already up keeps its old text until the next tick.
void frmToolTip::ShowToolTip(const std::string& text) {
    timer_->stop();
    if (text.empty()) {
        hide();
        return;
    }
    tipText_ = text;
    timer_->start();
}

void frmToolTip::tmrToolTip_Timer() {
    ToolbarPlace place = host_.toolbarPlace();
    if (place.tp <= 0) place.tp = 15;  // a console not yet laid out
    if (place.tq <= 0) place.tq = 15;
    const int tp = place.tp;
    const int tq = place.tq;

    shown_ = QString::fromStdString(shownToolTip(tipText_));
    const QFontMetricsF metrics(picToolTip_->font());
    // Font metrics are in pixels and the placement works in twips: a text 60 pixels wide at 15
    // twips per pixel is passed on as 900.
    const TipSize size = tipSize(metrics.horizontalAdvance(shown_) * tp, metrics.height() * tq);

    const QPoint pointer = cursor_();
    const QRect tip = twipsToPixels(tipPlacement(pointer.x(), pointer.y(), size, tp, tq), tp, tq);
    picToolTip_->setGeometry(0, 0, tip.width(), tip.height());
    setGeometry(tip);

    // A tip already showing stays while another of the program's windows is active.
    if (host_.consoleActive()) show();
    // Pending events run here, in mid-tick. A ShowToolTip() call among them changes tipText_ but
    // not shown_, so the text set below still fits the size measured above.
    QCoreApplication::processEvents();
    picToolTip_->setText(shown_);

    // Over the toolbar the timer is started again, so the tip is measured and placed anew at each
    // tick.
    if (pointerInArea(toolbarArea(place), pointer.x(), pointer.y(), tp, tq)) {
        timer_->start();
    } else {
        timer_->stop();
        hide();
    }
}

}  // namespace lumivane
