/*
 * Runs a command-line tool as a child process and turns the way each run ended into one callback.
 * Listing keys and running commands both go through runOnce, which keeps the callback in ranDone_
 * and starts the process and its time limit. A failed start, an exit and a timeout all meet in
 * ended, which clears that state before calling back. Meanwhile cancelled_ holds the answer to
 * give if cancel comes first. There is one set of these fields, so a new run may start only after
 * the last one has answered or been cancelled.
 */
#include "background/ui/SettingsTool.h"

namespace lumivane {

SettingsTool::SettingsTool(QString program, QProcessEnvironment environment, int timeoutMs, QObject* parent)
    : QObject(parent), program_(std::move(program)), environment_(std::move(environment)), timeoutMs_(timeoutMs) {
    limit_.setSingleShot(true);
    connect(&limit_, &QTimer::timeout, this, [this] {
        // Too long: the tool goes, and the run ends unfinished.
        if (process_) process_->kill();
        ended({true, false, 0, {}, {}});
    });
}

// Disconnecting first keeps the kill from calling back into an object being destroyed; a caller
// still waiting gets no answer.
SettingsTool::~SettingsTool() {
    if (!process_) return;
    process_->disconnect(this);
    process_->kill();
    process_->waitForFinished(1000);
}

void SettingsTool::ended(const Ran& ran) {
    limit_.stop();
    if (process_) {
        process_->disconnect(this);
        // This may be running inside one of the process's own signals, so the process is deleted
        // later from the event loop, not under its own feet.
        process_.release()->deleteLater();
    }
    // Taken out before the call because done may start the next command, which fills ranDone_ and
    // process_ again; clearing them afterwards would lose that run.
    auto done = std::move(ranDone_);
    ranDone_ = nullptr;
    if (done) done(ran);
}

void SettingsTool::runOnce(const std::vector<std::string>& arguments, std::function<void(const Ran&)> done) {
    QStringList list;
    for (const std::string& argument : arguments) list.append(QString::fromStdString(argument));
    ranDone_ = std::move(done);
    process_ = std::make_unique<QProcess>();
    process_->setProcessEnvironment(environment_);
    QProcess* process = process_.get();
    connect(process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // Only a failed start is handled here, as QProcess sends no finished signal for it; a
        // crash sends both and is left to the handler below.
        if (error == QProcess::FailedToStart) ended({false, false, 0, {}, {}});
    });
    connect(process, &QProcess::finished, this, [this, process](int code, QProcess::ExitStatus status) {
        // A crash leaves no meaningful exit code, so −1 makes it count as a failure.
        Ran ran{true, true, status == QProcess::NormalExit ? code : -1, {}, {}};
        ran.output = QString::fromLocal8Bit(process->readAllStandardOutput());
        ran.errors = QString::fromLocal8Bit(process->readAllStandardError()).trimmed();
        ended(ran);
    });
    limit_.start(timeoutMs_);
    process->start(program_, list);
}

void SettingsTool::keys(const std::string& schema, std::function<void(std::optional<std::vector<std::string>>)> done) {
    cancelled_ = [done] { done(std::nullopt); };
    runOnce({"list-keys", schema}, [this, done](const Ran& ran) {
        cancelled_ = nullptr;
        if (!ran.finished || ran.status != 0) return done(std::nullopt);
        std::vector<std::string> keys;
        for (const QString& key : ran.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            keys.push_back(key.trimmed().toStdString());
        done(std::move(keys));
    });
}

void SettingsTool::run(const std::vector<std::vector<std::string>>& commands, std::function<void(WayStatus)> done) {
    cancelled_ = [done] { done(WayFailure{WayFailure::Cancelled, {}}); };
    runFrom(commands, 0, std::move(done));
}

// Each command's callback starts the next, so two never overlap. With two commands the index goes
// 0, 1, 2, and 2 reports success; an empty list succeeds at once.
void SettingsTool::runFrom(std::vector<std::vector<std::string>> commands, std::size_t index,
                           std::function<void(WayStatus)> done) {
    if (index >= commands.size()) {
        cancelled_ = nullptr;
        return done(WayStatus{});
    }
    const std::vector<std::string> command = commands[index];
    runOnce(command, [this, commands = std::move(commands), index, done, command](const Ran& ran) mutable {
        const std::string what = program_.toStdString() + " " + (command.empty() ? "" : command.front());
        std::optional<WayFailure> failed;
        if (!ran.started)
            failed = WayFailure{WayFailure::NotHere, what + " could not be started."};
        else if (!ran.finished)
            failed = WayFailure{WayFailure::NoAnswer, what + " did not finish."};
        else if (ran.status != 0)
            failed =
                WayFailure{WayFailure::Failed, ran.errors.isEmpty() ? what + " failed." : ran.errors.toStdString()};
        if (failed) {
            cancelled_ = nullptr;
            return done(*failed);
        }
        runFrom(std::move(commands), index + 1, std::move(done));
    });
}

void SettingsTool::cancel() {
    limit_.stop();
    if (process_) {
        process_->disconnect(this);
        process_->kill();
        process_.release()->deleteLater();
    }
    // The run's own callback is dropped, so the caller hears only the cancelled answer.
    ranDone_ = nullptr;
    auto cancelled = std::move(cancelled_);
    cancelled_ = nullptr;
    if (cancelled) cancelled();
}

}  // namespace lumivane
