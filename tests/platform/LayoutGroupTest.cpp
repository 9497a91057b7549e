#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/LayoutGroup.h"
#include "support/TestWorld.h"

using engine::GameObject;
using engine::Vec2;

namespace {

// A user-interface object of 600 x 400 at the origin, and children laid out in it.
class LayoutGroupTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        box = scene().CreateUI("Box");
        box->sizeDelta({600, 400});
    }
    GameObject* Child(const std::string& name, Vec2 size) {
        GameObject* c = scene().CreateUI(name, box);
        c->sizeDelta(size);
        c->anchoredPosition({999, 999});
        return c;
    }
    static Vec2 Centre(const GameObject* c) { return c->worldRect().center(); }

    GameObject* box = nullptr;
};

}  // namespace

TEST_F(LayoutGroupTest, ARowCentresItsChildrenSideBySideAndSkipsThoseSwitchedOff) {
    auto* row = box->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 10;
    GameObject* a = Child("A", {100, 50});
    GameObject* off = Child("Off", {500, 50});
    GameObject* b = Child("B", {200, 80});
    off->SetActive(false);
    row->Layout();
    // 100 + 10 + 200 = 310 wide, centred on the box's centre.
    EXPECT_EQ(Centre(a), (Vec2{-155 + 50, 0}));
    EXPECT_EQ(Centre(b), (Vec2{-155 + 110 + 100, 0}));

    // A child switched on later takes its place at the end of the frame.
    off->SetActive(true);
    off->sizeDelta({40, 40});
    Frames(1);
    // 100 + 10 + 40 + 10 + 200 = 360 wide now.
    EXPECT_EQ(Centre(a), (Vec2{-180 + 50, 0}));
    EXPECT_EQ(Centre(off), (Vec2{-180 + 110 + 20, 0}));
    EXPECT_EQ(Centre(b), (Vec2{-180 + 160 + 100, 0}));
}

TEST_F(LayoutGroupTest, AColumnThatFitsItsContentGrowsWithItsChildrenFromTheTop) {
    auto* column = box->AddComponent<engine::VerticalLayoutGroup>();
    column->spacing = 5;
    column->fitContent = true;
    column->padding.top = 20;
    column->padding.bottom = 10;
    std::vector<GameObject*> rows;
    for (int i = 0; i < 4; ++i)
        rows.push_back(Child("Row" + std::to_string(i), {300, 100}));
    column->Layout();
    EXPECT_FLOAT_EQ(box->sizeDelta().y, 20 + 4 * 100 + 3 * 5 + 10);
    EXPECT_FLOAT_EQ(box->sizeDelta().x, 600) << "only the length follows the content";
    const float top = box->worldRect().yMax();
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(rows[static_cast<size_t>(i)]->worldRect().yMax(),
                        top - 20 - 105 * static_cast<float>(i));
}

TEST_F(LayoutGroupTest, AGridFillsRowsFromTheTopLeftAndSizesEveryCell) {
    struct Case {
        int columns;
        int children;
        Vec2 firstCentre;
        Vec2 lastCentre;
    };
    // Cells of 100 x 50, 10 apart.
    const Case cases[] = {
        {5, 10, {-220, 30}, {220, -30}},  // two full rows of five
        {3, 4, {-110, 30}, {-110, -30}},  // a second row holding one
        {0, 7, {-220, 30}, {-110, -30}},  // as many as the 600 wide box holds: five
        {4, 2, {-55, 0}, {55, 0}},        // fewer than a row: the block is two cells wide
    };
    for (const Case& c : cases) {
        scene().Clear();
        SetUp();
        auto* grid = box->AddComponent<engine::GridLayoutGroup>();
        grid->cellSize = {100, 50};
        grid->spacing = {10, 10};
        grid->columns = c.columns;
        std::vector<GameObject*> cells;
        for (int i = 0; i < c.children; ++i)
            cells.push_back(Child("C" + std::to_string(i), {7, 7}));
        grid->Layout();
        SCOPED_TRACE(std::to_string(c.columns) + " columns, " + std::to_string(c.children) + " cells");
        EXPECT_EQ(Centre(cells.front()), c.firstCentre);
        EXPECT_EQ(Centre(cells.back()), c.lastCentre);
        EXPECT_EQ(cells.back()->sizeDelta(), (Vec2{100, 50}));
    }
}
