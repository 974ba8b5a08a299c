#include "picture/ui/ProgressWindow.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QWindow>

#include "picture/ProgressLayout.h"
#include "platform/widgets/Fonts.h"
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
    box->setAutoFillBackground(true);
    return box;
}

// How long a build waits at most for the window system to put the progress
// window on the screen; a window system that never does costs no more.
constexpr int kExposeWaitMs = 250;
// How long the window stays up after a drag's build for the next one.
constexpr int kLingerMs = 200;
// The least time between two repaints of the bar during a build: a frame.
constexpr int kBarFrameMs = 16;

}  // namespace

ProgressWindow::ProgressWindow(const WorkingValues& working, std::function<ConsoleGeometry()> console)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      working_(working), console_(std::move(console)) {
    setObjectName(QStringLiteral("frmProgress"));
    lingering_ = new QTimer(this);
    lingering_->setSingleShot(true);
    lingering_->setInterval(kLingerMs);
    connect(lingering_, &QTimer::timeout, this, &QWidget::hide);
    // It only reports: the keyboard stays with the window that had it.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFont(arial(9));
    track_ = colouredBox(this, "picProgress", Qt::red);
    fill_ = colouredBox(this, "picFill", Qt::green);
    caption_ = new QLabel(QString::fromLatin1(kProgressCaption), this);
    caption_->setObjectName(QStringLiteral("picCaption"));
    QPalette p = caption_->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    caption_->setPalette(p);
}

void ProgressWindow::prepare() {
    const TwipScale scale = TwipScale::of(working_);
    const int tp = scale.perPixelX();
    const ProgressLayout l;
    setFixedSize(scale.toPixelsX(l.width), scale.toPixelsY(l.height));
    track_->setGeometry(twipsToPixels(l.track, scale));
    fill_->setGeometry(twipsToPixels(l.fill, scale));
    fill_->raise();

    TwipRect caption = l.caption;
    const int textTwips = fontMetrics().horizontalAdvance(QString::fromLatin1(kProgressCaption)) * tp;
    caption.left = progressCaptionLeft(l.width, textTwips, tp);
    caption_->setGeometry(twipsToPixels(caption, scale));
    caption_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    const TwipRect console = console_ ? console_().outer : TwipRect{};
    const TwipPoint at = centredOverConsole(console, l.width, l.height);
    move(scale.toPixelsX(at.left), scale.toPixelsY(at.top));
}

void ProgressWindow::finish() {
    lingering_->stop();
    hide();
}

void ProgressWindow::finishSoon() { lingering_->start(); }

void ProgressWindow::present() {
    // Still up from the last build, it is already on the screen.
    lingering_->stop();
    show();
    QWindow* handle = windowHandle();
    if (!handle) return;
    // The timer wakes the wait when nothing else comes. Only window-system,
    // timer and posted events run here: no click or key can start a command.
    QTimer wake;
    wake.setSingleShot(true);
    wake.start(kExposeWaitMs);
    const QDeadlineTimer deadline(kExposeWaitMs);
    while (!handle->isExposed() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    }
    // The expose painted the window; a window system that exposed it before
    // the wait had nothing to deliver here.
    repaint();
    sinceBarShown_.invalidate();
}

void ProgressWindow::setFraction(float fraction) {
    const int width = progressFillWidth(track_->width(), fraction);
    if (width == fill_->width()) return;
    fill_->resize(width, fill_->height());
    if (!isVisible()) return;
    // Track and fill both, so a shorter bar leaves no green behind. On the
    // screen at once, but no oftener than the screen shows frames: each
    // repaint waits for the window system, and a quick build would spend
    // more on its bar than on its picture. The bar waiting for its frame is
    // shown by the next repaint, or when the build lets messages run.
    if (sinceBarShown_.isValid() && sinceBarShown_.elapsed() < kBarFrameMs) {
        update(track_->geometry());
        return;
    }
    repaint(track_->geometry());
    // The first green of a build is shown however soon it follows an empty bar.
    if (width > 0) sinceBarShown_.start();
}

void ProgressWindow::report(float progressFraction) {
    if (const std::optional<float> share = fillBarShare(working_.showProgress, progressFraction)) setFraction(*share);
}

int ProgressWindow::fillWidth() const { return fill_->width(); }

void ProgressWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintRaisedFrame(painter, *this);
}

}  // namespace lumivane
