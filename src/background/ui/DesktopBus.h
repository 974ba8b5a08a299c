#pragma once
#include <QDBusConnection>
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "background/DesktopAccess.h"

class QDBusPendingCallWatcher;

namespace lumivane {

class PortalAnswer;

// The session bus as the ways use it, never waiting on the window thread:
// which of their services answer, their method calls with a time limit, and
// the portal's request with its answer. One request at a time; its answer
// comes through the callback from the event loop.
class DesktopBus : public QObject {
    Q_OBJECT
public:
    // Replies wait callTimeoutMs at most; the portal's answer, which may wait
    // for the user, answerTimeoutMs. Without a connection given, the session
    // bus is connected to when first needed: a desktop reached another way
    // never starts the bus's thread or connects to it.
    DesktopBus(std::optional<QDBusConnection> connection, int callTimeoutMs, int answerTimeoutMs,
               QObject* parent = nullptr);
    ~DesktopBus() override;

    // Of `wanted`, the names that have an owner or can be started.
    void answeringNames(const std::vector<std::string>& wanted, std::function<void(std::vector<std::string>)> done);
    void call(const BusCall& call, std::function<void(BusReply)> done);
    // Listens on `requestPath` for the Response, then sends the call. No
    // answer within the time allowed closes the request.
    void callPortal(const BusCall& call, const std::string& requestPath, std::function<void(WayStatus)> done);

    // The request under way is withdrawn: its callback is told at once that
    // it was cancelled, and a portal request is closed.
    void cancel();

    std::string uniqueName() const;

private:
    void sendMessage(const QDBusMessage& message, std::function<void(const QDBusMessage&)> done);
    void portalAnswered();
    void endPortal(WayStatus status);
    void closeRequest(const QString& path);

    QDBusConnection& bus() const;

    mutable std::optional<QDBusConnection> connection_;
    int callTimeoutMs_;
    int answerTimeoutMs_;
    QDBusPendingCallWatcher* pending_ = nullptr;
    std::function<void(const QDBusMessage&)> replied_;
    // Tells the request under way's caller that it was cancelled.
    std::function<void()> cancelled_;
    // The portal's request while its answer is awaited.
    std::unique_ptr<PortalAnswer> answer_;
    QString requestPath_;
    std::function<void(WayStatus)> portalDone_;
    QTimer answerTimer_;
};

}  // namespace lumivane
