#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Button.h"
#include "platform/DragHandler.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/PointerInput.h"
#include "platform/RectMask.h"
#include "support/TestWorld.h"

using engine::Button;
using engine::GameObject;
using engine::Input;
using engine::PointerInput;
using engine::Touch;
using engine::TouchPhase;
using engine::Vec2;

namespace {

// A board of controls in screen pixels under a root whose lower left corner sits at the origin.
class PointerInputTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        root = scene().CreateUI("Canvas");
        root->pivot({0, 0});
        root->sizeDelta({1000, 1000});
        root->localPosition({0, 0, 0});
    }

    GameObject* Box(const std::string& name, GameObject* parent, Vec2 centre, Vec2 size) {
        GameObject* go = scene().CreateUI(name, parent ? parent : root);
        go->anchors({0, 0}, {0, 0});
        go->sizeDelta(size);
        go->anchoredPosition(centre);
        return go;
    }
    // A button with its own image as target graphic, counting its clicks by name.
    Button* MakeButton(const std::string& name, Vec2 centre, Vec2 size, GameObject* parent = nullptr) {
        GameObject* go = Box(name, parent, centre, size);
        auto* image = go->AddComponent<engine::Image>();
        auto* button = go->AddComponent<Button>();
        button->targetGraphic = image;
        button->onClick += [this, name] { clicks.push_back(name); };
        return button;
    }
    std::string Hit(Vec2 p) {
        Button* b = PointerInput::HitTest(scene(), p);
        return b ? b->gameObject().name() : "-";
    }
    // One frame of the first finger: the backend's part, then the pointer, then the scene's frame. A move
    // carries its distance from where the finger was.
    void Finger(TouchPhase phase, Vec2 p) {
        Input::SetTouches({Touch{0, p, phase == TouchPhase::Moved ? p - mLast : Vec2{}, phase}});
        mLast = p;
        PointerInput::Step(scene());
        Frames(1);
    }
    Vec2 mLast;

    GameObject* root = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(PointerInputTest, TheTopmostTargetUnderThePointDecides) {
    MakeButton("Below", {100, 100}, {100, 100});
    MakeButton("Above", {150, 100}, {100, 100});  // drawn later, overlaps the right half of Below

    MakeButton("Hidden", {400, 100}, {100, 100});
    MakeButton("Inactive", {400, 100}, {100, 100})->gameObject().SetActive(false);
    // A switched-off button still shows its image, which catches the tap for no one.
    MakeButton("UnderDisabled", {400, 700}, {100, 100});
    MakeButton("Disabled", {400, 700}, {100, 100})->enabled(false);

    MakeButton("Shielded", {100, 400}, {100, 100});
    Box("Shield", nullptr, {100, 400}, {100, 100})->AddComponent<engine::Image>();

    MakeButton("UnderDecor", {400, 400}, {100, 100});
    Box("Decor", nullptr, {400, 400}, {100, 100})->AddComponent<engine::Image>()->raycastTarget = false;

    MakeButton("UnderLocked", {700, 100}, {100, 100});
    MakeButton("Locked", {700, 100}, {100, 100})->interactable = false;

    // A plain image inside a button passes the tap up to it.
    Button* parentButton = MakeButton("Parent", {700, 400}, {100, 100});
    Box("Icon", &parentButton->gameObject(), {50, 50}, {40, 40})->AddComponent<engine::Image>();

    // A thin bar turned upright is hit along its turned shape, not its flat rectangle.
    MakeButton("Turned", {700, 700}, {200, 20})->gameObject().localRotation(90);

    struct Case {
        Vec2 point;
        const char* expected;
    };
    const Case cases[] = {
        {{60, 100}, "Below"},   {{120, 100}, "Above"},      {{300, 300}, "-"}, {{400, 100}, "Hidden"},
        {{100, 400}, "-"},      {{400, 400}, "UnderDecor"}, {{700, 100}, "-"}, {{700, 400}, "Parent"},
        {{700, 780}, "Turned"}, {{780, 700}, "-"},          {{400, 700}, "-"}, {{50, 50}, "Below"},
        {{49, 50}, "-"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Hit(c.point), c.expected) << "at " << c.point.x << ", " << c.point.y;
}

TEST_F(PointerInputTest, ATargetGraphicCountsEvenWithoutRaycastTarget) {
    Button* b = MakeButton("Soft", {100, 100}, {100, 100});
    b->targetGraphic->raycastTarget = false;
    EXPECT_EQ(Hit({100, 100}), "Soft");
    b->targetGraphic = nullptr;
    EXPECT_EQ(Hit({100, 100}), "-") << "with neither, nothing on the button takes taps";
}

// A scrolling list's view masks its rows: a row scrolled out of the view takes no tap there (where it is not
// drawn), and neither does anything under it; what is beside the view is not touched.
TEST_F(PointerInputTest, NothingUnderARectangleMaskIsTappedOutsideIt) {
    GameObject* view = Box("View", nullptr, {500, 500}, {200, 200});  // x 400 .. 600, y 400 .. 600
    view->AddComponent<engine::RectMask>();
    GameObject* rows = Box("Rows", view, {100, 100}, {0, 0});  // its lower left at the view's centre
    MakeButton("Inside", {0, 0}, {100, 100}, rows);
    MakeButton("Across", {0, 130}, {100, 100}, rows);  // y 580 .. 680, mostly above the view
    MakeButton("Outside", {0, 300}, {100, 100}, rows);
    MakeButton("Beside", {500, 700}, {100, 100});
    struct Case {
        Vec2 point;
        const char* expected;
    };
    const Case cases[] = {{{500, 500}, "Inside"},
                          {{500, 590}, "Across"},
                          {{500, 620}, "-"},
                          {{500, 800}, "-"},
                          {{500, 700}, "Beside"}};
    for (const Case& c : cases)
        EXPECT_EQ(Hit(c.point), c.expected) << "at " << c.point.x << ", " << c.point.y;
    EXPECT_TRUE(PointerInput::Reachable(scene(), *rows->GetChild(1)->GetComponent<Button>()))
        << "a finger reaches the part in view";
    EXPECT_FALSE(PointerInput::Reachable(scene(), *rows->GetChild(2)->GetComponent<Button>()));
    view->GetComponent<engine::RectMask>()->enabled(false);
    EXPECT_EQ(Hit({500, 800}), "Outside") << "with the mask off, the row takes its tap";
}

// The wheel scrolls the scroll view under the pointer (through the rows and buttons on it), and nothing where
// the pointer is over something else.
TEST_F(PointerInputTest, TheWheelScrollsTheViewUnderThePointer) {
    struct Wheel : engine::Component, engine::IScrollHandler {
        void OnScroll(Vec2 notches) override { turns.push_back(notches); }
        std::vector<Vec2> turns;
    };
    GameObject* view = Box("View", nullptr, {500, 500}, {200, 200});
    view->AddComponent<engine::Image>();
    auto* wheel = view->AddComponent<Wheel>();
    MakeButton("Row", {100, 100}, {100, 100}, view);
    MakeButton("Elsewhere", {100, 100}, {100, 100});
    struct Case {
        Vec2 pointer;
        Vec2 turn;
        size_t heard;
    };
    const Case cases[] = {
        {{450, 450}, {0, -1}, 1}, {{500, 500}, {0, 2}, 2}, {{100, 100}, {0, 1}, 2}, {{500, 500}, {}, 2}};
    for (const Case& c : cases) {
        Input::SetPointer(c.pointer);
        Input::TurnWheel(c.turn);
        PointerInput::Step(scene());
        Input::EndFrame();
        EXPECT_EQ(wheel->turns.size(), c.heard) << "at " << c.pointer.x << ", " << c.pointer.y;
    }
    ASSERT_EQ(wheel->turns.size(), 2u);
    EXPECT_EQ(wheel->turns[1], (Vec2{0, 2})) << "over a row of the view";
    EXPECT_TRUE(clicks.empty()) << "a wheel taps nothing";
}

TEST_F(PointerInputTest, ATapClicksWhenTheFingerLiftsOverTheSameButton) {
    MakeButton("Play", {100, 100}, {100, 100});
    MakeButton("Shop", {300, 100}, {100, 100});

    Finger(TouchPhase::Began, {100, 100});
    EXPECT_EQ(PointerInput::pressed(), PointerInput::HitTest(scene(), {100, 100}));
    EXPECT_TRUE(clicks.empty()) << "nothing happens on the press itself";
    Finger(TouchPhase::Ended, {110, 90});
    EXPECT_EQ(clicks, std::vector<std::string>{"Play"});
    EXPECT_EQ(PointerInput::pressed(), nullptr);

    clicks.clear();
    Finger(TouchPhase::Began, {100, 100});
    Finger(TouchPhase::Moved, {300, 100});
    EXPECT_EQ(PointerInput::pressed(), nullptr) << "the pressed look goes once the finger slides off";
    Finger(TouchPhase::Ended, {300, 100});
    Finger(TouchPhase::Began, {500, 500});
    Finger(TouchPhase::Ended, {100, 100});
    Finger(TouchPhase::Began, {100, 100});
    Finger(TouchPhase::Canceled, {100, 100});
    EXPECT_TRUE(clicks.empty())
        << "a slide between buttons, a press on nothing and a cancelled touch do nothing";
}

// Phones deliver several fingers: a thumb resting on the board, where it presses nothing, leaves the pointer
// to the next finger, whose tap clicks; a finger holding a button keeps it, so that the button still clicks
// when that finger lifts and another finger's tap meanwhile does nothing.
TEST_F(PointerInputTest, ASecondFingerTapsAButtonWhileTheFirstRestsOnNothing) {
    MakeButton("Pause", {100, 100}, {100, 100});
    MakeButton("Menu", {400, 100}, {100, 100});
    auto frame = [this](std::vector<Touch> touches) {
        Input::SetTouches(std::move(touches));
        PointerInput::Step(scene());
        Frames(1);
    };
    const Vec2 board{700, 700}, pause{100, 100}, menu{400, 100};
    frame({Touch{0, board, {}, TouchPhase::Began}});
    frame({Touch{0, board, {}, TouchPhase::Stationary}, Touch{1, pause, {}, TouchPhase::Began}});
    frame({Touch{0, board, {}, TouchPhase::Stationary}, Touch{1, pause, {}, TouchPhase::Ended}});
    EXPECT_EQ(clicks, std::vector<std::string>{"Pause"});
    frame({Touch{0, board, {}, TouchPhase::Ended}});
    EXPECT_EQ(clicks, std::vector<std::string>{"Pause"}) << "the resting thumb lifting clicks nothing";

    clicks.clear();
    frame({Touch{0, menu, {}, TouchPhase::Began}});
    frame({Touch{0, menu, {}, TouchPhase::Stationary}, Touch{1, pause, {}, TouchPhase::Began}});
    frame({Touch{0, menu, {}, TouchPhase::Stationary}, Touch{1, pause, {}, TouchPhase::Ended}});
    EXPECT_TRUE(clicks.empty()) << "the finger on Menu holds the pointer";
    frame({Touch{0, menu, {}, TouchPhase::Ended}});
    EXPECT_EQ(clicks, std::vector<std::string>{"Menu"});
}

TEST_F(PointerInputTest, AButtonThatGoesAwayDuringThePressIsNotClicked) {
    Button* b = MakeButton("Play", {100, 100}, {100, 100});
    Finger(TouchPhase::Began, {100, 100});
    b->interactable = false;
    Finger(TouchPhase::Ended, {100, 100});

    b->interactable = true;
    Finger(TouchPhase::Began, {100, 100});
    scene().Destroy(&b->gameObject());
    Finger(TouchPhase::Stationary, {100, 100});
    Finger(TouchPhase::Ended, {100, 100});
    EXPECT_TRUE(clicks.empty());
}

// Writes down what it hears of a drag.
class DragLog : public engine::Component, public engine::IDragHandler {
  public:
    std::vector<std::string> heard;
    float moved = 0;
    void OnBeginDrag(const engine::PointerEventData& d) override {
        heard.push_back("begin at " + std::to_string(static_cast<int>(d.pressPosition.x)));
    }
    void OnDrag(const engine::PointerEventData& d) override {
        heard.push_back("drag");
        moved += d.delta.x;
    }
    void OnEndDrag(const engine::PointerEventData&) override { heard.push_back("end"); }
};

TEST_F(PointerInputTest, AFingerDraggedOverAHandlerDragsItAndTheButtonUnderItIsNotTapped) {
    GameObject* list = Box("List", nullptr, {300, 300}, {400, 200});
    list->AddComponent<engine::Image>();
    auto* log = list->AddComponent<DragLog>();
    MakeButton("Entry", {100, 100}, {100, 100}, list);  // at 200, 300 on the screen
    const float threshold = PointerInput::dragThreshold();
    ASSERT_GT(threshold, 2.0f);

    // Less than the threshold is still a tap, and no drag.
    Finger(TouchPhase::Began, {200, 300});
    Finger(TouchPhase::Moved, {200 + threshold * 0.5f, 300});
    Finger(TouchPhase::Ended, {200 + threshold * 0.5f, 300});
    EXPECT_EQ(clicks, std::vector<std::string>{"Entry"});
    EXPECT_TRUE(log->heard.empty());

    // Past it, the list follows the finger and the entry's press is dropped, even back over the entry.
    clicks.clear();
    Finger(TouchPhase::Began, {200, 300});
    Finger(TouchPhase::Moved, {200 - threshold * 2, 300});
    Finger(TouchPhase::Moved, {200 - threshold * 3, 300});
    EXPECT_EQ(PointerInput::pressed(), nullptr);
    Finger(TouchPhase::Moved, {200, 300});
    Finger(TouchPhase::Ended, {200, 300});
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(log->heard, (std::vector<std::string>{"begin at 200", "drag", "drag", "drag", "end"}));
    EXPECT_FLOAT_EQ(log->moved, 0.0f) << "the drag carries each move";

    // A finger on the button of no drag handler only slides off it.
    log->heard.clear();
    MakeButton("Alone", {800, 800}, {100, 100});
    Finger(TouchPhase::Began, {800, 800});
    Finger(TouchPhase::Moved, {800 + threshold * 9, 800});
    Finger(TouchPhase::Ended, {800 + threshold * 9, 800});
    EXPECT_TRUE(log->heard.empty());
    EXPECT_TRUE(clicks.empty());
}

TEST_F(PointerInputTest, ADragThatLosesItsFingerStillEnds) {
    GameObject* list = Box("List", nullptr, {300, 300}, {400, 200});
    list->AddComponent<engine::Image>();
    auto* log = list->AddComponent<DragLog>();
    Finger(TouchPhase::Began, {300, 300});
    Finger(TouchPhase::Moved, {250, 300});
    Input::SetTouches({});
    PointerInput::Step(scene());
    EXPECT_EQ(log->heard, (std::vector<std::string>{"begin at 300", "drag", "end"}));
}

}  // namespace
