#include "platform/widgets/WatchedWork.h"

#include <QEventLoop>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <atomic>
#include <system_error>
#include <thread>

#include "platform/widgets/Hourglass.h"

namespace lumivane {
namespace {

constexpr int kBarSteps = 1000;
// How often the bar follows the work.
constexpr int kTickMs = 50;
// How often the window thread looks whether the work has ended.
constexpr int kLookMs = 5;

}  // namespace

WorkProgressWindow::WorkProgressWindow(QWidget* parent, const WatchedWork& work)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint),
      done_(work.done),
      requestStop_(work.requestStop) {
    setObjectName(work.objectName);
    setWindowTitle(work.title);
    setWindowModality(Qt::ApplicationModal);
    caption_ = new QLabel(work.caption, this);
    caption_->setObjectName(QStringLiteral("lblCaption"));
    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("picProgress"));
    bar_->setRange(0, kBarSteps);
    bar_->setTextVisible(false);
    bar_->setMinimumWidth(320);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("cmdCancel"));
    connect(cancel_, &QPushButton::clicked, this, &WorkProgressWindow::reject);
    auto* column = new QVBoxLayout(this);
    column->addWidget(caption_);
    column->addWidget(bar_);
    column->addWidget(cancel_, 0, Qt::AlignRight);
}

void WorkProgressWindow::showDone() { bar_->setValue(static_cast<int>(done_() * kBarSteps)); }

void WorkProgressWindow::reject() {
    // The window goes when the work has stopped, which Cancel asks of it.
    requestStop_();
    cancel_->setEnabled(false);
    caption_->setText(QStringLiteral("Stopping ..."));
}

void runWatched(QWidget* parent, const WatchedWork& work, const std::function<void()>& job,
                const WatchOptions& options) {
    std::atomic<bool> finished{false};
    const auto done = [&] { return finished.load(std::memory_order_acquire); };
    // The worker only raises the flag; the window thread looks for it. No
    // call crosses between the threads but the flag's.
    auto run = [&] {
        job();
        finished.store(true, std::memory_order_release);
    };
    std::thread worker;
    try {
        worker = std::thread(std::ref(run));
    } catch (const std::system_error&) {
        Hourglass hourglass;
        job();
        return;
    }
    // Ends a wait once the work is done.
    const auto waitUntilDone = [&](QEventLoop& loop, QEventLoop::ProcessEventsFlags flags) {
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, &loop, [&] {
            if (done()) loop.quit();
        });
        look.start(kLookMs);
        if (!done()) loop.exec(flags);
    };

    {
        // Short work passes without a window: the pointer waits, and input
        // waits for the work to end.
        Hourglass hourglass;
        QEventLoop first;
        QTimer::singleShot(options.progressAfterMs, &first, &QEventLoop::quit);
        waitUntilDone(first, QEventLoop::ExcludeUserInputEvents);
    }
    if (!done()) {
        WorkProgressWindow progress(parent, work);
        progress.showDone();
        progress.show();
        if (options.progressShown) options.progressShown(progress);
        QEventLoop second;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, &progress, &WorkProgressWindow::showDone);
        tick.start(kTickMs);
        waitUntilDone(second, QEventLoop::AllEvents);
    }
    // Only a program that is ending leaves the waits before the work is done.
    if (!done()) work.requestStop();
    worker.join();
}

}  // namespace lumivane
