#include "export/ui/ExportRun.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <atomic>
#include <system_error>
#include <thread>

#include "platform/QtTextPrinter.h"
#include "platform/widgets/Hourglass.h"

namespace lumivane {
namespace {

constexpr int kBarSteps = 1000;
// How often the bar follows the work.
constexpr int kTickMs = 50;

}  // namespace

ExportProgress::ExportProgress(QWidget* parent, const QString& fileName, WorkProgress& work)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint), work_(work) {
    setObjectName(QStringLiteral("frmExportProgress"));
    setWindowTitle(QStringLiteral(" Export Picture"));
    setWindowModality(Qt::ApplicationModal);
    caption_ = new QLabel(QStringLiteral("Making %1 ...").arg(fileName), this);
    caption_->setObjectName(QStringLiteral("lblCaption"));
    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("picProgress"));
    bar_->setRange(0, kBarSteps);
    bar_->setTextVisible(false);
    bar_->setMinimumWidth(320);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("cmdCancel"));
    connect(cancel_, &QPushButton::clicked, this, &ExportProgress::reject);
    auto* column = new QVBoxLayout(this);
    column->addWidget(caption_);
    column->addWidget(bar_);
    column->addWidget(cancel_, 0, Qt::AlignRight);
}

void ExportProgress::showDone() { bar_->setValue(static_cast<int>(work_.done() * kBarSteps)); }

void ExportProgress::reject() {
    // The dialog goes when the work has stopped, which Cancel asks of it.
    work_.requestStop();
    cancel_->setEnabled(false);
    caption_->setText(QStringLiteral("Stopping ..."));
}

ExportResult runExport(QWidget* parent, const AppState& state, const ExportPlan& plan,
                       const ExportRunOptions& options) {
    WorkProgress work;
    ExportResult result;
    std::atomic<bool> finished{false};
    // Lives in the window thread: the worker wakes whichever wait is running through it.
    QObject waker;
    QEventLoop* waiting = nullptr;
    const auto done = [&] { return finished.load(std::memory_order_acquire); };
    auto job = [&, copy = state]() mutable {
        result = writeExportedPicture(std::move(copy), plan, &QtTextPrinter::shared(), work, options.threads);
        finished.store(true, std::memory_order_release);
        QMetaObject::invokeMethod(&waker, [&] { if (waiting) waiting->quit(); }, Qt::QueuedConnection);
    };
    // A thread of its own for every export: Qt keeps its fonts for each
    // thread, and one that has printed before may smooth glyph edges a
    // little differently. Starting afresh, the texts come out exactly as
    // lumivane-render prints them in a process of its own.
    std::thread worker;
    try {
        worker = std::thread(std::ref(job));
    } catch (const std::system_error&) {
        // No thread to be had: the work holds this one, without progress.
        Hourglass hourglass;
        job();
        return result;
    }

    {
        // A short export passes without a window: the pointer waits, and
        // input waits for the export to end.
        Hourglass hourglass;
        QEventLoop first;
        waiting = &first;
        QTimer::singleShot(options.progressAfterMs, &first, &QEventLoop::quit);
        if (!done()) first.exec(QEventLoop::ExcludeUserInputEvents);
        waiting = nullptr;
    }
    if (!done()) {
        ExportProgress progress(parent, QFileInfo(QString::fromStdString(plan.target.path)).fileName(), work);
        progress.showDone();
        progress.show();
        if (options.progressShown) options.progressShown(progress);
        QEventLoop second;
        waiting = &second;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, &progress, &ExportProgress::showDone);
        tick.start(kTickMs);
        if (!done()) second.exec();
        waiting = nullptr;
    }
    // Only a program that is ending leaves the waits before the work is done.
    if (!done()) work.requestStop();
    worker.join();
    return result;
}

}  // namespace lumivane
