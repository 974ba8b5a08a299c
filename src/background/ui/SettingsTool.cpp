/*
 * Runs each gsettings command line as its own process and blocks until it ends or its time is up.
 * runOnce records how far the process got, and keys() and run() turn that record into their
 * answers. Commands that succeeded before a failing one stay in effect, as run() rolls nothing
 * back.
 */
#include "background/ui/SettingsTool.h"

#include <QProcess>

namespace lumivane {

SettingsTool::SettingsTool(QString program, QProcessEnvironment environment, int timeoutMs)
    : program_(std::move(program)), environment_(std::move(environment)), timeoutMs_(timeoutMs) {}

SettingsTool::Ran SettingsTool::runOnce(const std::vector<std::string>& arguments) const {
    QStringList list;
    for (const std::string& argument : arguments) list.append(QString::fromStdString(argument));
    QProcess tool;
    tool.setProcessEnvironment(environment_);
    tool.start(program_, list);
    Ran ran;
    ran.started = tool.waitForStarted(timeoutMs_);
    if (!ran.started) return ran;
    // The limit starts afresh for this wait, so starting and finishing may each take timeoutMs_.
    ran.finished = tool.waitForFinished(timeoutMs_);
    if (!ran.finished) {
        tool.kill();
        // Waits for the killed process to end before the QProcess goes out of scope.
        tool.waitForFinished(timeoutMs_);
        return ran;
    }
    // A crashed tool has no meaningful exit code; -1 makes both callers see a failure.
    ran.status = tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    ran.output = QString::fromLocal8Bit(tool.readAllStandardOutput());
    ran.errors = QString::fromLocal8Bit(tool.readAllStandardError()).trimmed();
    return ran;
}

std::optional<std::vector<std::string>> SettingsTool::keys(const std::string& schema) const {
    const Ran ran = runOnce({"list-keys", schema});
    if (!ran.finished || ran.status != 0) return std::nullopt;
    std::vector<std::string> keys;
    for (const QString& key : ran.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        keys.push_back(key.trimmed().toStdString());
    return keys;
}

WayResult SettingsTool::run(const std::vector<std::vector<std::string>>& commands) const {
    for (const std::vector<std::string>& command : commands) {
        const Ran ran = runOnce(command);
        const std::string what = program_.toStdString() + " " + (command.empty() ? "" : command.front());
        if (!ran.started) return {WayOutcome::NotHere, what + " could not be started."};
        if (!ran.finished) return {WayOutcome::NoAnswer, what + " did not finish."};
        if (ran.status != 0)
            return {WayOutcome::Failed, ran.errors.isEmpty() ? what + " failed." : ran.errors.toStdString()};
    }
    return {WayOutcome::Set, {}};
}

}  // namespace lumivane
