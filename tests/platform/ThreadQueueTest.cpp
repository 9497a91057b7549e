/*
 * Exercises a queue shared between threads from three sides: many pushers with one reader, a
 * pusher that waits for the reader's work, and a reader emptying a queue already closed. A
 * blocking reader takes a batch, works through it and then calls Handled, which releases
 * WaitUntilHandled on the pushing thread. Close ends the reader's loop once nothing is left.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/ThreadQueue.h"

using engine::ThreadQueue;

TEST(ThreadQueue, ValuesFromManyThreadsArriveOnceEachInTheOrderEachThreadPushedThem) {
    ThreadQueue<int> queue;
    constexpr int kThreads = 4;
    constexpr int kEach = 5000;
    std::vector<std::thread> pushers;
    for (int t = 0; t < kThreads; ++t)
        pushers.emplace_back([&queue, t] {
            for (int i = 0; i < kEach; ++i)
                queue.Push(t * kEach + i);
        });
    std::vector<int> got;
    while (got.size() < static_cast<size_t>(kThreads * kEach))
        queue.TakeAll(got);
    for (auto& p : pushers)
        p.join();
    // -1 lies below thread 0's first value, 0, so that value passes the check too.
    std::vector<int> last(kThreads, -1);
    std::vector<int> seen(kThreads * kEach, 0);
    for (int v : got) {
        ++seen[static_cast<size_t>(v)];
        // Each thread pushes its own block of kEach values, so 5003 is value 3 of thread 1.
        const int t = v / kEach;
        EXPECT_GT(v, last[static_cast<size_t>(t)]) << "out of order";
        last[static_cast<size_t>(t)] = v;
    }
    for (int n : seen)
        ASSERT_EQ(n, 1);
}

TEST(ThreadQueue, WaitUntilHandledReturnsOnlyOnceTheReaderHasFinishedWithEverythingPushedBefore) {
    ThreadQueue<int> commands;
    std::atomic<int> done{0};
    std::thread reader([&] {
        std::vector<int> batch;
        while (commands.WaitAndTake(batch)) {
            for (int v : batch) {
                std::this_thread::sleep_for(std::chrono::microseconds(50));
                done.store(v);
            }
            batch.clear();
            // Reported after the last store; any earlier, the waiting thread could still read the
            // previous round.
            commands.Handled();
        }
    });
    for (int round = 1; round <= 200; ++round) {
        commands.Push(round);
        commands.WaitUntilHandled();
        ASSERT_EQ(done.load(), round) << "returned before the reader had dealt with it";
    }
    // Close makes WaitAndTake return false; without it join would wait forever.
    commands.Close();
    reader.join();
}

TEST(ThreadQueue, AClosedQueueStillHandsOverWhatIsLeftThenLetsTheReaderGo) {
    ThreadQueue<int> queue;
    queue.Push(1);
    queue.Push(2);
    queue.Close();
    std::vector<int> batch;
    EXPECT_TRUE(queue.WaitAndTake(batch));
    EXPECT_EQ(batch, (std::vector<int>{1, 2}));
    EXPECT_FALSE(queue.WaitAndTake(batch));
    queue.WaitUntilHandled();  // nobody is left to handle anything: no wait
}
