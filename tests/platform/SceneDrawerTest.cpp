#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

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
        out.width = 10 * static_cast<int>(text.size());
        out.height = 20;
        out.picture = &*pictures.insert(text).first;
        return true;
    }
    void DrawText(const engine::SetText&, engine::Color, engine::Rect, const engine::Placement&) override {}
    int textsSet = 0;
    std::set<std::string> pictures;
};

class SceneDrawerTest : public testing_support::TestWorld {
  public:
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
        EXPECT_FALSE(drawer.Changed(scene(), surface)) << c.what << ": nothing happened yet";
        c.change(*this);
        EXPECT_TRUE(drawer.Changed(scene(), surface)) << c.what;
        EXPECT_FALSE(drawer.Changed(scene(), surface)) << c.what << ": and then still again";
        EXPECT_GT(surface.textsSet, 0) << "texts are set to know where they go";
    }
}
