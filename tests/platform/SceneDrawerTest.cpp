/*
 * Checks when a scene counts as changed and which of its pieces get drawn, using surfaces that
 * record calls instead of painting. SceneDrawer::Changed walks the scene, remembers what it found
 * and says whether that differs from the time before. Covered and DrawRecorded then work on that
 * record, so Changed has to run first. The fixture builds a small scene with a picture and a text,
 * and both tests rebuild it for each of their cases.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/SceneDrawer.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "support/TestWorld.h"

using engine::GameObject;

namespace {

// Draws nothing; sets each text once as a picture of its own, counting the texts it was asked to set.
class NullSurface : public engine::DrawSurface {
  public:
    bool DrawSprite(const engine::Sprite&, engine::PictureRect, engine::Rect, const engine::Placement&,
                    engine::Color) override {
        return true;
    }
    void Fill(engine::Rect, const engine::Placement&, engine::Color) override {}
    bool Set(const std::string& text, const engine::TextStyle&, engine::SetText& out) override {
        ++textsSet;
        // The size follows from the length alone, so "Level 1" with its 7 characters is 70 x 20
        // and no font is needed.
        out.width = 10 * static_cast<int>(text.size());
        out.height = 20;
        // Inserting a text that is already there returns the existing entry, and a set does not
        // move its entries when it grows. The same text therefore has the same picture address
        // each time, and a still scene looks still.
        out.picture = &*pictures.insert(text).first;
        return true;
    }
    void DrawText(const engine::SetText&, engine::Color, engine::Rect, const engine::Placement&) override {}
    int textsSet = 0;
    std::set<std::string> pictures;
};

class SceneDrawerTest : public testing_support::TestWorld {
  public:
    // Public because the cases reach the members through a SceneDrawerTest reference, which
    // protected access would not allow from the class that TEST_F derives. The loops also call
    // SetUp again, to start each case from an untouched scene.
    void SetUp() override {
        TestWorld::SetUp();
        root = scene().CreateUI("root");
        root->sizeDelta({400, 800});
        picture = scene().CreateUI("picture", root);
        picture->anchors({0, 1}, {0, 1});
        picture->sizeDelta({100, 100});
        image = picture->AddComponent<engine::Image>();
        image->sprite(&sprite);
        label = scene().CreateUI("label", root);
        label->sizeDelta({200, 50});
        text = label->AddComponent<engine::Text>();
        text->text("Level 1");
    }

    GameObject* root = nullptr;
    GameObject* picture = nullptr;
    GameObject* label = nullptr;
    engine::Image* image = nullptr;
    engine::Text* text = nullptr;
    // Images are given the address of a sprite, and one case raises its serial behind that
    // address, so the sprites live in the fixture and not in SetUp.
    engine::Sprite sprite;
    engine::Sprite other;
};

}  // namespace

// A backend draws a still screen once: the drawer tells it whether the scene would look any different.
TEST_F(SceneDrawerTest, AStillSceneIsNotChangedAndEveryVisibleChangeIs) {
    struct Case {
        const char* what;
        std::function<void(SceneDrawerTest&)> change;
    };
    const Case cases[] = {
        {"moved",
         [](SceneDrawerTest& t) {
             t.picture->localPosition({5, 0, 0});
         }},
        {"turned", [](SceneDrawerTest& t) { t.picture->localRotation(10); }},
        {"resized above",
         [](SceneDrawerTest& t) {
             // The picture itself is not touched. It hangs on the upper left corner of the root,
             // so a taller root moves it.
             t.root->sizeDelta({400, 900});
         }},
        {"tinted",
         [](SceneDrawerTest& t) {
             t.image->color({1, 0, 0, 1});
         }},
        {"another picture", [](SceneDrawerTest& t) { t.image->sprite(&t.other); }},
        {"its picture repainted", [](SceneDrawerTest& t) { ++t.sprite.serial; }},
        {"hidden", [](SceneDrawerTest& t) { t.picture->SetActive(false); }},
        {"a new text", [](SceneDrawerTest& t) { t.text->text("Level 2"); }},
        {"a text coloured",
         [](SceneDrawerTest& t) {
             t.text->color({0, 0, 1, 1});
         }},
    };
    for (const Case& c : cases) {
        SetUp();
        engine::SceneDrawer drawer;
        NullSurface surface;
        EXPECT_TRUE(drawer.Changed(scene(), surface)) << "the first look is new";
        // Each call also stores what it saw, so a second look without a change in between has to
        // answer no.
        EXPECT_FALSE(drawer.Changed(scene(), surface)) << c.what << ": nothing happened yet";
        c.change(*this);
        EXPECT_TRUE(drawer.Changed(scene(), surface)) << c.what;
        EXPECT_FALSE(drawer.Changed(scene(), surface)) << c.what << ": and then still again";
        EXPECT_GT(surface.textsSet, 0) << "texts are set to know where they go";
    }
}

namespace {

// Writes down the pictures it is asked to draw, by name ("fill" for a flat colour); pictures named "solid*"
// have no see-through pixel.
class ListSurface : public NullSurface {
  public:
    bool DrawSprite(const engine::Sprite& sprite, engine::PictureRect, engine::Rect, const engine::Placement&,
                    engine::Color) override {
        drawn.push_back(sprite.name);
        return true;
    }
    void Fill(engine::Rect, const engine::Placement&, engine::Color) override { drawn.push_back("fill"); }
    bool Opaque(const engine::Sprite& sprite, engine::PictureRect) override {
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix: "solid back" is opaque, "clear back" is not.
        return sprite.name.rfind("solid", 0) == 0;
    }
    std::vector<std::string> drawn;
};

}  // namespace

// What lies under a piece that covers the whole screen with opaque pixels is not drawn; a piece that leaves
// any of it showing (faded, turned, see-through, smaller than the screen) hides nothing.
TEST_F(SceneDrawerTest, DrawingStartsFromTheLastPieceThatHidesTheWholeScreen) {
    struct Case {
        const char* what;
        std::function<void(GameObject& cover, engine::Image& image)> shape;
        bool hides;
    };
    engine::Sprite solid;
    solid.name = "solid back";
    engine::Sprite clear;
    clear.name = "clear back";
    const Case cases[] = {
        {"an opaque picture over it all", [](GameObject&, engine::Image&) {}, true},
        {"a flat colour over it all", [](GameObject&, engine::Image& i) { i.sprite(nullptr); }, true},
        {"larger than the screen",
         [](GameObject& g, engine::Image&) {
             // On a stretched piece this is added to the size of the parent, giving 420 x 820 over
             // a screen of 400 x 800.
             g.sizeDelta({20, 20});
         },
         true},
        {"faded",
         [](GameObject&, engine::Image& i) {
             i.color({1, 1, 1, 0.9f});
         },
         false},
        {"turned", [](GameObject& g, engine::Image&) { g.localRotation(3); }, false},
        {"a picture with see-through pixels", [&](GameObject&, engine::Image& i) { i.sprite(&clear); },
         false},
        {"a pixel short of the top",
         [](GameObject& g, engine::Image&) {
             // Lowers the top edge by one, so the cover is 400 x 799 and a single row of what lies
             // under it still shows.
             g.offsetMax({0, -1});
         },
         false},
    };
    for (const Case& c : cases) {
        SetUp();
        sprite.name = "under";
        // The screen is the root's rectangle, 400 x 800 from the origin.
        root->localPosition({200, 400, 0});
        // Created after the fixture's picture and before "above", since later siblings are drawn
        // over earlier ones.
        GameObject* cover = scene().CreateUI("cover", root);
        cover->Stretch();
        auto* image = cover->AddComponent<engine::Image>();
        image->sprite(&solid);
        GameObject* above = scene().CreateUI("above", root);
        engine::Sprite top;
        top.name = "above";
        above->AddComponent<engine::Image>()->sprite(&top);
        c.shape(*cover, *image);

        engine::SceneDrawer drawer;
        ListSurface surface;
        // Called for the record it makes, which the next two calls use; its answer does not matter
        // here.
        drawer.Changed(scene(), surface);
        size_t from = 99;
        // Covered has to set from in both outcomes, because DrawRecorded starts there and "under"
        // must be drawn when nothing hides it.
        EXPECT_EQ(drawer.Covered(surface, 400, 800, from), c.hides) << c.what;
        drawer.DrawRecorded(surface, from);
        ASSERT_FALSE(surface.drawn.empty()) << c.what;
        EXPECT_EQ(surface.drawn.back(), "above") << c.what << ": what lies over the cover is drawn";
        const bool underDrawn =
            std::find(surface.drawn.begin(), surface.drawn.end(), "under") != surface.drawn.end();
        EXPECT_EQ(underDrawn, !c.hides) << c.what;
        if (c.hides) {
            // The two are "solid back" or "fill" for the cover, then "above". The label never
            // counts, since this surface writes down sprites and fills but no texts.
            EXPECT_EQ(surface.drawn.size(), 2u) << c.what << ": the cover and what lies over it";
        }
    }
}
