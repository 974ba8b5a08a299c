#pragma once
// Runs one of the programs through QProcess with an environment of the
// test's own (a display, a session bus, a home) and keeps what it said.
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>

namespace lumivane::test {

struct ProcessRun {
    int status = -1;  // -1 when it crashed or did not end within two minutes
    std::string out;
    std::string err;
};

// `inChild`, when given, runs in the child before the program starts (limits).
inline ProcessRun runProcess(const QString& program, const QStringList& arguments,
                             const QProcessEnvironment& environment, const std::function<void()>& inChild = {}) {
    QProcess process;
    process.setProcessEnvironment(environment);
    if (inChild) process.setChildProcessModifier(inChild);
    process.start(program, arguments);
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return {-1, {}, "did not end"};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
}

}  // namespace lumivane::test
