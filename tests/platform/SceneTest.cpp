/*
 * Drives a small scene frame by frame and checks what game code relies on: when a component's
 * hooks run, how templates and copies are built, when destroyed objects disappear, how transforms
 * and anchored rectangles follow their parents, and which clock timed work uses. Hook calls go
 * into one log shared by the tests, which the fixture empties before each; a test then compares
 * the whole log or its last entry. Start, Update, timers and destruction move on through
 * Frames(n), so the number of frames between two checks is part of what is tested.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "support/TestWorld.h"

using engine::GameObject;
using engine::Ref;

namespace {
// The log lives as long as the program, not the test, so whatever one test records would still be
// there for the next if SetUp did not clear it.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// Records every hook it receives, tagged with its label.
class Recorder : public engine::Component {
  public:
    explicit Recorder(std::string label = "r") : mLabel(std::move(label)) {}
    int updates = 0;

  protected:
    void Awake() override { Calls().push_back(mLabel + ".Awake"); }
    void OnEnable() override { Calls().push_back(mLabel + ".OnEnable"); }
    void Start() override { Calls().push_back(mLabel + ".Start"); }
    // Counted rather than logged, so that the expected call lists stay the same however many
    // frames a test runs.
    void Update() override { ++updates; }
    void OnDisable() override { Calls().push_back(mLabel + ".OnDisable"); }
    void OnDestroy() override { Calls().push_back(mLabel + ".OnDestroy"); }

  private:
    std::string mLabel;
};

// Has no hooks and logs nothing; it serves only as a type to look for.
class Passive : public engine::Component {};

class SceneTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        // Cleared after the base class has set up its world, so a test's log begins with its own
        // objects.
        Calls().clear();
    }
};
}  // namespace

TEST_F(SceneTest, HooksRunInTheUsualOrder) {
    GameObject* go = scene().Create("a");
    auto* r = go->AddComponent<Recorder>("a");
    // On an active object both hooks run inside AddComponent, before it returns; Start is not in
    // the log yet because it waits for a frame.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    // The first frame both starts and updates the component, so two frames make two updates.
    Frames(2);
    EXPECT_EQ(Calls().back(), "a.Start");
    EXPECT_EQ(r->updates, 2);

    go->SetActive(false);
    Frames(1);
    EXPECT_EQ(r->updates, 2) << "no Update while inactive";
    go->SetActive(true);
    Frames(1);
    EXPECT_EQ(r->updates, 3);
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.OnDisable", "a.OnEnable"}))
        << "Awake and Start run once; OnEnable on each activation";
}

TEST_F(SceneTest, NothingWakesUntilTheBuilderHasFinished) {
    GameObject* root = scene().Create("root", nullptr, [](GameObject& self) {
        self.AddComponent<Recorder>("root");
        EXPECT_TRUE(Calls().empty());
        // The child's builder ends while the root's is still running. Waking the child at that
        // point would let its hooks see a half-built parent, so the whole tree waits for the
        // outermost builder.
        self.scene().Create("child", &self, [](GameObject& c) { c.AddComponent<Recorder>("child"); });
        EXPECT_TRUE(Calls().empty()) << "a child built inside its parent's builder waits for the parent";
    });
    // The root gets both of its hooks before the child gets its first: waking goes object by
    // object from the top, not one hook at a time across the tree.
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
    EXPECT_TRUE(root->Find("child")->activeInHierarchy());
}

TEST_F(SceneTest, InactiveObjectsWakeOnFirstActivationOnly) {
    GameObject* go = scene().Create("a", nullptr, [](GameObject& self) {
        self.AddComponent<Recorder>("a");
        // Switched off while still being built, so the object has not woken by the time Create
        // returns and its Awake is saved for the first activation.
        self.SetActive(false);
    });
    EXPECT_TRUE(Calls().empty());
    go->SetActive(true);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
}

TEST_F(SceneTest, CopyRunsTheBuilderAgainAndTakesTheOriginalsPlacement) {
    int built = 0;
    GameObject* tpl = scene().CreateTemplate("Coin", [&built](GameObject& self) {
        ++built;
        self.AddComponent<Recorder>("coin");
        self.scene().Create("icon", &self);
    });
    // These are set after the template's builder has run, and the builder itself sets none of
    // them, so a copy can only have them by taking them over from the original.
    tpl->localPosition({10, 20, 0});
    tpl->localScale({2, 2, 1});
    tpl->layer(5);
    EXPECT_EQ(built, 1);
    EXPECT_TRUE(Calls().empty()) << "a stored template never wakes";
    EXPECT_EQ(scene().FindObjectOfType<Recorder>(), nullptr) << "templates are not found";

    GameObject* parent = scene().Create("parent");
    // The copy gets its component and its icon from a second run of the builder, which is why the
    // count goes from 1 to 2, and unlike the template it wakes.
    GameObject* copy = scene().Instantiate(*tpl, parent);
    EXPECT_EQ(built, 2);
    EXPECT_EQ(copy->name(), "Coin");
    EXPECT_EQ(copy->parent(), parent);
    EXPECT_EQ(copy->localPosition(), (engine::Vec3{10, 20, 0}));
    EXPECT_EQ(copy->localScale(), (engine::Vec3{2, 2, 1}));
    EXPECT_EQ(copy->layer(), 5);
    ASSERT_NE(copy->Find("icon"), nullptr);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"coin.Awake", "coin.OnEnable"}));

    // A copy of a copy is made by the same builder.
    GameObject* again = scene().Instantiate(*copy, parent);
    EXPECT_NE(again->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(built, 3);
}

TEST_F(SceneTest, CopyOfAnInactiveOriginalStaysInactive) {
    GameObject* original =
        scene().Create("marker", nullptr, [](GameObject& self) { self.AddComponent<Recorder>("m"); });
    original->SetActive(false);
    // Drops what the original logged while it woke and was switched off, so that any entry left at
    // the end would come from the copy.
    Calls().clear();
    // The copy takes over the original's own active flag before it could wake; if the flag came
    // later, Awake and OnEnable would show up in the log.
    GameObject* copy = scene().Instantiate(*original, nullptr);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_TRUE(Calls().empty());
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameThenHandlesTestAbsent) {
    GameObject* go = scene().Create("a");
    auto* r = go->AddComponent<Recorder>("a");
    GameObject* child = scene().Create("child", go);
    Ref<GameObject> handle(go);
    Ref<GameObject> childHandle(child);
    Ref<Recorder> comp(r);

    // Destroy only books the destruction. Code that runs later in the same frame can still use the
    // object, its child and its components; all three handles turn empty together once the frame
    // has ended.
    scene().Destroy(go);
    EXPECT_TRUE(handle) << "still there until the frame ends";
    Frames(1);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(childHandle);
    EXPECT_FALSE(comp);
    EXPECT_EQ(comp.get(), nullptr);
    EXPECT_EQ(Calls().back(), "a.OnDestroy");
    EXPECT_EQ(scene().Find("a"), nullptr);
}

TEST_F(SceneTest, AHandleMovedFromTestsAbsent) {
    GameObject* go = scene().Create("a");
    Ref<GameObject> first(go);
    // Covers move construction; the assignment to third below covers the other way to move a
    // handle. In both, the target must point at the object and the source must test false.
    Ref<GameObject> second(std::move(first));
    // Read after the move on purpose: a handle moved from must be empty, not half empty.
    EXPECT_FALSE(first);  // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(second.get(), go);
    Ref<GameObject> third;
    third = std::move(second);
    EXPECT_FALSE(second);  // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(third.get(), go);
}

TEST_F(SceneTest, DestroyingAComponentKeepsItsObject) {
    GameObject* go = scene().Create("a");
    auto* r = go->AddComponent<Recorder>("a");
    // Given a component instead of an object, Destroy removes that component alone, again at the
    // end of the frame.
    scene().Destroy(r);
    Frames(1);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(scene().Find("a"), go);
}

TEST_F(SceneTest, ComponentsAddedDuringAFrameStartOnTheNextOne) {
    GameObject* go = scene().Create("a");
    struct Spawner : engine::Component {
        Recorder* made = nullptr;
        void Update() override {
            // The check on made keeps this to one new component, although Update runs in both
            // frames. The component is added while the scene is in the middle of its updates,
            // which must not pull it into the same round.
            if (!made) made = gameObject().AddComponent<Recorder>("late");
        }
    };
    auto* s = go->AddComponent<Spawner>();
    Frames(2);
    ASSERT_NE(s->made, nullptr);
    EXPECT_EQ(s->made->updates, 1) << "made in frame 1, started and updated in frame 2";
}

TEST_F(SceneTest, WorldTransformFollowsParentsMoveRotationAndScale) {
    GameObject* board = scene().Create("board");
    GameObject* cell = scene().Create("cell", board);
    cell->localPosition({128, 0, 0});
    board->localPosition({100, 50, 0});
    // The cell's offset is added to the board's place: 100 + 128 = 228.
    EXPECT_EQ(cell->position(), (engine::Vec3{228, 50, 0}));
    // The parent's scale shrinks the offset but not the parent's own position: 100 + 128 * 0.5 =
    // 164.
    board->localScale({0.5f, 0.5f, 1});
    EXPECT_EQ(cell->position(), (engine::Vec3{164, 50, 0}));
    // A quarter turn counterclockwise takes the scaled offset from (64, 0) to (0, 64), so the cell
    // lands at (100, 114). The checks allow a small error because the turn goes through
    // floating-point sines and cosines.
    board->localRotation(90);
    engine::Vec3 p = cell->position();
    EXPECT_NEAR(p.x, 100, 1e-3);
    EXPECT_NEAR(p.y, 114, 1e-3);

    // Setting a world position writes the local one back through the parent.
    cell->position({100, 50, 0});
    EXPECT_NEAR(cell->localPosition().x, 0, 1e-3);
    EXPECT_NEAR(cell->localPosition().y, 0, 1e-3);
}

TEST_F(SceneTest, SiblingOrderCanBeChanged) {
    GameObject* p = scene().Create("p");
    GameObject* a = scene().Create("a", p);
    GameObject* b = scene().Create("b", p);
    // The children start in the order they were created, a then b; moving b to the front pushes a
    // to index 1.
    b->SetAsFirstSibling();
    EXPECT_EQ(p->GetChild(0), b);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    b->SetAsLastSibling();
    EXPECT_EQ(p->GetChild(1), b);
}

TEST_F(SceneTest, FindObjectOfTypeSkipsInactiveUnlessAsked) {
    GameObject* go = scene().Create("a");
    go->AddComponent<Passive>();
    go->SetActive(false);
    EXPECT_EQ(scene().FindObjectOfType<Passive>(), nullptr);
    EXPECT_NE(scene().FindObjectOfType<Passive>(true), nullptr);
}

TEST_F(SceneTest, UserInterfaceRectanglesFollowTheirAnchors) {
    GameObject* root = scene().CreateUI("root");
    root->sizeDelta({1000, 2000});
    GameObject* bar = scene().CreateUI("bar", root);
    bar->Stretch(10, 0, 10, 0);
    // Both anchors sit on the parent's top edge and span its width. The size is therefore added to
    // the parent's width across, 1000 - 20 = 980, but is the plain height, 100, downwards.
    bar->anchors({0, 1}, {1, 1});
    bar->pivot({0.5f, 1});
    bar->sizeDelta({-20, 100});
    bar->anchoredPosition({0, 0});
    engine::Rect r = bar->worldRect();
    EXPECT_FLOAT_EQ(r.width, 980);
    EXPECT_FLOAT_EQ(r.height, 100);
    EXPECT_FLOAT_EQ(r.yMax(), 1000) << "top edge at the parent's top (parent pivot in its centre)";
    root->sizeDelta({1000, 3000});
    EXPECT_FLOAT_EQ(bar->worldRect().yMax(), 1500) << "a resized parent moves the anchored child";
}

// A rectangle is kept once worked out, and with it where the anchors put the object; each of these changes
// above it must reach both all the same. The leaf keeps 10 units inside its parent's left edge; a pin of 20
// units sits centred on the left edge of the middle.
TEST_F(SceneTest, AKeptRectangleFollowsEveryChangeAboveIt) {
    struct Case {
        const char* what;
        // Returns the object to read after the change: the leaf itself or, in the copying case,
        // its copy.
        std::function<GameObject*(engine::Scene&, GameObject* root, GameObject* leaf)> change;
        float width;
        float left;
        float pinLeft;
    };
    const Case cases[] = {
        {"the root resized",
         [](engine::Scene&, GameObject* root, GameObject* leaf) {
             // The root now spans -300 .. 300: the leaf is 600 - 20 = 580 wide from -290, and the
             // pin, centred on the edge, begins at -310.
             root->sizeDelta({600, 2000});
             return leaf;
         },
         580, -290, -310},
        {"the middle given insets",
         [](engine::Scene&, GameObject*, GameObject* leaf) {
             // The middle now spans -450 .. 500, so the leaf is 950 - 20 = 930 wide from -440 and
             // the pin begins at -460.
             leaf->parent()->offsetMin({50, 0});
             return leaf;
         },
         930, -440, -460},
        {"the leaf moved under a narrower parent",
         [](engine::Scene& s, GameObject*, GameObject* leaf) {
             GameObject* narrow = s.CreateUI("narrow");
             narrow->sizeDelta({300, 300});
             // The narrow parent spans -150 .. 150, which gives the leaf 300 - 20 = 280 from -140.
             // The pin stays under the middle and must keep its -510.
             leaf->SetParent(narrow);
             return leaf;
         },
         280, -140, -510},
        {"the leaf copied under a narrower parent",
         [](engine::Scene& s, GameObject*, GameObject* leaf) {
             GameObject* narrow = s.CreateUI("narrow");
             narrow->sizeDelta({300, 300});
             // Only the copy goes under the narrow parent, so the copy is what has to be read; it
             // gets the same numbers as the moved leaf above.
             return s.Instantiate(*leaf, narrow);
         },
         280, -140, -510},
        {"the middle's subtree moved under a narrower parent",
         [](engine::Scene& s, GameObject*, GameObject* leaf) {
             GameObject* narrow = s.CreateUI("narrow");
             narrow->sizeDelta({300, 300});
             // The leaf's direct parent stays the same here; the change is one level further up.
             // The middle stretches over the narrow parent, so the pin moves as well, to -150 - 10
             // = -160.
             leaf->parent()->SetParent(narrow);
             return leaf;
         },
         280, -140, -160},
    };
    for (const Case& c : cases) {
        GameObject* root = scene().CreateUI("root");
        root->sizeDelta({1000, 2000});
        GameObject* middle = scene().CreateUI("middle", root);
        middle->Stretch();
        GameObject* leaf = scene().CreateUI("leaf", middle);
        leaf->Stretch(10, 0, 10, 0);
        GameObject* pin = scene().CreateUI("pin", middle);
        pin->anchors({0, 0.5f}, {0, 0.5f});
        pin->sizeDelta({20, 20});
        // These reads do more than check the start: they make the rectangles be worked out and
        // kept. Without them the change would come before the first reading, and a stale rectangle
        // could not show up. The root spans -500 .. 500, hence the leaf's left edge at -490 and
        // the pin's at -510.
        ASSERT_FLOAT_EQ(leaf->rect().width, 980) << c.what;
        ASSERT_FLOAT_EQ(leaf->worldRect().x, -490) << c.what;
        ASSERT_FLOAT_EQ(pin->worldRect().x, -510) << c.what;
        GameObject* read = c.change(scene(), root, leaf);
        EXPECT_FLOAT_EQ(read->rect().width, c.width) << c.what;
        EXPECT_FLOAT_EQ(read->worldRect().width, c.width) << c.what;
        EXPECT_FLOAT_EQ(read->worldRect().x, c.left) << c.what;
        EXPECT_FLOAT_EQ(pin->worldRect().x, c.pinLeft) << c.what;
    }

    // A plain object that becomes a rectangle gives one to the rectangles below it.
    GameObject* holder = scene().Create("holder");
    // The size is remembered but gives the children nothing to stretch over while the holder is a
    // plain object: the leaf's width is 0 - 20 = -20 until MakeUI turns the size into a rectangle.
    holder->sizeDelta({1000, 1000});
    GameObject* leaf = scene().CreateUI("leaf", holder);
    leaf->Stretch(10, 0, 10, 0);
    ASSERT_FLOAT_EQ(leaf->rect().width, -20) << "nothing to stretch over yet";
    holder->MakeUI();
    EXPECT_FLOAT_EQ(leaf->rect().width, 980);
    EXPECT_FLOAT_EQ(leaf->worldRect().x, -490);

    // A copy is built first, its rectangle given after: what the builder read is read again.
    GameObject* card = scene().CreateTemplate(
        "card",
        [](GameObject& go) {
            // The face's rectangle is read inside the builder, before the size from the original
            // has been given to the copy. If that early result were kept, the face would not come
            // out 300 wide.
            GameObject* face = go.scene().CreateUI("face", &go);
            face->Stretch();
            (void)face->rect();
        },
        true);
    card->sizeDelta({300, 200});
    GameObject* copy = scene().Instantiate(*card);
    EXPECT_FLOAT_EQ(copy->Find("face")->rect().width, 300) << "the copy takes the original's size";
}

TEST_F(SceneTest, InvokesAndRoutinesFollowScaledTime) {
    GameObject* go = scene().Create("a");
    auto* r = go->AddComponent<Recorder>("a");
    int fired = 0;
    r->Invoke([&fired] { ++fired; }, 0.5f);
    engine::Time::timeScale(0.0f);
    Frames(60);
    EXPECT_EQ(fired, 0) << "frozen while the time scale is 0";
    engine::Time::timeScale(1.0f);
    // With frames of about 1/60 second, 29 of them make some 0.483 s and the two that follow bring
    // it to 0.517 s. The frame nearest to 0.5 s, where rounding decides, is left unchecked. The 60
    // frozen frames before count for nothing.
    Frames(29);
    EXPECT_EQ(fired, 0);
    Frames(2);
    EXPECT_EQ(fired, 1);

    int steps = 0;
    // The counter comes in as a parameter because a coroutine keeps its parameters in its own
    // frame. A capture would live in the lambda object, which is gone after this statement, while
    // the routine still runs after its waits.
    r->StartRoutine([](int* counter) -> engine::Routine {
        ++*counter;
        co_await engine::WaitForSeconds{0.1f};
        ++*counter;
        co_await engine::WaitForSecondsRealtime{0.1f};
        ++*counter;
    }(&steps));
    EXPECT_EQ(steps, 1) << "a routine runs at once up to its first wait";
    // Seven frames are about 0.117 s, just past the 0.1 s wait, which leaves the routine standing
    // in its real-time wait when the time scale drops to 0.
    Frames(7);
    EXPECT_EQ(steps, 2);
    engine::Time::timeScale(0.0f);
    Frames(7);
    EXPECT_EQ(steps, 3) << "a real-time wait ignores the time scale";
}

TEST_F(SceneTest, RoutinesStopWhenTheirObjectIsDeactivated) {
    GameObject* go = scene().Create("a");
    auto* r = go->AddComponent<Recorder>("a");
    bool finished = false;
    r->StartRoutine([](bool* done) -> engine::Routine {
        co_await engine::WaitFrames{2};
        *done = true;
    }(&finished));
    go->SetActive(false);
    // Longer than the two-frame wait, so a routine that kept running while its object is inactive
    // would have finished here. The five frames after reactivation catch one that was merely
    // paused: deactivating ends a routine for good.
    Frames(5);
    go->SetActive(true);
    Frames(5);
    EXPECT_FALSE(finished);
}

// Runs the same three moves through all twelve combinations of parent, object kind and earlier
// read, since each may take a different path to the same position.
TEST_F(SceneTest, APlacementAndAMoveHoldForEveryKindOfObjectWhetherItsWorldWasWorkedOutOrNot) {
    // A parent without a rectangle, with one, or none; the object with a rectangle or without; its world
    // transform read before (worked out) or not (still to be worked out).
    enum class Parent { None, Plain, Rect };
    for (Parent parentKind : {Parent::None, Parent::Plain, Parent::Rect})
        for (bool ui : {false, true})
            for (bool worldRead : {false, true}) {
                // Names the combination in a failure message, with the parent as its number: "2 ui
                // read" is a rectangle under a rectangle parent, read beforehand.
                SCOPED_TRACE(std::to_string(static_cast<int>(parentKind)) + (ui ? " ui" : " plain") +
                             (worldRead ? " read" : " unread"));
                GameObject* parent = parentKind == Parent::None    ? nullptr
                                     : parentKind == Parent::Plain ? scene().Create("parent")
                                                                   : scene().CreateUI("parent");
                if (parent) parent->localPosition({100, 50, 0});
                GameObject* go = ui ? scene().CreateUI("go", parent) : scene().Create("go", parent);
                const engine::Vec3 origin = parent ? parent->position() : engine::Vec3{};
                // The parent is neither turned nor scaled, so the world position is simply its
                // origin plus the local one: under a parent at (100, 50), a local (7, -3) must
                // read as (107, 47).
                auto expectAt = [&](engine::Vec3 local) {
                    EXPECT_NEAR(go->localPosition().x, local.x, 1e-3);
                    EXPECT_NEAR(go->localPosition().y, local.y, 1e-3);
                    EXPECT_NEAR(go->position().x, origin.x + local.x, 1e-3);
                    EXPECT_NEAR(go->position().y, origin.y + local.y, 1e-3);
                };
                // Makes the object work out its world transform before the move, so that the move
                // has to replace a result already there.
                if (worldRead) (void)go->position();
                go->localPosition({7, -3, 0});
                expectAt({7, -3, 0});
                if (worldRead) (void)go->position();
                // Translate adds to the present place instead of setting it: (7, -3) + (5, 2) =
                // (12, -1).
                go->Translate({5, 2, 0});
                expectAt({12, -1, 0});
                go->localPosition({12, -1, 0});  // the same again changes nothing
                expectAt({12, -1, 0});
            }
}
