#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/ScrollRect.h"
#include "support/TestWorld.h"

using engine::GameObject;
using engine::PointerEventData;
using engine::Vec2;

namespace {

// A view of 400 x 200 at the origin and its content, 1000 x 200, starting at the view's left edge.
class ScrollRectTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        view = scene().CreateUI("View");
        view->sizeDelta({400, 200});
        scroll = view->AddComponent<engine::ScrollRect>();
        content = scene().CreateUI("Content", view);
        // With the pivot on the left edge, the anchored x is that edge's place. The view is 400
        // wide around the origin, so -200 lines the two left edges up.
        content->pivot({0, 0.5f});
        content->sizeDelta({1000, 200});
        content->anchoredPosition({-200, 0});
        scroll->content = engine::Ref<GameObject>(content);
    }
    float Left() { return content->worldRect().x; }
    float Bottom() { return content->worldRect().y; }
    void DragBy(Vec2 d) {
        scroll->OnBeginDrag({});
        scroll->OnDrag({{}, d, {}});
        scroll->OnEndDrag({});
    }

    GameObject* view = nullptr;
    GameObject* content = nullptr;
    engine::ScrollRect* scroll = nullptr;
};

}  // namespace

TEST_F(ScrollRectTest, ADragMovesTheContentAlongTheAxesThatScrollAndNeverPastAnEdge) {
    scroll->vertical = false;
    scroll->inertia = false;
    struct Step {
        Vec2 drag;
        float left;
    };
    // The content spans -200 .. 800 at rest; it may go as far left as -800 (its right edge at the view's).
    const Step steps[] = {{{-250, 40}, -450}, {{-1000, 0}, -800}, {{300, 0}, -500}, {{900, 0}, -200}};
    // Each step starts where the last one ended, so their order matters: -200 - 250 = -450, then
    // -1450 is held at -800, then -500, then 400 is held at -200.
    for (const Step& s : steps) {
        DragBy(s.drag);
        EXPECT_FLOAT_EQ(Left(), s.left) << "after " << s.drag.x;
        EXPECT_FLOAT_EQ(Bottom(), -100) << "a horizontal view does not move up or down";
    }
}

TEST_F(ScrollRectTest, LetGoTheContentGlidesOnSlowsDownAndStopsAtTheEdge) {
    scroll->vertical = false;
    scroll->OnBeginDrag({});
    Frames(1);
    scroll->OnDrag({{}, {-20, 0}, {}});
    // The frame between the drags lets time pass, so the movement has a speed to hand over on
    // release.
    Frames(1);
    scroll->OnDrag({{}, {-20, 0}, {}});
    const float released = Left();
    scroll->OnEndDrag({});
    ASSERT_LT(scroll->velocity.x, 0.0f);
    Frames(1);
    const float firstGlide = released - Left();
    EXPECT_GT(firstGlide, 0.0f) << "it goes on";
    Frames(30);
    const float later = Left();
    Frames(1);
    EXPECT_LT(later - Left(), firstGlide) << "and slows down";

    // Flung hard towards the end, it stops there.
    scroll->velocity = {-100000, 0};
    Frames(3);
    EXPECT_FLOAT_EQ(Left(), -800);
    EXPECT_EQ(scroll->velocity.x, 0.0f);
}

TEST_F(ScrollRectTest, ContentShorterThanTheViewStaysAtItsStartEdge) {
    content->sizeDelta({300, 200});
    scroll->vertical = false;
    DragBy({-150, 0});
    EXPECT_FLOAT_EQ(Left(), -200);
    // A vertical list starts at the top.
    scroll->vertical = true;
    scroll->horizontal = false;
    // Centred, the content would reach only up to 40; clamping lifts its top to the view's at 100.
    content->sizeDelta({300, 80});
    scroll->ClampContent();
    EXPECT_FLOAT_EQ(content->worldRect().yMax(), 100);
}

// The mouse wheel: a notch moves the content by the view's sensitivity (in its own units, so a view drawn
// larger moves as far on screen as it looks); away from the player brings back what lies before, and a view
// that scrolls only sideways takes the wheel's turns down as moves towards its end.
TEST_F(ScrollRectTest, AWheelNotchMovesTheContentAlongTheWayTheViewScrolls) {
    scroll->vertical = false;
    scroll->scrollSensitivity = 100;
    scroll->OnScroll({0, -1});
    EXPECT_FLOAT_EQ(Left(), -300) << "a notch towards the player: on towards the end";
    scroll->OnScroll({0, -2.5f});
    EXPECT_FLOAT_EQ(Left(), -550);
    scroll->OnScroll({0, 1});
    EXPECT_FLOAT_EQ(Left(), -450) << "away from the player: back";
    scroll->OnScroll({1, 0});
    EXPECT_FLOAT_EQ(Left(), -550) << "tilted to the right: on";
    scroll->OnScroll({0, -10});
    EXPECT_FLOAT_EQ(Left(), -800) << "never past the end";
    EXPECT_FLOAT_EQ(Bottom(), -100);

    view->localScale({2, 2, 1});
    content->anchoredPosition({-200, 0});
    scroll->OnScroll({0, -1});
    EXPECT_FLOAT_EQ(content->worldRect().x, -400 - 200) << "a view drawn twice as large moves twice as far";

    // A vertical list: towards the player shows the rows further down (the content moves up).
    view->localScale({1, 1, 1});
    scroll->vertical = true;
    scroll->horizontal = false;
    content->sizeDelta({400, 1000});
    content->pivot({0.5f, 1});
    content->anchoredPosition({0, 100});
    scroll->ClampContent();
    const float top = content->worldRect().yMax();
    scroll->OnScroll({3, -1});
    EXPECT_FLOAT_EQ(content->worldRect().yMax(), top + 100);
    EXPECT_FLOAT_EQ(content->worldRect().x, -200) << "a vertical list does not move sideways";
    scroll->OnScroll({0, 5});
    EXPECT_FLOAT_EQ(content->worldRect().yMax(), top) << "and not above its start";
}
