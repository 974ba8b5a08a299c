#pragma once
// A session bus of the test's own, run by the real dbus-daemon with a
// configuration that lets no service of the machine be started on it but
// those the test names, and the desktops' services on it as
// lumivane_bus_recorder plays them.
#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <memory>
#include <string>
#include <vector>

#include "background/ui/TestProcesses.h"

namespace lumivane::test {

class PrivateBus {
public:
    // `machineServices`: names the bus may start, each by the machine's own
    // service file (/usr/share/dbus-1/services/NAME.service), with
    // `environment` (the bus daemon's, which the services it starts inherit).
    explicit PrivateBus(const QStringList& machineServices = {},
                        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
        const QString services = folder_.filePath(QStringLiteral("services"));
        QDir().mkpath(services);
        for (const QString& name : machineServices)
            if (!QFile::copy(QStringLiteral("/usr/share/dbus-1/services/") + name + QStringLiteral(".service"),
                             services + QStringLiteral("/") + name + QStringLiteral(".service")))
                return;
        const QString config = folder_.filePath(QStringLiteral("bus.conf"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly)) return;
        file.write(
            "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
            " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
            "<busconfig>\n  <type>session</type>\n  <listen>unix:dir=" +
            folder_.path().toUtf8() + "</listen>\n  <servicedir>" + services.toUtf8() +
            "</servicedir>\n  <auth>EXTERNAL</auth>\n"
            "  <policy context=\"default\">\n    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
            "    <allow eavesdrop=\"true\"/>\n    <allow own=\"*\"/>\n  </policy>\n</busconfig>\n");
        file.close();
        endWithTheTest(daemon_);
        daemon_.setProcessEnvironment(environment);
        daemon_.start(QStringLiteral("dbus-daemon"), {"--config-file=" + config, "--nofork", "--print-address=1"});
        if (!daemon_.waitForStarted(10000) || !daemon_.waitForReadyRead(10000)) return;
        address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    }
    ~PrivateBus() {
        for (auto& service : services_) stop(*service);
        QDBusConnection::disconnectFromBus(QStringLiteral("lumivane-test-%1").arg(reinterpret_cast<quintptr>(this)));
        stop(daemon_);
    }

    // Empty when dbus-daemon did not start or a service named is not
    // installed (tools/setup-debian.sh installs them).
    const QString& address() const { return address_; }

    // A connection of the test's to the bus.
    QDBusConnection connection() const {
        return QDBusConnection::connectToBus(address_,
                                             QStringLiteral("lumivane-test-%1").arg(reinterpret_cast<quintptr>(this)));
    }

    // Starts a desktop's recording service (see BusRecorder.cpp); false when it did not come up.
    bool serve(const QString& kind, const QString& answer = QStringLiteral("ok"), const QStringList& properties = {}) {
        auto service = std::make_unique<QProcess>();
        endWithTheTest(*service);
        service->start(QStringLiteral(LUMIVANE_BUS_RECORDER_EXE),
                       QStringList{address_, log(), kind, answer} + properties);
        const bool ready = service->waitForReadyRead(10000) && service->readLine().trimmed() == "ready";
        services_.push_back(std::move(service));
        return ready;
    }

    // The calls the services got, one line each, in the order they came.
    std::vector<std::string> calls() const {
        std::vector<std::string> lines;
        QFile file(log());
        if (!file.open(QIODevice::ReadOnly)) return lines;
        QTextStream in(&file);
        while (!in.atEnd()) lines.push_back(in.readLine().toStdString());
        return lines;
    }

private:
    QString log() const { return folder_.filePath(QStringLiteral("calls.log")); }
    static void stop(QProcess& process) {
        if (process.state() == QProcess::NotRunning) return;
        process.terminate();
        if (!process.waitForFinished(5000)) process.kill();
        process.waitForFinished(5000);
    }

    QTemporaryDir folder_;
    QProcess daemon_;
    QString address_;
    std::vector<std::unique_ptr<QProcess>> services_;
};

}  // namespace lumivane::test
