#pragma once
// The servers and services a test starts end with it, even when it crashes.
#include <QProcess>
#include <csignal>
#include <sys/prctl.h>

namespace lumivane::test {

inline void endWithTheTest(QProcess& process) {
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

}  // namespace lumivane::test
