// lumivane_bus_recorder: a desktop's service on a private session bus, for
// the tests of Set as Desktop Background. It owns the desktop's bus name,
// answers on its object and interface as the desktop does, and writes every
// call it gets to a log, one line each:
//   SERVICE PATH INTERFACE.METHOD SIGNATURE ARGUMENTS
// the arguments in GVariant's text form ('text' with \\, \' and \n escaped,
// 2, uint32 0, <variant>, {'name': <value>}), a file descriptor as
// fd:PATH-IT-OPENS.
//
//   lumivane_bus_recorder ADDRESS LOG SERVICE [ANSWER] [PROPERTY...]
//
// SERVICE: plasma (Plasma 6: setWallpaper and evaluateScript), plasma5
// (evaluateScript only), xfce (xfconf; each PROPERTY is a name
// GetAllProperties lists) or portal (the Wallpaper portal, whose requests
// under its object take Close). ANSWER: ok
// (the default), silent (no reply to any call), or for the portal the
// Response it sends: 0, 1, 2 or never. Prints "ready" once its name is on
// the bus.
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

namespace {

// Reads the link /proc/self/fd/N, which names the file behind descriptor N. readlink adds no
// terminating zero, so the length it returns bounds the string; a failure gives "?".
QString fileOf(int fd) {
    char target[4096];
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
    const ssize_t length = ::readlink(link.constData(), target, sizeof target - 1);
    return length < 0 ? QStringLiteral("?") : QString::fromLocal8Bit(target, static_cast<int>(length));
}

// Declared ahead because textOfMap and text call each other for nested values.
QString text(const QVariant& value);

// QVariantMap iterates in key order, so the logged text does not depend on the order in which the
// caller sent the entries.
QString textOfMap(const QVariantMap& map) {
    QStringList entries;
    for (auto it = map.begin(); it != map.end(); ++it) entries.append("'" + it.key() + "': <" + text(it.value()) + ">");
    return "{" + entries.join(QStringLiteral(", ")) + "}";
}

// Picks the form by exact type and recurses into variants and maps. An int falls through to the
// last line and is written bare, as 2, where a uint gives uint32 2.
QString text(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<QDBusVariant>())
        return "<" + text(value.value<QDBusVariant>().variant()) + ">";
    // Qt delivers a map inside a message still packed as a QDBusArgument, so it has to be unpacked
    // before it can be written.
    if (value.metaType() == QMetaType::fromType<QDBusArgument>()) return textOfMap(qdbus_cast<QVariantMap>(value));
    if (value.metaType() == QMetaType::fromType<QVariantMap>()) return textOfMap(value.toMap());
    if (value.metaType() == QMetaType::fromType<QDBusUnixFileDescriptor>())
        return "fd:" + fileOf(value.value<QDBusUnixFileDescriptor>().fileDescriptor());
    if (value.metaType() == QMetaType::fromType<QString>()) {
        QString escaped = value.toString();
        // Backslashes go first; otherwise those added for quotes and newlines would be doubled.
        // Escaping newlines keeps each call on one log line.
        escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\''), QLatin1String("\\'"));
        escaped.replace(QLatin1Char('\n'), QLatin1String("\\n"));
        return "'" + escaped + "'";
    }
    if (value.metaType() == QMetaType::fromType<uint>()) return "uint32 " + value.toString();
    if (value.metaType() == QMetaType::fromType<bool>()) return value.toBool() ? "true" : "false";
    return value.toString();
}

struct Served {
    QString service;
    QString path;
    QString interface;
};

// The prefix test gives plasma and plasma5 the same names; any kind not matched here is served as
// the portal.
Served served(const QString& kind) {
    if (kind.startsWith(QLatin1String("plasma"))) return {"org.kde.plasmashell", "/PlasmaShell", "org.kde.PlasmaShell"};
    if (kind == QLatin1String("xfce")) return {"org.xfce.Xfconf", "/org/xfce/Xfconf", "org.xfce.Xfconf"};
    return {"org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop", "org.freedesktop.portal.Wallpaper"};
}

class Recorder : public QDBusVirtualObject {
public:
    Recorder(QString kind, QString answer, QStringList properties, QFile& log)
        : kind_(std::move(kind)),
          answer_(std::move(answer)),
          properties_(std::move(properties)),
          log_(log),
          served_(served(kind_)) {}

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        QStringList arguments;
        for (const QVariant& argument : message.arguments()) arguments.append(text(argument));
        const QString line = QStringList{served_.service, message.path(), message.interface() + "." + message.member(),
                                         message.signature(), arguments.join(QLatin1Char(' '))}
                                 .join(QLatin1Char(' '));
        log_.write(line.toUtf8() + "\n");
        log_.flush();
        if (answer_ == QLatin1String("silent")) return true;
        const QString member = message.member();
        if (message.interface() == QLatin1String("org.freedesktop.portal.Request") &&
            member == QLatin1String("Close")) {
            // A request withdrawn: its question leaves the screen, and no Response comes.
            connection.send(message.createReply());
        } else if (message.interface() != served_.interface) {
            connection.send(message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.UnknownInterface"),
                                                     "No such interface"));
        } else if (kind_ == QLatin1String("plasma5") && member == QLatin1String("setWallpaper")) {
            connection.send(message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"),
                                                     "No such method 'setWallpaper'"));
        } else if (member == QLatin1String("evaluateScript")) {
            connection.send(message.createReply(QString()));
        } else if (member == QLatin1String("GetAllProperties")) {
            QVariantMap all;
            for (const QString& name : properties_)
                all.insert(name, QStringLiteral("/usr/share/backgrounds/xfce/old.png"));
            connection.send(message.createReply(QVariant::fromValue(all)));
        } else if (member == QLatin1String("SetWallpaperFile")) {
            answerPortal(message, connection);
        } else {
            connection.send(message.createReply());
        }
        return true;
    }

    QString introspect(const QString&) const override { return {}; }

private:
    // Replies at once with a request handle, then sends the outcome as a Response signal on that
    // path. Sender :1.42 with handle_token t gives a path ending in request/1_42/t.
    void answerPortal(const QDBusMessage& message, const QDBusConnection& connection) {
        const QVariantMap options = qdbus_cast<QVariantMap>(message.arguments().value(2));
        QString sender = message.service().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString handle = "/org/freedesktop/portal/desktop/request/" + sender + "/" +
                               options.value(QStringLiteral("handle_token")).toString();
        connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(handle))));
        // Unlike silent, never still returns the handle; just the signal stays away.
        if (answer_ == QLatin1String("never")) return;
        const uint response = answer_ == QLatin1String("ok") ? 0 : answer_.toUInt();
        // The user answers a moment later.
        QTimer::singleShot(100, [connection, handle, response] {
            QDBusMessage signal = QDBusMessage::createSignal(handle, QStringLiteral("org.freedesktop.portal.Request"),
                                                             QStringLiteral("Response"));
            signal << response << QVariantMap();
            QDBusConnection(connection).send(signal);
        });
    }

    QString kind_;
    QString answer_;
    QStringList properties_;
    QFile& log_;
    Served served_;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: lumivane_bus_recorder ADDRESS LOG SERVICE [ANSWER] [PROPERTY...]\n");
        return 2;
    }
    QFile log(args[1]);
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append)) return 1;
    QDBusConnection bus = QDBusConnection::connectToBus(args[0], QStringLiteral("recorder"));
    Recorder recorder(args[2], args.value(3, QStringLiteral("ok")), args.mid(4), log);
    const Served names = served(args[2]);
    if (!bus.registerVirtualObject(names.path, &recorder, QDBusConnection::SubPath) || !bus.registerService(names.service)) {
        std::fprintf(stderr, "lumivane_bus_recorder: %s\n", qPrintable(bus.lastError().message()));
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    return QCoreApplication::exec();
}
