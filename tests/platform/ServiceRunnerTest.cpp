/*
 * Checks the runner that carries out a service's work when woken. Wake asks for a run, Sync waits
 * until the work asked for is done, and destroying the runner finishes a pending run first. By
 * default the work has a thread of its own; an installed factory can supply runners of another
 * kind, here one that works on the caller's thread during Sync.
 */
#include "platform/ServiceRunner.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "support/SyncedServiceRunner.h"

using engine::ServiceRunner;

namespace {
// The work of a service that takes its time: each run counts itself and notes the thread it ran on.
struct SlowWork {
    std::atomic<int> runs{0};
    std::atomic<bool> onOtherThread{true};
    // Taken when the object is built, so it must be built on the thread that the work is expected
    // to stay off.
    std::thread::id caller = std::this_thread::get_id();
    ServiceRunner::Work Make() {
        // The work points back at this object, so the object must outlive the runner; the tests
        // declare it first for that reason. The sleep comes before the count, so a Sync that
        // returned early would still see the old number.
        return [this] {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            if (std::this_thread::get_id() == caller) onOtherThread = false;
            runs.fetch_add(1);
        };
    }
};
}  // namespace

TEST(ServiceRunnerTest, SyncReturnsOnlyOnceTheWorkHasRunAfterEveryWakeBeforeIt) {
    SlowWork work;
    std::unique_ptr<ServiceRunner> runner = ServiceRunner::Create(work.Make());
    EXPECT_NE(runner->thread(), std::this_thread::get_id()) << "a thread of its own";
    for (int round = 1; round <= 100; ++round) {
        const int before = work.runs.load();
        runner->Wake();
        runner->Sync();
        ASSERT_GT(work.runs.load(), before) << "round " << round << ": Sync returned before the work ran";
    }
    EXPECT_TRUE(work.onOtherThread);
    // Nothing woken: nothing to wait for, and no run of its own.
    const int settled = work.runs.load();
    runner->Sync();
    // Twenty-five times the length of one run, so a run nobody asked for has time to show up in
    // the count.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(work.runs.load(), settled);
}

TEST(ServiceRunnerTest, StoppingRunsTheWorkWokenForAndNothingUnasked) {
    for (bool woken : {false, true}) {
        SCOPED_TRACE(woken);
        SlowWork work;
        {
            std::unique_ptr<ServiceRunner> runner = ServiceRunner::Create(work.Make());
            // The runner is destroyed straight after this, with no Sync, so its destructor has to
            // see the woken run through before the count is read.
            if (woken) runner->Wake();
        }
        EXPECT_EQ(work.runs.load(), woken ? 1 : 0);
    }
}

TEST(ServiceRunnerTest, APlatformsFactoryMakesTheRunnersUntilItIsTakenAway) {
    testing_support::SyncedServiceRunner::Install();
    int runs = 0;
    std::unique_ptr<ServiceRunner> runner = ServiceRunner::Create([&runs] { ++runs; });
    EXPECT_NE(dynamic_cast<testing_support::SyncedServiceRunner*>(runner.get()), nullptr);
    EXPECT_EQ(runner->thread(), std::this_thread::get_id());
    runner->Wake();
    EXPECT_EQ(runs, 0) << "woken, not yet run";
    runner->Sync();
    EXPECT_EQ(runs, 1);

    // Affects only later calls to Create; the runner made above stays as it is.
    testing_support::SyncedServiceRunner::Uninstall();
    std::unique_ptr<ServiceRunner> threaded = ServiceRunner::Create([] {});
    EXPECT_EQ(dynamic_cast<testing_support::SyncedServiceRunner*>(threaded.get()), nullptr);
    EXPECT_NE(threaded->thread(), std::this_thread::get_id());
}
