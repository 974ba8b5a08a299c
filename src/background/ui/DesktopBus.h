#pragma once
#include <QDBusConnection>
#include <QVariant>
#include <string>
#include <vector>

#include "background/BusCall.h"
#include "background/WayResult.h"

namespace lumivane {

// The session bus as the ways use it: which of their services answer, their
// method calls with a time limit, and the portal's request with its answer.
class DesktopBus {
public:
    // Replies wait callTimeoutMs at most; the portal's answer, which may wait
    // for the user, answerTimeoutMs.
    DesktopBus(QDBusConnection connection, int callTimeoutMs, int answerTimeoutMs);

    // Of `wanted`, the names that have an owner or can be started.
    std::vector<std::string> answeringNames(const std::vector<std::string>& wanted) const;

    // A call's outcome and, when it was set, the reply's arguments.
    struct Reply {
        WayResult result;
        std::string errorName;  // the bus error's name, when there was one
        QList<QVariant> arguments;
    };
    Reply call(const BusCall& call) const;

    // Sends the portal's call (portalWallpaperCall with `token`) and waits for
    // its Response, which it listens for before it calls.
    WayResult callPortal(const BusCall& call, const std::string& token) const;

    bool isConnected() const { return connection_.isConnected(); }

private:
    QDBusConnection connection_;
    int callTimeoutMs_;
    int answerTimeoutMs_;
};

}  // namespace lumivane
