#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectMask.h"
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
    void DrawText(const engine::SetText&, engine::PictureRect, engine::Color, engine::Rect,
                  const engine::Placement&) override {}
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

namespace {

// Writes down every piece it is asked to draw: the picture's name ("fill", or "text:" and the text), the
// part of the picture and where it goes.
class PieceSurface : public NullSurface {
  public:
    struct Drawn {
        std::string what;
        engine::PictureRect src;
        engine::Rect dst;
    };
    bool DrawSprite(const engine::Sprite& sprite, engine::PictureRect src, engine::Rect dst,
                    const engine::Placement&, engine::Color) override {
        drawn.push_back({sprite.name, src, dst});
        return true;
    }
    void Fill(engine::Rect dst, const engine::Placement&, engine::Color) override {
        drawn.push_back({"fill", {}, dst});
    }
    void DrawText(const engine::SetText& text, engine::PictureRect src, engine::Color, engine::Rect dst,
                  const engine::Placement&) override {
        drawn.push_back({"text:" + *static_cast<const std::string*>(text.picture), src, dst});
    }
    const Drawn* Find(const std::string& what) const {
        for (const Drawn& d : drawn)
            if (d.what == what) return &d;
        return nullptr;
    }
    std::vector<Drawn> drawn;
};

}  // namespace

// A rectangle mask (the view of a scrolling list) cuts what lies under it to its rectangle, picture and all,
// for every backend alike; what lies beside the mask is not touched.
TEST_F(SceneDrawerTest, ARectangleMaskCutsEveryPieceUnderItToItsRectangle) {
    struct Case {
        const char* what;
        std::function<void(GameObject& piece)> shape;
        bool drawn;
        engine::Rect dst;         // where it lands, cut
        engine::PictureRect src;  // the part of its 100 x 100 picture (or its text's 10 x 20 per letter)
    };
    // The mask: x 100 .. 300, y 200 .. 400; a piece of 100 x 100 under it, its centre placed by each case.
    const Case cases[] = {
        {"wholly inside",
         [](GameObject& g) {
             g.anchoredPosition({200, 300});
         },
         true,
         {150, 250, 100, 100},
         {0, 0, 100, 100}},
        {"across the top edge",
         [](GameObject& g) {
             g.anchoredPosition({200, 380});
         },
         true,
         {150, 330, 100, 70},
         {0, 30, 100, 70}},
        {"across the left and bottom edges",
         [](GameObject& g) {
             g.anchoredPosition({110, 210});
         },
         true,
         {100, 200, 60, 60},
         {40, 0, 60, 60}},
        {"wholly outside",
         [](GameObject& g) {
             g.anchoredPosition({200, 520});
         },
         false,
         {},
         {}},
        {"mirrored across the right edge",
         [](GameObject& g) {
             g.anchoredPosition({290, 300});
             g.localScale({-1, 1, 1});
         },
         // Shown at x 240 .. 300, which the surface, mirroring, gets as x 280 .. 340 of the unmirrored piece.
         true,
         {280, 250, 60, 100},
         {40, 0, 60, 100}},
        {"stretched across the top",
         [](GameObject& g) {
             g.anchoredPosition({200, 400});
             g.localScale({1, 2, 1});
         },
         true,
         {150, 300, 100, 100},
         {0, 50, 100, 50}},
        {"turned and across the edge: drawn whole",
         [](GameObject& g) {
             g.anchoredPosition({200, 400});
             g.localRotation(10);
         },
         true,
         {150, 350, 100, 100},
         {0, 0, 100, 100}},
        {"turned and outside",
         [](GameObject& g) {
             g.anchoredPosition({200, 600});
             g.localRotation(10);
         },
         false,
         {},
         {}},
    };
    for (const Case& c : cases) {
        SetUp();
        SCOPED_TRACE(c.what);
        sprite.name = "beside";
        sprite.width = sprite.height = 100;
        root->localPosition({200, 400, 0});
        GameObject* view = scene().CreateUI("view", root);
        view->anchors({0, 0}, {0, 0});
        view->pivot({0, 0});
        view->sizeDelta({200, 200});
        view->anchoredPosition({100, 200});
        view->AddComponent<engine::RectMask>();
        GameObject* inner = scene().CreateUI("inner", view);
        inner->anchors({0, 0}, {0, 0});
        inner->pivot({0, 0});
        inner->anchoredPosition({-100, -200});  // its lower left corner at the world's origin
        GameObject* piece = scene().CreateUI("piece", inner);
        piece->anchors({0, 0}, {0, 0});
        piece->sizeDelta({100, 100});
        engine::Sprite cut;
        cut.name = "cut";
        cut.width = cut.height = 100;
        piece->AddComponent<engine::Image>()->sprite(&cut);
        c.shape(*piece);

        engine::SceneDrawer drawer;
        PieceSurface surface;
        drawer.Changed(scene(), surface);
        drawer.DrawRecorded(surface);
        ASSERT_NE(surface.Find("beside"), nullptr) << "the picture beside the mask is drawn as it is";
        EXPECT_EQ(surface.Find("beside")->dst, (engine::Rect{-50, 750, 100, 100}));
        const PieceSurface::Drawn* d = surface.Find("cut");
        ASSERT_EQ(d != nullptr, c.drawn);
        if (!d) continue;
        EXPECT_EQ(d->dst, c.dst);
        EXPECT_EQ(d->src, c.src);
    }
}

TEST_F(SceneDrawerTest, NestedMasksCutToTheirOverlapOnWholePixelsAndTextsAreCutLikePictures) {
    root->localPosition({200, 400, 0});
    label->SetActive(false);
    GameObject* outer = scene().CreateUI("outer", root);
    // x 99.7 .. 300.3, y 299.7 .. 500.3: a mask cuts on whole pixels, x 100 .. 300 (a piece cut to a
    // fractional edge would be drawn a pixel short of its neighbour).
    outer->sizeDelta({200.6f, 200.6f});
    outer->AddComponent<engine::RectMask>();
    GameObject* inner = scene().CreateUI("inner", outer);
    inner->sizeDelta({200, 100});
    inner->anchoredPosition({100, 0});  // x 200 .. 400, y 350 .. 450
    inner->AddComponent<engine::RectMask>();
    GameObject* words = scene().CreateUI("words", inner);
    words->sizeDelta({400, 20});
    words->anchoredPosition({-50, 0});
    auto* t = words->AddComponent<engine::Text>();
    t->text("01234567890123456789");  // set 200 x 20, centred at x 250, y 400: x 150 .. 350
    GameObject* after = scene().CreateUI("after", root);
    after->sizeDelta({400, 20});
    after->AddComponent<engine::Text>()->text("beside");

    engine::SceneDrawer drawer;
    PieceSurface surface;
    drawer.Changed(scene(), surface);
    drawer.DrawRecorded(surface);
    const PieceSurface::Drawn* cut = surface.Find("text:01234567890123456789");
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->dst, (engine::Rect{200, 390, 100, 20})) << "the overlap of both masks: x 200 .. 300";
    EXPECT_EQ(cut->src, (engine::PictureRect{50, 0, 100, 20})) << "the text's middle half";
    const PieceSurface::Drawn* whole = surface.Find("text:beside");
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->src, (engine::PictureRect{0, 0, 60, 20})) << "a mask ends with its object";
}
