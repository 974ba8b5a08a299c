#pragma once
#include <QObject>
#include <functional>
#include <thread>

class QSocketNotifier;

namespace lumivane {

// Work run on a thread of its own, whose end the window thread learns from
// its event loop: the thread only writes to a descriptor the loop watches,
// so no Qt call crosses between the threads. One job at a time.
//
// A thread of its own each time: Qt keeps its fonts for each thread, and
// one that has printed before may smooth glyph edges a little differently.
// Starting afresh, texts come out exactly as lumivane-render prints them in
// a process of its own.
class ThreadJob : public QObject {
    Q_OBJECT
public:
    explicit ThreadJob(QObject* parent = nullptr);
    // Waits for a job still running: whoever started it asks it to stop first.
    ~ThreadJob() override;

    // Runs `job` on its thread and `then` on this one once it has ended.
    // Where no thread can be had, the job runs at once on this thread and
    // `then` from the event loop. False while another job runs.
    bool start(std::function<void()> job, std::function<void()> then);
    bool running() const { return running_; }

private:
    void ended();

    int wakeUp_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    std::thread thread_;
    std::function<void()> then_;
    bool running_ = false;
};

}  // namespace lumivane
