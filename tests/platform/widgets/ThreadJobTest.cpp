// Work on a thread of its own: the window thread takes its events while the
// job runs, hears of its end from the event loop, and never outlives it.
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/widgets/ThreadJob.h"

namespace lumivane::test {
namespace {

TEST(ThreadJobTest, TheJobRunsOffTheWindowThreadAndItsEndIsToldOnIt) {
    ThreadJob job;
    std::atomic<bool> release{false};
    std::thread::id ranOn;
    std::thread::id toldOn;
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    tick.start(5);
    ASSERT_TRUE(job.start(
        [&] {
            ranOn = std::this_thread::get_id();
            while (!release.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        },
        [&] { toldOn = std::this_thread::get_id(); }));
    EXPECT_TRUE(job.running());
    EXPECT_FALSE(job.start([] {}, [] {})) << "one job at a time";
    QTest::qWait(50);
    EXPECT_GT(ticks, 0) << "the window thread takes its events while the job runs";
    EXPECT_EQ(toldOn, std::thread::id());
    release = true;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !job.running(); }, 5000));
    EXPECT_NE(ranOn, std::this_thread::get_id());
    EXPECT_EQ(toldOn, std::this_thread::get_id());
    // The next job may start from the end of the last.
    bool second = false;
    ASSERT_TRUE(job.start([] {}, [&] { second = true; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return second; }, 5000));
}

TEST(ThreadJobTest, AJobStillRunningIsWaitedForAndItsEndNotTold) {
    std::atomic<bool> finished{false};
    bool told = false;
    {
        ThreadJob job;
        job.start(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                finished = true;
            },
            [&] { told = true; });
    }
    EXPECT_TRUE(finished.load());
    QTest::qWait(20);
    EXPECT_FALSE(told);
}

}  // namespace
}  // namespace lumivane::test
