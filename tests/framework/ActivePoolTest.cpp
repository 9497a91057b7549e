/*
 * Exercises object pools that hand out copies of one template, either directly from a pool or by
 * name through the manager. A pool is a ring of at most maxCount copies: an idle copy is reused
 * first, then the ring grows, and once it is full the copy at the ring position is taken even if
 * active. The template switches itself off after a second, which is how copies become idle here.
 */
#include <gtest/gtest.h>

#include "framework/ActivePool.h"
#include "framework/ActivePoolManager.h"
#include "framework/DeactiveCountTime.h"
#include "platform/Time.h"
#include "support/TestWorld.h"

using engine::GameObject;
using QxTool::ActivePool;
using QxTool::ActivePoolManager;

class ActivePoolTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        // The manager is created before the pools, since the tests look them up by name through
        // it.
        scene().Create("pools")->AddComponent<ActivePoolManager>();
        flash = scene().CreateTemplate("Flash", [](GameObject& go) {
            auto* d = go.AddComponent<QxTool::DeactiveCountTime>();
            d->activeTime = 1.0f;
        });
    }
    // Sets the fields in the builder callback rather than on the returned pool, so that name,
    // size, preload flag and template are in place when the component starts up. A preloaded pool
    // already holds its copies when this returns.
    ActivePool* MakePool(const std::string& name, int maxCount, bool preload) {
        GameObject* go = scene().Create(name, nullptr, [&](GameObject& self) {
            auto* p = self.AddComponent<ActivePool>();
            p->poolName = name;
            p->maxCount = maxCount;
            p->isPreload = preload;
            p->templateObject = engine::Ref<GameObject>(flash);
        });
        return go->GetComponent<ActivePool>();
    }
    GameObject* flash = nullptr;
};

TEST_F(ActivePoolTest, AFullRingHandsOutTheOldestCopyAgain) {
    ActivePool* pool = MakePool("BrickBomb", 3, false);
    GameObject* a = ActivePoolManager::instance()->Spawn("BrickBomb");
    GameObject* b = ActivePoolManager::instance()->Spawn("BrickBomb");
    GameObject* c = ActivePoolManager::instance()->Spawn("BrickBomb");
    EXPECT_TRUE(a != b && b != c && a != c);
    EXPECT_EQ(pool->goList.size(), 3u);
    EXPECT_EQ(ActivePoolManager::instance()->Spawn("BrickBomb"), a) << "still active, taken anyway";
    EXPECT_EQ(pool->goList.size(), 3u);
}

TEST_F(ActivePoolTest, AnIdleCopyIsReusedBeforeTheRingGrows) {
    ActivePool* pool = MakePool("Text_emerge", 3, false);
    GameObject* a = pool->Spawn();
    // 70 frames at 60 a second are about 1.17 s, past the template's activeTime of 1 s.
    Frames(70);  // the copy switches itself off after one second
    ASSERT_FALSE(a->activeSelf());
    EXPECT_EQ(pool->Spawn(), a);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(pool->goList.size(), 1u);
}

TEST_F(ActivePoolTest, ReusingAnIdleCopyKeepsTheRingPositionSoTheRingStillFillsUp) {
    ActivePool* pool = MakePool("Text_emerge", 3, false);
    GameObject* a = pool->Spawn();
    // With three slots the position goes 0 to 1 for a, stays at 1 for the reuse, goes to 2 for b,
    // and wraps from 3 to 0 for c. The next spawn therefore lands on a.
    EXPECT_EQ(pool->curIndex(), 1);
    Frames(70);  // a switches itself off
    ASSERT_EQ(pool->Spawn(), a);
    EXPECT_EQ(pool->curIndex(), 1) << "the reuse takes no ring slot";
    GameObject* b = pool->Spawn();
    GameObject* c = pool->Spawn();
    EXPECT_TRUE(a != b && b != c && a != c) << "two more copies before the ring is full";
    EXPECT_EQ(pool->goList.size(), 3u);
    EXPECT_EQ(pool->curIndex(), 0);
    EXPECT_EQ(pool->Spawn(), a) << "then the oldest again";
}

TEST_F(ActivePoolTest, SettingTheRingPositionWrapsPastTheLastSlot) {
    ActivePool* pool = MakePool("BrickBomb", 3, false);
    // Pairs of value set and position read back. A value past the last slot becomes 0 and is not
    // reduced modulo the size: 7 gives 0, where 7 % 3 would give 1.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {7, 0}};
    for (const auto& [value, index] : cases) {
        pool->curIndex(value);
        EXPECT_EQ(pool->curIndex(), index) << value;
    }
}

TEST_F(ActivePoolTest, APreloadedPoolCyclesFromTheStart) {
    ActivePool* pool = MakePool("Path", 2, true);
    ASSERT_EQ(pool->goList.size(), 2u);
    EXPECT_FALSE(pool->goList[0]->activeSelf());
    GameObject* first = pool->goList[0].get();
    GameObject* second = pool->goList[1].get();
    EXPECT_EQ(pool->Spawn(), first);
    // The first copy is still active here and the second is idle; from the third spawn on, both
    // are active and are taken in turn.
    EXPECT_EQ(pool->Spawn(), second);
    EXPECT_EQ(pool->Spawn(), first);
    EXPECT_EQ(pool->Spawn(), second);
}

TEST_F(ActivePoolTest, UnknownNamesAndTakenNames) {
    MakePool("CoinCollect", 2, false);
    EXPECT_EQ(ActivePoolManager::instance()->Spawn("nope"), nullptr);
    ActivePool* second = MakePool("CoinCollect", 2, false);
    // One clash logs two errors, one for the pool that holds the name and one for the newcomer,
    // and the newcomer does not take the name over.
    EXPECT_EQ(Errors("already contains this pool,The old Pool:"), 1);
    EXPECT_EQ(Errors("The new Pool:"), 1);
    EXPECT_NE(ActivePoolManager::instance()->GetPool("CoinCollect"), second);
}

TEST_F(ActivePoolTest, ACountdownExpiresOnScaledTimeOnly) {
    ActivePool* pool = MakePool("LightningAttack", 2, false);
    GameObject* a = pool->Spawn();
    engine::Time::timeScale(0.0f);
    Frames(120);
    EXPECT_TRUE(a->activeSelf()) << "frozen with the engine's time scale at 0";
    engine::Time::timeScale(1.0f);
    // The frozen frames counted for nothing, so 59 frames stay just short of 1 s and two more go
    // past it.
    Frames(59);
    EXPECT_TRUE(a->activeSelf());
    Frames(2);
    EXPECT_FALSE(a->activeSelf());
}
