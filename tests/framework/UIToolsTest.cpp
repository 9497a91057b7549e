/*
 * Builds small UI scenes in code, calls one helper or lets one component run for a few frames, and
 * compares the resulting geometry, colour or texture offset with values worked out by hand. The
 * static helpers act at once, so their results are read straight after the call. The components do
 * their work during frames, so those tests set the fields first, run `Frames` and then read the
 * neighbouring component on the same object. Loops over cases clear the scene first, so that no
 * object of an earlier case is left in it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "framework/QxRect.h"
#include "framework/QxUITools.h"
#include "framework/UIAdjustCollider2D.h"
#include "framework/UIGridFit.h"
#include "framework/UIImageAutoUV.h"
#include "platform/BoxCollider2D.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/LayoutGroup.h"
#include "platform/ScrollRect.h"
#include "platform/Time.h"
#include "support/TestWorld.h"

using engine::GameObject;
using engine::Rect;
using engine::Vec2;
using QxTool::QxRect;
using QxTool::QxUITools;

namespace {
class UIToolsTest : public testing_support::TestWorld {};

// Compares without tolerance. That works because the tests use whole numbers and split them by
// 0.25 or 4, which floats hold exactly.
bool Same(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
}  // namespace

TEST_F(UIToolsTest, SetToCenterBringsTheTargetToTheViewAlongTheScrollingAxesOnly) {
    struct Case {
        bool horizontal;
        bool vertical;
        // How far the content travels, which is the target's offset from the centre with the sign
        // turned round: a target 300 to the right needs the content to go 300 to the left.
        Vec2 expectedMove;
    };
    // The target stands 300 right of and 50 above the view's centre.
    const Case cases[] = {{true, false, {-300, 0}}, {false, true, {0, -50}}, {true, true, {-300, -50}}};
    for (const Case& c : cases) {
        scene().Clear();
        GameObject* view = scene().CreateUI("View");
        view->sizeDelta({400, 200});
        auto* scroll = view->AddComponent<engine::ScrollRect>();
        scroll->horizontal = c.horizontal;
        scroll->vertical = c.vertical;
        GameObject* content = scene().CreateUI("Content", view);
        content->sizeDelta({2000, 2000});
        scroll->content = engine::Ref<GameObject>(content);
        GameObject* target = scene().CreateUI("Target", content);
        target->anchoredPosition({300, 50});
        // Taken after the target is placed and before the call, so the difference is the move made
        // by the call alone, wherever the view stands.
        const engine::Vec3 before = content->position();
        // Starts from a moving list, otherwise the zero velocity expected below would prove
        // nothing.
        scroll->velocity = {500, 500};
        QxUITools::SetToCenter(scroll, target);
        const engine::Vec3 after = content->position();
        EXPECT_EQ((Vec2{after.x - before.x, after.y - before.y}), c.expectedMove);
        EXPECT_EQ(scroll->velocity, (Vec2{0, 0})) << "the glide stops";
    }
    QxUITools::SetToCenter(nullptr, nullptr);  // nothing to do
}

TEST_F(UIToolsTest, SetToCenterMeasuresAListLaidOutThisFrame) {
    GameObject* view = scene().CreateUI("View");
    view->sizeDelta({400, 200});
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->vertical = false;
    GameObject* row = scene().CreateUI("Row", view);
    // With the pivot on the left edge the row grows to the right as it fits its content, which
    // puts the last entry far from the view's centre.
    row->pivot({0, 0.5f});
    auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
    layout->fitContent = true;
    scroll->content = engine::Ref<GameObject>(row);
    GameObject* last = nullptr;
    for (int i = 0; i < 10; ++i) {
        last = scene().CreateUI("Entry", row);
        last->sizeDelta({100, 100});
    }
    // No frame runs between adding the entries and this call. The target's place is right only if
    // the layout is brought up to date before it is measured.
    QxUITools::SetToCenter(scroll, last);
    EXPECT_FLOAT_EQ(last->position().x, view->position().x);
}

TEST_F(UIToolsTest, AButtonThatCannotBePressedLooksGrey) {
    GameObject* go = scene().CreateUI("Button");
    auto* image = go->AddComponent<engine::Image>();
    auto* button = go->AddComponent<engine::Button>();
    // The grey goes straight onto the image of the button's own object, and the button's
    // transition is switched off along with it. The second call has to undo both.
    QxUITools::SetButtonColor(button, false);
    EXPECT_EQ(button->transition, engine::Button::Transition::None);
    EXPECT_EQ(image->color(), engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    QxUITools::SetButtonColor(button, true);
    EXPECT_EQ(button->transition, engine::Button::Transition::ColorTint);
    EXPECT_EQ(image->color(), engine::Color::White());
    // A null button is accepted and nothing happens.
    QxUITools::SetButtonColor(nullptr, true);
}

TEST_F(UIToolsTest, AGridFitsItsCellsToTheRectangleOnTheChosenAxes) {
    struct Case {
        bool width;
        bool height;
        Vec2 cell;
    };
    // A chosen axis takes the rectangle's full length for one cell, and the other keeps what the
    // grid had. With width alone, {50, 40} in a 300 by 120 rectangle becomes {300, 40}.
    const Case cases[] = {{true, false, {300, 40}},
                          {false, true, {50, 120}},
                          {true, true, {300, 120}},
                          {false, false, {50, 40}}};
    for (const Case& c : cases) {
        scene().Clear();
        GameObject* go = scene().CreateUI("Grid");
        go->sizeDelta({300, 120});
        auto* grid = go->AddComponent<engine::GridLayoutGroup>();
        grid->cellSize = {50, 40};
        auto* fit = go->AddComponent<QxTool::UIGridFit>();
        fit->fitWidth = c.width;
        fit->fitHeight = c.height;
        // The fields are set before this first frame because the fit reads them when it runs.
        Frames(1);
        EXPECT_EQ(grid->cellSize, c.cell);
        EXPECT_EQ(fit->size, c.cell);
    }
    // Every frame, when asked to: the rectangle follows the screen.
    scene().Clear();
    GameObject* go = scene().CreateUI("Grid");
    auto* grid = go->AddComponent<engine::GridLayoutGroup>();
    auto* fit = go->AddComponent<QxTool::UIGridFit>();
    fit->fitWidth = true;
    fit->everyFrameUpdate = true;
    Frames(1);
    // Resized after the fit has already run once, so 640 can only come from a further update in
    // the second frame.
    go->sizeDelta({640, 100});
    Frames(1);
    EXPECT_FLOAT_EQ(grid->cellSize.x, 640);
}

TEST_F(UIToolsTest, ABoxShapeIsCentredOnItsRectangleAndALittleSmaller) {
    struct Case {
        Vec2 pivot;
        Vec2 offset;
    };
    // The offset is (0.5 - pivot) times the full rectangle, not the reduced box. For pivot {1,
    // 0.25} and 200 by 60 that is -0.5 * 200 = -100 and 0.25 * 60 = 15. The box itself loses 5 on
    // each axis.
    const Case cases[] = {{{0.5f, 0.5f}, {0, 0}}, {{0, 0}, {100, 30}}, {{1, 0.25f}, {-100, 15}}};
    for (const Case& c : cases) {
        scene().Clear();
        GameObject* go = scene().CreateUI("Rect");
        go->sizeDelta({200, 60});
        go->pivot(c.pivot);
        auto* box = go->AddComponent<engine::BoxCollider2D>();
        go->AddComponent<UIAdjustCollider2D>();
        Frames(1);
        EXPECT_EQ(box->size, (Vec2{195, 55}));
        EXPECT_EQ(box->offset, c.offset) << "pivot " << c.pivot.x << ", " << c.pivot.y;
    }
}

TEST_F(UIToolsTest, RectangleArithmeticForRowsOfControls) {
    const Rect row{10, 20, 200, 30};
    // The corner stays and both lengths are replaced, so the height may grow past the row's 30.
    EXPECT_TRUE(Same(QxRect::H_Size(row, 50, 60), Rect{10, 20, 50, 60}));
    // The second 16-pixel button from the right end, 4 more to the left.
    EXPECT_TRUE(Same(QxRect::H_CR(row, 2, 4), Rect{10 + 200 - 60 - 4 - 4, 20, 16, 16}));
    Rect left, right;
    // The fraction is the left part's share: 0.25 of 200 is 50. The right part starts where the
    // left ends, at 10 + 50 = 60, and takes the remaining 150.
    QxRect::H_Division(row, 0.25f, left, right);
    EXPECT_TRUE(Same(left, Rect{10, 20, 50, 30}));
    EXPECT_TRUE(Same(right, Rect{60, 20, 150, 30}));
    std::vector<Rect> parts;
    // Four equal parts of 50, so the last starts at 10 + 3 * 50 = 160.
    QxRect::H_Division(row, 4, parts);
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_TRUE(Same(parts[3], Rect{160, 20, 50, 30}));
    // The vector still holds four parts here. A count of zero must empty it and not divide by
    // zero.
    QxRect::H_Division(row, 0, parts);
    EXPECT_TRUE(parts.empty());
}

TEST_F(UIToolsTest, AScrollingPictureMovesByItsSpeedInGameTimeAndStaysWithinOneTurn) {
    GameObject* go = scene().CreateUI("Sky");
    auto* image = go->AddComponent<engine::Image>();
    auto* uv = go->AddComponent<QxTool::UIImageAutoUV>();
    uv->speedX = 0.3f;
    uv->speedY = -0.6f;
    Frames(60);  // one second
    EXPECT_NEAR(image->textureOffset.x, 0.3f, 0.01f) << "the own object's image when none is given";
    EXPECT_NEAR(image->textureOffset.y, -0.6f, 0.01f);
    Frames(240);
    // Five seconds: 1.5 turns across and 3 down; what is shown repeats every whole turn.
    auto turnsFrom = [](float offset, float expected) {
        // The remainder lies between -0.5 and 0.5, so this is the distance to the nearest whole
        // turn. An offset of -0.5 counts as equal to 0.5, and 0.99 is only 0.01 away from 0,
        // whichever way the wrapping went.
        return std::fabs(std::remainder(offset - expected, 1.0f));
    };
    EXPECT_LT(turnsFrom(image->textureOffset.x, 0.5f), 0.02f);
    EXPECT_LT(turnsFrom(image->textureOffset.y, 0.0f), 0.02f);
    EXPECT_LT(std::fabs(image->textureOffset.x), 1.0f) << "kept within one turn";
    EXPECT_LT(std::fabs(image->textureOffset.y), 1.0f);
    // With the scale at zero the frames still run but game time stands still. The scale is set
    // through a static call, so it is put back to 1 at the end.
    engine::Time::timeScale(0.0f);
    const engine::Vec2 frozen = image->textureOffset;
    Frames(30);
    EXPECT_EQ(image->textureOffset, frozen) << "it follows game time";
    engine::Time::timeScale(1.0f);
}
