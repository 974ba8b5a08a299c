// The session's end signals reach the event loop as a call, once each, and
// only while the program listens for them.
#include "app/ui/EndSignals.h"

#include <QTest>
#include <gtest/gtest.h>

#include <csignal>

namespace lumivane {
namespace {

TEST(EndSignals, EachEndSignalCallsTheEndFromTheEventLoop) {
    int ends = 0;
    EndSignals listening([&ends] { ++ends; });
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        const int before = ends;
        ASSERT_EQ(::raise(signal), 0);
        // Not from the handler: the call waits for the loop.
        EXPECT_EQ(ends, before) << signal;
        EXPECT_TRUE(QTest::qWaitFor([&] { return ends == before + 1; }, 5000)) << signal;
    }
    // Two before the loop runs are one end.
    ::raise(SIGTERM);
    ::raise(SIGTERM);
    QTest::qWait(100);
    EXPECT_EQ(ends, 4);
}

TEST(EndSignals, AfterwardsTheDefaultActionsComeBack) {
    { EndSignals listening([] {}); }
    struct sigaction action {};
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        ASSERT_EQ(::sigaction(signal, nullptr, &action), 0);
        EXPECT_EQ(action.sa_handler, SIG_DFL) << signal;
    }
    // A second listener after the first has gone listens again.
    int ends = 0;
    EndSignals again([&ends] { ++ends; });
    ::raise(SIGHUP);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ends == 1; }, 5000));
}

}  // namespace
}  // namespace lumivane
