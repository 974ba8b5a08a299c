/*
 * Sends BusCall values over the D-Bus session bus without blocking, and turns replies, errors and
 * missing answers into a BusReply or WayStatus for the caller's callback. call, answeringNames and
 * callPortal all go through sendMessage, which keeps one pending call at a time. A portal call
 * waits for two things, the call's own reply and then the answer on the request's path, and
 * endPortal finishes it. While a wait lasts, portalDone_ or cancelled_ holds what cancel() has to
 * tell the caller.
 */
#include "background/ui/DesktopBus.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusUnixFileDescriptor>
#include <QDBusVariant>
#include <QDBusArgument>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

#include "background/PortalCalls.h"
#include "background/ui/PortalAnswer.h"
#include "model/Result.h"

namespace lumivane {
namespace {

// Text has to become a QString, as Qt's D-Bus marshalling does not know std::string; other values
// keep their C++ type, which decides their type on the bus.
QVariant qtValue(const BusValue& value) {
    return std::visit(
        [](const auto& v) -> QVariant {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return QString::fromStdString(v);
            } else {
                return QVariant::fromValue(v);
            }
        },
        value);
}

// The call as a message; a file that cannot be opened is a failure.
Result<QDBusMessage> messageOf(const BusCall& call) {
    QDBusMessage message =
        QDBusMessage::createMethodCall(QString::fromStdString(call.service), QString::fromStdString(call.path),
                                       QString::fromStdString(call.interface), QString::fromStdString(call.method));
    QList<QVariant> arguments;
    for (const BusArgument& argument : call.arguments) {
        switch (argument.kind) {
            case BusArgument::Kind::Plain: arguments.append(qtValue(argument.value)); break;
            case BusArgument::Kind::Variant:
                // The QDBusVariant wrapper makes the argument a variant on the bus; without it the
                // bare value would be sent with its own type.
                arguments.append(QVariant::fromValue(QDBusVariant(qtValue(argument.value))));
                break;
            case BusArgument::Kind::Dictionary: {
                QVariantMap entries;
                for (const auto& [name, value] : argument.entries)
                    entries.insert(QString::fromStdString(name), qtValue(value));
                arguments.append(entries);
                break;
            }
            case BusArgument::Kind::File: {
                const int fd = ::open(argument.path.c_str(), O_RDONLY | O_CLOEXEC);
                // Nothing has been sent at this point, so the caller gets the file's path and the
                // system's reason instead of a message.
                if (fd < 0) return Failure{argument.path + ": " + std::strerror(errno)};
                // The descriptor is duplicated into the message.
                arguments.append(QVariant::fromValue(QDBusUnixFileDescriptor(fd)));
                ::close(fd);
                break;
            }
        }
    }
    message.setArguments(arguments);
    return message;
}

std::string seconds(int milliseconds) {
    // Rounds up, so a short limit is not told as 0 seconds: 1500 gives (1500 + 999) / 1000 = 2,
    // and 10000 gives 10.
    const int whole = (milliseconds + 999) / 1000;
    return std::to_string(whole) + (whole == 1 ? " second" : " seconds");
}

// The names of the dictionary a reply holds first, if it holds one.
std::vector<std::string> dictionaryNames(const QList<QVariant>& arguments) {
    if (arguments.isEmpty()) return {};
    const QVariant first = arguments.first();
    // Qt hands over a received dictionary still packed in a QDBusArgument, which toMap() would not
    // open. A first argument that is no dictionary gives no names.
    const QVariantMap entries = first.canConvert<QDBusArgument>() ? qdbus_cast<QVariantMap>(first) : first.toMap();
    std::vector<std::string> names;
    for (auto it = entries.keyBegin(); it != entries.keyEnd(); ++it) names.push_back(it->toStdString());
    return names;
}

// Sorts a reply by its type and then by the error's bus name. That name is also kept beside the
// status, so a caller can tell apart errors that all count as Failed, as xfceNothingSetUp does.
BusReply replyOf(const QDBusMessage& reply, const std::string& service, int timeoutMs) {
    if (reply.type() == QDBusMessage::ReplyMessage) return {WayStatus{}, {}, dictionaryNames(reply.arguments())};
    const std::string error = reply.errorName().toStdString();
    if (error == "org.freedesktop.DBus.Error.NoReply" || error == "org.freedesktop.DBus.Error.Timeout" ||
        error == "org.freedesktop.DBus.Error.TimedOut")
        return {WayFailure{WayFailure::NoAnswer, service + " gave no answer within " + seconds(timeoutMs) + "."},
                error,
                {}};
    if (error == "org.freedesktop.DBus.Error.ServiceUnknown" || error == "org.freedesktop.DBus.Error.NameHasNoOwner")
        return {WayFailure{WayFailure::NotHere, service + " is not on the session bus."}, error, {}};
    return {WayFailure{WayFailure::Failed, service + ": " + reply.errorMessage().toStdString() + " (" + error + ")"},
            error,
            {}};
}

QStringList namesOf(const QDBusMessage& reply) {
    // An error counts as an empty list, so when one of the two listings fails the other can still
    // supply names.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return {};
    return reply.arguments().first().toStringList();
}

QDBusMessage busDaemonCall(const char* method) {
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                          QStringLiteral("org.freedesktop.DBus"), QString::fromLatin1(method));
}

}  // namespace

DesktopBus::DesktopBus(std::optional<QDBusConnection> connection, int callTimeoutMs, int answerTimeoutMs,
                       QObject* parent)
    : QObject(parent), connection_(std::move(connection)), callTimeoutMs_(callTimeoutMs),
      answerTimeoutMs_(answerTimeoutMs) {
    answerTimer_.setSingleShot(true);
    connect(&answerTimer_, &QTimer::timeout, this, [this] {
        closeRequest(requestPath_);
        endPortal(WayFailure{WayFailure::NoAnswer, "No answer came within " + seconds(answerTimeoutMs_) + "."});
    });
}

// Callbacks still waiting are dropped here, not called.
DesktopBus::~DesktopBus() {
    // A request still awaited leaves with the program: its question goes too.
    if (portalDone_) closeRequest(requestPath_);
    delete pending_;
}

QDBusConnection& DesktopBus::bus() const {
    // The session bus is connected to at first use, unless the constructor was given a connection.
    if (!connection_) connection_ = QDBusConnection::sessionBus();
    return *connection_;
}

std::string DesktopBus::uniqueName() const {
    return bus().isConnected() ? bus().baseService().toStdString() : std::string();
}

void DesktopBus::sendMessage(const QDBusMessage& message, std::function<void(const QDBusMessage&)> done) {
    // A call still pending is given up: its watcher goes, and its callback is replaced below
    // without being called.
    delete pending_;
    pending_ = new QDBusPendingCallWatcher(bus().asyncCall(message, callTimeoutMs_), this);
    replied_ = std::move(done);
    connect(pending_, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* watcher) {
        const QDBusMessage reply = watcher->reply();
        // Deleted later, because this code runs inside the watcher's own signal.
        watcher->deleteLater();
        if (watcher != pending_) return;
        // Both members are cleared before the callback runs, since it may call sendMessage again,
        // as answeringNames does. Otherwise that call would delete the watcher still emitting, or
        // its new callback would be wiped afterwards.
        pending_ = nullptr;
        auto replied = std::move(replied_);
        replied_ = nullptr;
        if (replied) replied(reply);
    });
}

// A call that cannot be sent reports through `done` before this returns, so callers must be ready
// for the result at once.
void DesktopBus::call(const BusCall& call, std::function<void(BusReply)> done) {
    const Result<QDBusMessage> message = messageOf(call);
    if (!message) return done({WayFailure{WayFailure::Failed, message.failure().reason}, {}, {}});
    if (!bus().isConnected()) return done({WayFailure{WayFailure::NotHere, "There is no session bus."}, {}, {}});
    cancelled_ = [done] { done({WayFailure{WayFailure::Cancelled, {}}, {}, {}}); };
    sendMessage(*message, [this, service = call.service, done](const QDBusMessage& reply) {
        // Cleared before `done`, which may start another call and set its own.
        cancelled_ = nullptr;
        done(replyOf(reply, service, callTimeoutMs_));
    });
}

void DesktopBus::answeringNames(const std::vector<std::string>& wanted,
                                std::function<void(std::vector<std::string>)> done) {
    if (!bus().isConnected()) return done({});
    // The owned names, then those the bus can start; a name in either answers.
    cancelled_ = [done] { done({}); };
    // The second listing starts from the first one's reply. cancelled_ stays set across both, so a
    // cancel between them still ends with an empty list.
    sendMessage(busDaemonCall("ListNames"), [this, wanted, done](const QDBusMessage& owned) {
        sendMessage(busDaemonCall("ListActivatableNames"), [this, wanted, done, owned](const QDBusMessage& startable) {
            cancelled_ = nullptr;
            const QStringList known = namesOf(owned) + namesOf(startable);
            std::vector<std::string> names;
            // Going through `wanted` keeps the caller's order: for A, B and C, with B owned and A
            // startable, the result is A, B.
            for (const std::string& name : wanted)
                if (known.contains(QString::fromStdString(name))) names.push_back(name);
            done(names);
        });
    });
}

void DesktopBus::callPortal(const BusCall& call, const std::string& requestPath, std::function<void(WayStatus)> done) {
    const Result<QDBusMessage> message = messageOf(call);
    if (!message) return done(WayFailure{WayFailure::Failed, message.failure().reason});
    if (!bus().isConnected()) return done(WayFailure{WayFailure::NotHere, "There is no session bus."});
    portalDone_ = std::move(done);
    requestPath_ = QString::fromStdString(requestPath);
    // Listening begins before the call is sent, so an answer that comes ahead of the call's reply
    // is not lost.
    answer_ = std::make_unique<PortalAnswer>();
    connect(answer_.get(), &PortalAnswer::answered, this, &DesktopBus::portalAnswered);
    // Any sender: the path holds this connection's own name and token.
    answer_->listen(bus(), requestPath_);
    sendMessage(*message, [this, service = call.service](const QDBusMessage& reply) {
        const BusReply sent = replyOf(reply, service, callTimeoutMs_);
        if (!sent.status) return endPortal(sent.status);
        // An older portal may answer on a path of its own choosing.
        const QString handle =
            reply.arguments().isEmpty() ? QString() : reply.arguments().first().value<QDBusObjectPath>().path();
        if (!handle.isEmpty() && handle != requestPath_) {
            // Remembered as well as listened to, because a later Close must go to the path the
            // portal really uses.
            requestPath_ = handle;
            answer_->listen(bus(), handle);
        }
        // An answer that came while the reply was pending was passed over by portalAnswered; it is
        // taken up now that pending_ is clear.
        if (answer_->response()) return portalAnswered();
        // The time for the answer starts only after the reply, so the two limits add up: 10000 and
        // 120000 allow up to 130 seconds.
        answerTimer_.start(answerTimeoutMs_);
    });
}

// Called by the answer's signal and by callPortal's reply handler. After endPortal answer_ is
// null, so a late answer does nothing.
void DesktopBus::portalAnswered() {
    // The answer may come before the call's own reply; both end the wait.
    if (!answer_ || !answer_->response() || pending_) return;
    endPortal(portalOutcome(answer_->response()));
}

void DesktopBus::endPortal(WayStatus status) {
    answerTimer_.stop();
    // Moved out before it is called, so `done` may start a new portal call, and a second endPortal
    // finds nothing to report.
    auto done = std::move(portalDone_);
    portalDone_ = nullptr;
    // This may run inside the answer's own signal, so the object is released and deleted later.
    if (answer_) answer_.release()->deleteLater();
    if (done) done(std::move(status));
}

void DesktopBus::closeRequest(const QString& path) {
    // Never connects only to close: a request was sent on the connection there is.
    if (path.isEmpty() || !connection_ || !connection_->isConnected()) return;
    // Sent without waiting for a reply, which also suits the destructor.
    connection_->send(QDBusMessage::createMethodCall(QString::fromLatin1(kPortalService), path,
                                                   QString::fromLatin1(kPortalRequestInterface),
                                                   QStringLiteral("Close")));
}

void DesktopBus::cancel() {
    // The watcher goes first, so a reply already on its way can no longer reach a callback after
    // the cancel is reported.
    delete pending_;
    pending_ = nullptr;
    replied_ = nullptr;
    if (portalDone_) {
        closeRequest(requestPath_);
        cancelled_ = nullptr;
        return endPortal(WayFailure{WayFailure::Cancelled, {}});
    }
    // Taken out before it is called, so a call started from the callback keeps its own cancelled_.
    // With nothing in progress, cancel() reports nothing.
    auto cancelled = std::move(cancelled_);
    cancelled_ = nullptr;
    if (cancelled) cancelled();
}

}  // namespace lumivane
