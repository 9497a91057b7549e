/*
 * Exercises an event whose subscriber list changes while it is being raised. Subscribers run in
 * the order they were added, additions wait for the next raise, and removals take effect at once.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Event.h"

TEST(EventTest, SubscribersRunInOrderAndNoneMeansNothing) {
    engine::Event<int> e;
    e.Raise(1);  // nobody listens: nothing happens
    std::vector<int> seen;
    e.Add([&](int v) { seen.push_back(v * 10); });
    e += [&](int v) { seen.push_back(v * 100); };
    e.Raise(2);
    EXPECT_EQ(seen, (std::vector<int>{20, 200}));
}

TEST(EventTest, ASubscriberAddedDuringARaiseRunsFromTheNextRaise) {
    engine::Event<> e;
    int late = 0;
    bool added = false;
    e.Add([&] {
        if (!added) {
            added = true;
            e.Add([&] { ++late; });
            // Many additions must not disturb the running subscriber either.
            for (int i = 0; i < 100; ++i) e.Add([] {});
        }
    });
    e.Raise();
    // The flag lets the first subscriber add only once, so the second raise brings exactly one
    // late call.
    EXPECT_EQ(late, 0);
    e.Raise();
    EXPECT_EQ(late, 1);
}

TEST(EventTest, RemovalDuringARaiseIsSafe) {
    engine::Event<> e;
    int second = 0;
    engine::Event<>::Token t2 = 0;
    // The token is captured by reference because it is assigned only after this subscriber is
    // added.
    e.Add([&] { e.Remove(t2); });
    t2 = e.Add([&] { ++second; });
    e.Raise();
    EXPECT_EQ(second, 0);
    EXPECT_EQ(e.Count(), 1u);
    EXPECT_FALSE(e.Remove(t2));
}
