// Work on a thread of its own: the window thread takes its events while the
// job runs, hears of its end from the event loop, and never outlives it.
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <numeric>
#include <thread>
#include <vector>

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

// A job that ends at once is still told from the event loop, never inside
// start(): the caller's own state is settled before its callback runs.
TEST(ThreadJobTest, AnEndIsNeverToldInsideStart) {
    ThreadJob job;
    bool told = false;
    ASSERT_TRUE(job.start([] {}, [&] { told = true; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the job has long ended
    EXPECT_FALSE(told);
    EXPECT_TRUE(job.running());
    ASSERT_TRUE(QTest::qWaitFor([&] { return told; }, 5000));
    EXPECT_FALSE(job.running());
}

// What a job makes is whole when its end is told on the window thread, job
// after job, each started from the end of the one before.
TEST(ThreadJobTest, WhatEachJobMadeReachesTheWindowThreadWhole) {
    ThreadJob job;
    constexpr int kJobs = 20;
    std::vector<std::uint64_t> made;
    std::vector<std::uint64_t> sums;
    std::function<void(int)> run = [&](int n) {
        ASSERT_TRUE(job.start(
            [&made, n] {
                made.assign(100000, 0);
                for (std::size_t i = 0; i < made.size(); ++i) made[i] = i * static_cast<std::uint64_t>(n + 1);
            },
            [&, n] {
                sums.push_back(std::accumulate(made.begin(), made.end(), std::uint64_t{0}));
                if (n + 1 < kJobs) run(n + 1);
            }));
    };
    run(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sums.size() == kJobs; }, 20000));
    for (int n = 0; n < kJobs; ++n)
        EXPECT_EQ(sums[static_cast<std::size_t>(n)], std::uint64_t{99999} * 100000 / 2 * static_cast<std::uint64_t>(n + 1))
            << "job " << n;
}

}  // namespace
}  // namespace lumivane::test
