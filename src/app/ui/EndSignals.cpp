/*
 * Turns process signals into an ordinary call on the event loop through a pipe shared at file
 * level. The constructor opens the pipe, then the notifier, then installs the handlers; the
 * destructor undoes this in reverse.
 */
#include "app/ui/EndSignals.h"

#include <QSocketNotifier>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace lumivane {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

// The pipe's ends while an EndSignals is there; -1 otherwise.
int pipeEnds[2] = {-1, -1};

extern "C" void signalled(int) {
    const char byte = 1;
    // Async-signal-safe; a full pipe already holds an end to come.
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &byte, 1);
}

}  // namespace

EndSignals::EndSignals(std::function<void()> end, QObject* parent) : QObject(parent), end_(std::move(end)) {
    // If another instance holds the pipe or it can't be made, notifier_ stays null, which tells
    // the destructor that nothing here is its to undo.
    if (pipeEnds[0] >= 0 || ::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) return;
    notifier_ = std::make_unique<QSocketNotifier>(pipeEnds[0], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        // Empties the non-blocking pipe until read fails: 20 waiting bytes go as 16 and 4, then
        // end_ runs once.
        while (::read(pipeEnds[0], bytes, sizeof bytes) > 0) {
        }
        if (end_) end_();
    });
    struct sigaction action {};
    action.sa_handler = signalled;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kSignals) ::sigaction(signal, &action, nullptr);
}

EndSignals::~EndSignals() {
    if (!notifier_) return;
    // Handlers go first, so no signal writes to a closed descriptor.
    for (const int signal : kSignals) std::signal(signal, SIG_DFL);
    notifier_.reset();
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

}  // namespace lumivane
