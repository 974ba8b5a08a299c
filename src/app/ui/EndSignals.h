#pragma once
#include <QObject>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace lumivane {

// The session's end (SIGTERM, SIGHUP) and Ctrl+C in the terminal (SIGINT)
// end the program as closing its console does, from the event loop, rather
// than killing it where it stands. The handler only writes a byte to a
// pipe; the loop reads it and calls `end`. One at a time in a process.
class EndSignals : public QObject {
    Q_OBJECT
public:
    explicit EndSignals(std::function<void()> end, QObject* parent = nullptr);
    // The signals' default actions come back.
    ~EndSignals() override;

private:
    std::function<void()> end_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace lumivane
