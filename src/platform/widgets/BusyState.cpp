#include "platform/widgets/BusyState.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace lumivane {
namespace {

// How often the bar follows the work.
constexpr int kTickMs = 50;

bool isUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::Wheel:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::TouchBegin:
        case QEvent::ContextMenu: return true;
        default: return false;
    }
}

}  // namespace

BusyState::BusyState(QObject* parent) : QObject(parent) {
    appear_.setSingleShot(true);
    connect(&appear_, &QTimer::timeout, this, &BusyState::showProgress);
    connect(&tick_, &QTimer::timeout, this, &BusyState::showShare);
}

BusyState::~BusyState() {
    if (busy()) qApp->removeEventFilter(this);
}

bool BusyState::enter(QWidget* parent, WorkWatch work, const BusyOptions& options) {
    if (busy()) return false;
    watch_ = std::move(work);
    options_ = options;
    parent_ = parent;
    hourglass_ = std::make_unique<Hourglass>();
    qApp->installEventFilter(this);
    if (options_.progressAfterMs <= 0) {
        showProgress();
    } else {
        appear_.start(options_.progressAfterMs);
    }
    return true;
}

void BusyState::follow(const QString& caption, std::function<float()> done) {
    if (!busy()) return;
    watch_->caption = caption;
    watch_->done = std::move(done);
    if (progress_) progress_->setCaption(caption);
    showShare();
}

void BusyState::showProgress() {
    if (!busy() || progress_) return;
    // The progress takes over from the wait pointer: its Cancel is there to be pressed.
    hourglass_.reset();
    progress_ = std::make_unique<WorkProgressWindow>(parent_, *watch_);
    showShare();
    progress_->show();
    tick_.start(kTickMs);
    if (options_.progressShown) options_.progressShown(*progress_);
}

void BusyState::showShare() {
    if (!progress_ || !watch_) return;
    progress_->showShare(watch_->done ? std::optional(watch_->done()) : std::nullopt);
}

void BusyState::leave() {
    if (!busy()) return;
    appear_.stop();
    tick_.stop();
    // Cancel may be what ended the work: its window goes once the click is done.
    if (progress_) {
        progress_->hide();
        progress_.release()->deleteLater();
    }
    hourglass_.reset();
    qApp->removeEventFilter(this);
    watch_.reset();
    emit left();
}

// Until the work ends, the user's input reaches its progress window alone;
// a window may still be closed, which ends the program and the work with it.
bool BusyState::eventFilter(QObject* watched, QEvent* event) {
    if (!isUserInput(event->type())) return QObject::eventFilter(watched, event);
    // The window system's input reaches a window before its widgets.
    if (progress_) {
        auto* widget = qobject_cast<QWidget*>(watched);
        const bool inProgress = widget ? (widget == progress_.get() || progress_->isAncestorOf(widget))
                                       : watched == progress_->windowHandle();
        if (inProgress) return QObject::eventFilter(watched, event);
    }
    if (event->type() == QEvent::ShortcutOverride) {
        // Taken here, so no shortcut runs for the key.
        event->accept();
    }
    return true;
}

}  // namespace lumivane
