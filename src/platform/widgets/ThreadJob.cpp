/*
 * Runs a job on a new thread and reports its end through an eventfd: the thread writes to it, the
 * notifier wakes the event loop, and ended joins the thread before calling the callback. running_
 * stays set from start until ended, which keeps jobs from overlapping.
 */
#include "platform/widgets/ThreadJob.h"

#include <QSocketNotifier>
#include <QTimer>
#include <cstdint>
#include <sys/eventfd.h>
#include <system_error>
#include <unistd.h>

namespace lumivane {

ThreadJob::ThreadJob(QObject* parent) : QObject(parent) {
    wakeUp_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    // Without a descriptor notifier_ stays null, and start runs the job on the calling thread.
    if (wakeUp_ < 0) return;
    notifier_ = new QSocketNotifier(wakeUp_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &ThreadJob::ended);
}

ThreadJob::~ThreadJob() {
    // The join comes before the close, as the thread still writes to the descriptor.
    if (thread_.joinable()) thread_.join();
    delete notifier_;
    if (wakeUp_ >= 0) ::close(wakeUp_);
}

bool ThreadJob::start(std::function<void()> job, std::function<void()> then) {
    if (running_) return false;
    running_ = true;
    then_ = std::move(then);
    if (notifier_) {
        try {
            thread_ = std::thread([this, job = std::move(job)] {
                job();
                const std::uint64_t one = 1;
                [[maybe_unused]] const ssize_t written = ::write(wakeUp_, &one, sizeof one);
            });
            return true;
        } catch (const std::system_error&) {
        }
    }
    job();
    // Even here the callback comes only after start has returned.
    QTimer::singleShot(0, this, &ThreadJob::ended);
    return true;
}

void ThreadJob::ended() {
    if (!running_) return;
    if (wakeUp_ >= 0) {
        std::uint64_t count = 0;
        // Reading resets the counter; otherwise the notifier would keep firing.
        [[maybe_unused]] const ssize_t read = ::read(wakeUp_, &count, sizeof count);
    }
    if (thread_.joinable()) thread_.join();
    running_ = false;
    // The callback may start the next job.
    std::function<void()> then = std::move(then_);
    then_ = nullptr;
    if (then) then();
}

}  // namespace lumivane
