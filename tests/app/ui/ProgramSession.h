#pragma once
// The windowed program on a virtual screen of its own (Xvfb with openbox),
// with a private session bus and, on it, the accessibility bus that screen
// readers read: at-spi-bus-launcher and the registry, as a desktop session
// starts them. The program runs with accessibility on; the test reads its
// windows with the AT-SPI client library (tests/support/atspi_tree.py) and
// types at them with xdotool. What is missing is said by failure().
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "background/ui/PrivateBus.h"
#include "background/ui/TestProcesses.h"
#include "background/ui/XSession.h"

namespace lumivane::test {

// One node of the accessibility tree as the reader script prints it.
struct AccessibleNode {
    std::string window;  // "index:name" of its window
    std::string role;
    std::string name;
    std::vector<std::string> actions;
    bool hasValue = false;
    double value = 0;
    bool showing = false;
};

class ProgramSession {
public:
    static constexpr const char* kPython = "/usr/bin/python3";
    static constexpr const char* kLauncher = "/usr/libexec/at-spi-bus-launcher";
    static constexpr const char* kRegistry = "/usr/libexec/at-spi2-registryd";

    // Why the session cannot run on this machine, when a package is missing;
    // empty when it can.
    static std::string missingPackages() {
        for (const char* program : {kLauncher, kRegistry})
            if (!QFile::exists(QString::fromLatin1(program)))
                return std::string(program) + " is missing (at-spi2-core; tools/setup-debian.sh installs it)";
        QProcess check;
        check.start(QString::fromLatin1(kPython), {QStringLiteral(LUMIVANE_ATSPI_READER), "-", "check"});
        if (!check.waitForFinished(20000) || check.exitStatus() != QProcess::NormalExit || check.exitCode() != 0)
            return "the AT-SPI Python binding is missing (python3-gi, gir1.2-atspi-2.0; tools/setup-debian.sh "
                   "installs them): " +
                   check.readAllStandardError().toStdString();
        return {};
    }

    // With `screenReaderBus` off, the session has no accessibility bus.
    explicit ProgramSession(bool screenReaderBus = true)
        : x_(XSession::oneScreen(1024, 768)), bus_(std::make_unique<PrivateBus>()) {
        if (!x_->failure().empty()) {
            failure_ = x_->failure();
            return;
        }
        if (bus_->address().isEmpty()) {
            failure_ = "dbus-daemon did not start";
            return;
        }
        environment_ = x_->environment(home_.path());
        environment_.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus_->address());
        environment_.insert(QStringLiteral("XDG_RUNTIME_DIR"), home_.path());
        environment_.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.filePath(QStringLiteral("config")));
        environment_.insert(QStringLiteral("XDG_DATA_HOME"), home_.filePath(QStringLiteral("data")));
        if (!screenReaderBus) return;
        // The accessibility bus, then its registry, as the session starts them.
        startService(launcher_, kLauncher, {"--launch-immediately"});
        if (!QTest::qWaitFor([&] { return busHasName(QStringLiteral("org.a11y.Bus")); }, 10000)) {
            failure_ = "at-spi-bus-launcher did not take its name on the session bus";
            return;
        }
        startService(registry_, kRegistry, {});
    }

    ~ProgramSession() {
        for (QProcess* process : {&program_, &registry_, &launcher_}) {
            if (process->state() == QProcess::NotRunning) continue;
            process->terminate();
            if (!process->waitForFinished(5000)) process->kill();
            process->waitForFinished(5000);
        }
    }

    const std::string& failure() const { return failure_; }
    const XSession& screen() const { return *x_; }
    QString home() const { return home_.path(); }
    const QProcessEnvironment& environment() const { return environment_; }

    // Starts lumivane with `arguments`, accessibility on, and waits for its console.
    bool startProgram(const QStringList& arguments = {}) {
        QProcessEnvironment environment = environment_;
        environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        endWithTheTest(program_);
        program_.setProcessEnvironment(environment);
        program_.setProcessChannelMode(QProcess::MergedChannels);
        program_.setStandardOutputFile(home_.filePath(QStringLiteral("program.log")));
        program_.start(QStringLiteral(LUMIVANE_EXE), arguments);
        if (!program_.waitForStarted(10000)) return false;
        return waitForWindow(QStringLiteral("Lumivane - Console"));
    }

    QString programLog() const {
        QFile file(home_.filePath(QStringLiteral("program.log")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    bool programRunning() const { return program_.state() != QProcess::NotRunning; }

    // Waits until a window of that title is on the screen (xdotool search --sync).
    bool waitForWindow(const QString& title, int seconds = 20) {
        return run(QStringLiteral("timeout"),
                   {QString::number(seconds), "xdotool", "search", "--sync", "--onlyvisible", "--name",
                    QStringLiteral("^") + QRegularExpression::escape(title) + QStringLiteral("$")});
    }

    // Waits until the window that has the keyboard is titled `title`.
    bool waitForActive(const QString& title, int timeoutMs = 20000) {
        return QTest::qWaitFor(
            [&] {
                QString name;
                return run(QStringLiteral("xdotool"), {"getactivewindow", "getwindowname"}, 5000, &name) &&
                       name.trimmed() == title.trimmed();
            },
            timeoutMs);
    }

    // Keys as xdotool names them, to whichever window has the keyboard.
    bool keys(const QStringList& names) {
        return run(QStringLiteral("xdotool"), QStringList{"key", "--delay", "60"} + names);
    }
    // The same key `count` times.
    bool keys(const QString& name, int count) {
        QStringList names;
        for (int i = 0; i < count; ++i) names.append(name);
        return keys(names);
    }
    // Types `text` (letters, digits, "/._-") by the keys alone.
    bool type(const QString& text) {
        QStringList names;
        for (const QChar c : text) {
            if (c == QLatin1Char('/')) names.append(QStringLiteral("slash"));
            else if (c == QLatin1Char('.')) names.append(QStringLiteral("period"));
            else if (c == QLatin1Char('-')) names.append(QStringLiteral("minus"));
            else if (c == QLatin1Char('_')) names.append(QStringLiteral("underscore"));
            else names.append(QString(c));
        }
        return keys(names);
    }

    // Runs a program in the session; true when it exits 0.
    bool run(const QString& program, const QStringList& arguments, int timeoutMs = 30000, QString* output = nullptr) {
        QProcess tool;
        tool.setProcessEnvironment(environment_);
        tool.start(program, arguments);
        const bool finished = tool.waitForFinished(timeoutMs);
        if (!finished) tool.kill();
        tool.waitForFinished(2000);
        if (output) *output = QString::fromUtf8(tool.readAllStandardOutput());
        lastError_ = QString::fromUtf8(tool.readAllStandardError());
        return finished && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    }
    const QString& lastError() const { return lastError_; }

    // The program's accessibility tree, read over the bus.
    std::vector<AccessibleNode> tree() {
        QString out;
        std::vector<AccessibleNode> nodes;
        if (!reader({"dump"}, &out)) return nodes;
        for (const QString& line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QJsonObject o = QJsonDocument::fromJson(line.toUtf8()).object();
            AccessibleNode node;
            node.window = o.value("window").toString().toStdString();
            node.role = o.value("role").toString().toStdString();
            node.name = o.value("name").toString().toStdString();
            for (const auto& a : o.value("actions").toArray()) node.actions.push_back(a.toString().toStdString());
            node.hasValue = !o.value("value").isNull();
            node.value = o.value("value").toDouble();
            node.showing = o.value("showing").toBool();
            nodes.push_back(std::move(node));
        }
        return nodes;
    }

    // The reader's other commands: "press NAME", "focus NAME".
    bool reader(const QStringList& command, QString* output = nullptr) {
        return run(QString::fromLatin1(kPython),
                   QStringList{QStringLiteral(LUMIVANE_ATSPI_READER), QStringLiteral("lumivane")} + command, 40000,
                   output);
    }

private:
    void startService(QProcess& process, const char* program, const QStringList& arguments) {
        endWithTheTest(process);
        process.setProcessEnvironment(environment_);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(QString::fromLatin1(program), arguments);
        process.waitForStarted(10000);
    }

    bool busHasName(const QString& name) {
        QString out;
        run(QStringLiteral("dbus-send"),
            {"--session", "--print-reply", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
             "org.freedesktop.DBus.NameHasOwner", "string:" + name},
            5000, &out);
        return out.contains(QStringLiteral("boolean true"));
    }

    QTemporaryDir home_;
    std::unique_ptr<XSession> x_;
    std::unique_ptr<PrivateBus> bus_;
    QProcessEnvironment environment_;
    QProcess launcher_;
    QProcess registry_;
    QProcess program_;
    std::string failure_;
    QString lastError_;
};

}  // namespace lumivane::test
