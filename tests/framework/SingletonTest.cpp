/*
 * Checks how a Singleton-derived component finds, initialises and replaces its one instance, using
 * a counter raised by Init. The tests build a scene, ask for Manager::instance() and compare the
 * answer with the components they created; what varies is whether the request comes after, during
 * or without the creation of a manager. Log counts taken through Errors show when a duplicate or a
 * missing instance was reported.
 */
#include <gtest/gtest.h>

#include "framework/Singleton.h"
#include "support/TestWorld.h"

namespace {
class Manager : public Singleton<Manager> {
  public:
    int inits = 0;

  protected:
    void Init() override { ++inits; }
};

// Asks for the manager while waking up, before the manager's own object has woken.
class EarlyAsker : public engine::Component {
  public:
    Manager* seen = nullptr;

  protected:
    void Awake() override { seen = Manager::instance(); }
};
}  // namespace

class SingletonTest : public testing_support::TestWorld {};

TEST_F(SingletonTest, TheFirstCreatedIsTheInstanceAndASecondIsSwitchedOff) {
    engine::GameObject* a = scene().Create("first");
    auto* first = a->AddComponent<Manager>();
    engine::GameObject* b = scene().Create("second");
    // The whole second object is deactivated, not only its component, and the first one is not
    // initialised again.
    b->AddComponent<Manager>();
    EXPECT_EQ(Manager::instance(), first);
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(Errors(" multi-singleton in scene!!! - Manager"), 1);
    EXPECT_EQ(first->inits, 1);
}

TEST_F(SingletonTest, FoundBeforeItsOwnCreationItIsInitialisedOnce) {
    scene().Create("scene", nullptr, [](engine::GameObject& root) {
        // Both children are built inside the root's callback, so the manager is already in the
        // scene when the asker wakes and can be found.
        root.scene().Create("asker", &root, [](engine::GameObject& go) { go.AddComponent<EarlyAsker>(); });
        root.scene().Create("manager", &root, [](engine::GameObject& go) { go.AddComponent<Manager>(); });
    });
    auto* asker = scene().FindObjectOfType<EarlyAsker>();
    auto* manager = scene().FindObjectOfType<Manager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(asker->seen, manager);
    EXPECT_EQ(manager->inits, 1);
    EXPECT_TRUE(manager->gameObject().activeSelf()) << "its own creation later does nothing more";
}

TEST_F(SingletonTest, AMissingInstanceIsReportedOnEveryRequest) {
    EXPECT_EQ(Manager::instance(), nullptr);
    EXPECT_EQ(Manager::instance(), nullptr);
    EXPECT_EQ(Errors(" - instance is null"), 2);
}

TEST_F(SingletonTest, ADestroyedInstanceIsLookedUpAgain) {
    engine::GameObject* a = scene().Create("first");
    a->AddComponent<Manager>();
    ASSERT_NE(Manager::instance(), nullptr);
    scene().Destroy(a);
    // A frame has to pass so that the old manager is gone; otherwise the second would meet it as a
    // duplicate.
    Frames(1);
    auto* second = scene().Create("second")->AddComponent<Manager>();
    EXPECT_EQ(Manager::instance(), second);
}
