/*
 * Sends the BusCall descriptions over a D-Bus connection and turns replies into WayResults. call
 * builds the message, blocks for the reply and sorts errors by name into absent, silent or failed.
 * callPortal builds on it for requests whose real answer arrives later as a signal, waiting in a
 * local event loop. The connection and both time limits are fixed at construction.
 */
#include "background/ui/DesktopBus.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QDBusVariant>
#include <QEventLoop>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

#include "background/PortalCalls.h"
#include "background/ui/PortalAnswer.h"

namespace lumivane {
namespace {

QVariant qtValue(const BusValue& value) {
    return std::visit(
        [](const auto& v) -> QVariant {
            using T = std::decay_t<decltype(v)>;
            // Strings must become QString, which Qt marshals as a D-Bus string. Other types keep
            // their C++ type, which decides the D-Bus type sent: a std::int32_t goes out as an
            // int32.
            if constexpr (std::is_same_v<T, std::string>) {
                return QString::fromStdString(v);
            } else {
                return QVariant::fromValue(v);
            }
        },
        value);
}

// The call as a message; a file that cannot be opened is a failure.
std::optional<QDBusMessage> messageOf(const BusCall& call, std::string& why) {
    QDBusMessage message =
        QDBusMessage::createMethodCall(QString::fromStdString(call.service), QString::fromStdString(call.path),
                                       QString::fromStdString(call.interface), QString::fromStdString(call.method));
    QList<QVariant> arguments;
    for (const BusArgument& argument : call.arguments) {
        switch (argument.kind) {
            case BusArgument::Kind::Plain: arguments.append(qtValue(argument.value)); break;
            case BusArgument::Kind::Variant:
                // The QDBusVariant wrapper makes the argument a D-Bus variant; without it the bare
                // value would go out and the method's signature would not match.
                arguments.append(QVariant::fromValue(QDBusVariant(qtValue(argument.value))));
                break;
            case BusArgument::Kind::Dictionary: {
                // Qt sends a QVariantMap as a dictionary of strings to variants, so these values
                // need no wrapper of their own.
                QVariantMap entries;
                for (const auto& [name, value] : argument.entries)
                    entries.insert(QString::fromStdString(name), qtValue(value));
                arguments.append(entries);
                break;
            }
            case BusArgument::Kind::File: {
                const int fd = ::open(argument.path.c_str(), O_RDONLY | O_CLOEXEC);
                if (fd < 0) {
                    why = argument.path + ": " + std::strerror(errno);
                    return std::nullopt;
                }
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
    // Rounds up, so a short limit never reads as 0 seconds: 1500 ms gives 2499 / 1000 = 2 seconds,
    // and 200 ms gives 1 second.
    const int whole = (milliseconds + 999) / 1000;
    return std::to_string(whole) + (whole == 1 ? " second" : " seconds");
}

}  // namespace

DesktopBus::DesktopBus(QDBusConnection connection, int callTimeoutMs, int answerTimeoutMs)
    : connection_(std::move(connection)), callTimeoutMs_(callTimeoutMs), answerTimeoutMs_(answerTimeoutMs) {}

// Returns the wanted names that have an owner now or that the bus can start on demand, in the
// order given. Without a connection the list is empty, and a query that fails counts as a no.
std::vector<std::string> DesktopBus::answeringNames(const std::vector<std::string>& wanted) const {
    std::vector<std::string> names;
    QDBusConnectionInterface* bus = connection_.isConnected() ? connection_.interface() : nullptr;
    if (!bus) return names;
    const QDBusReply<QStringList> startable = bus->activatableServiceNames();
    for (const std::string& name : wanted) {
        const QString service = QString::fromStdString(name);
        const QDBusReply<bool> owned = bus->isServiceRegistered(service);
        if ((owned.isValid() && owned.value()) || (startable.isValid() && startable.value().contains(service)))
            names.push_back(name);
    }
    return names;
}

DesktopBus::Reply DesktopBus::call(const BusCall& call) const {
    std::string why;
    const std::optional<QDBusMessage> message = messageOf(call, why);
    // A file that cannot be opened ends the call as Failed before the bus is touched, with the
    // path and the system's reason as detail.
    if (!message) return {{WayOutcome::Failed, why}, {}, {}};
    if (!connection_.isConnected()) return {{WayOutcome::NotHere, "There is no session bus."}, {}, {}};
    // Block waits without running an event loop, so the calling thread handles no events until the
    // reply or the timeout.
    const QDBusMessage reply = connection_.call(*message, QDBus::Block, callTimeoutMs_);
    if (reply.type() == QDBusMessage::ReplyMessage) return {{WayOutcome::Set, {}}, {}, reply.arguments()};
    const std::string error = reply.errorName().toStdString();
    // These errors mean the time ran out, which says nothing about whether the service acted on
    // the call.
    if (error == "org.freedesktop.DBus.Error.NoReply" || error == "org.freedesktop.DBus.Error.Timeout" ||
        error == "org.freedesktop.DBus.Error.TimedOut")
        return {{WayOutcome::NoAnswer, call.service + " gave no answer within " + seconds(callTimeoutMs_) + "."},
                error,
                {}};
    // No one owns the name and the bus could not start it. choose takes this outcome as leave to
    // try the next way.
    if (error == "org.freedesktop.DBus.Error.ServiceUnknown" || error == "org.freedesktop.DBus.Error.NameHasNoOwner")
        return {{WayOutcome::NotHere, call.service + " is not on the session bus."}, error, {}};
    return {
        {WayOutcome::Failed, call.service + ": " + reply.errorMessage().toStdString() + " (" + error + ")"}, error, {}};
}

// The portal replies to the call at once with a request handle, and the user's decision follows as
// a signal on that handle's path. The result is Set, Cancelled or Refused only once that signal
// has come, so a successful call alone is not success.
WayResult DesktopBus::callPortal(const BusCall& call, const std::string& token) const {
    if (!connection_.isConnected()) return {WayOutcome::NotHere, "There is no session bus."};
    const QString expected = QString::fromStdString(portalRequestPath(connection_.baseService().toStdString(), token));
    PortalAnswer answer;
    QEventLoop waiting;
    QObject::connect(&answer, &PortalAnswer::answered, &waiting, &QEventLoop::quit);
    // Any sender: the path holds this connection's own name and token.
    answer.listen(connection_, expected);
    const Reply sent = this->call(call);
    if (sent.result.outcome != WayOutcome::Set) return sent.result;
    // An older portal may answer on a path of its own choosing.
    const QString handle = sent.arguments.isEmpty() ? expected : sent.arguments.first().value<QDBusObjectPath>().path();
    if (!handle.isEmpty() && handle != expected) answer.listen(connection_, handle);
    // An answer that is already in must skip the loop: a quit() before exec() has no effect, and
    // the wait would last the full timeout.
    if (!answer.response()) {
        // Tied to the local loop, so the timer cannot fire into it after this method has returned.
        QTimer::singleShot(answerTimeoutMs_, &waiting, &QEventLoop::quit);
        waiting.exec();
    }
    WayResult result = portalOutcome(answer.response());
    // Replaces the detail with the limit that applied here, 120 seconds by default, not the
    // shorter one for plain calls.
    if (result.outcome == WayOutcome::NoAnswer)
        result.detail = "No answer came within " + seconds(answerTimeoutMs_) + ".";
    return result;
}

}  // namespace lumivane
