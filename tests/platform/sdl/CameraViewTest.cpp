#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/Camera.h"
#include "platform/CanvasGroup.h"
#include "platform/CanvasScaler.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "platform/sdl/SdlTestWorld.h"
#include "platform/sdl/ShotPixels.h"

using engine::Color;
using engine::GameObject;
using engine::PixelCanvas;
using engine::Vec2;

using testing_support::At;
using testing_support::Describe;
using testing_support::Rgb;

namespace {

::testing::AssertionResult Looks(const PixelCanvas& shot, int x, int y, Rgb want, int tolerance = 14) {
    Rgb c = At(shot, x, y);
    if (std::abs(c.r - want.r) <= tolerance && std::abs(c.g - want.g) <= tolerance &&
        std::abs(c.b - want.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << x << ", " << y << ") is (" << c.r << ", " << c.g << ", " << c.b << "), not (" << want.r
           << ", " << want.g << ", " << want.b << ")";
}

const Rgb kBackground{26, 26, 38};
const Rgb kRed{255, 0, 0};
const Rgb kGreen{0, 255, 0};

// A canvas made for 720 x 1280 on the 360 x 640 screen (half scale) with a board holding a red square and,
// outside the board, a green square of the user interface; a camera looks at the screen's centre and films
// the board.
class CameraViewTest : public testing_support::SdlTestWorld {
  protected:
    void SetUp() override {
        SdlTestWorld::SetUp();
        if (!backend) return;
        canvas = scene().CreateUI("Canvas");
        canvas->AddComponent<engine::CanvasScaler>()->referenceResolution({720, 1280});
        GameObject* bg = scene().CreateUI("Background", canvas);
        bg->Stretch();
        bg->AddComponent<engine::Image>()->color(Color{26 / 255.0f, 26 / 255.0f, 38 / 255.0f, 1});
        board = scene().CreateUI("Board", canvas);
        Square(board, "Red", {-150, 150}, Color{1, 0, 0, 1});
        Square(canvas, "Green", {150, -300}, Color{0, 1, 0, 1});
        GameObject* camGo = scene().Create("Camera");
        camGo->position({180, 320, 0});
        cam = camGo->AddComponent<engine::Camera>();
        cam->world = engine::Ref<GameObject>(board);
        Frames(1);
    }
    engine::Image* Square(GameObject* parent, const std::string& name, Vec2 at, Color c) {
        GameObject* go = scene().CreateUI(name, parent);
        go->sizeDelta({200, 200});
        go->anchoredPosition(at);
        auto* image = go->AddComponent<engine::Image>();
        image->color(c);
        return image;
    }

    GameObject* canvas = nullptr;
    GameObject* board = nullptr;
    engine::Camera* cam = nullptr;
};

TEST_F(CameraViewTest, AtRestTheWorldIsDrawnWhereItLies) {
    PixelCanvas shot = Shot("camera-rest");
    EXPECT_TRUE(Looks(shot, 105, 245, kRed));
    EXPECT_TRUE(Looks(shot, 150, 245, kRed));
    EXPECT_TRUE(Looks(shot, 255, 470, kGreen));
}

TEST_F(CameraViewTest, AShakenCameraMovesAndTurnsTheWorldTheOtherWayAndTheInterfaceByItsShare) {
    cam->shakeOffset = {20, 0, 0};
    cam->guiShakeOffset = {0, -12, 0};
    PixelCanvas moved = Shot("camera-moved");
    EXPECT_TRUE(Looks(moved, 105 - 20 - 48, 245, kRed)) << "the square's left edge came 20 pixels left";
    EXPECT_TRUE(Looks(moved, 105 + 50 - 20 + 4, 245, kBackground)) << "and so did its right edge";
    EXPECT_TRUE(Looks(moved, 255, 470 - 12 - 48, kGreen)) << "the interface moved up by its share";
    EXPECT_TRUE(Looks(moved, 255, 470 + 50 - 12 + 4, kBackground));

    cam->shakeOffset = {};
    cam->guiShakeOffset = {};
    cam->shakeRotation = 90.0f;
    PixelCanvas turned = Shot("camera-turned");
    // The square's centre lies 75 pixels left of and 75 above the camera's point; turned a quarter clockwise,
    // it lies 75 right and 75 above.
    EXPECT_TRUE(Looks(turned, 255, 245, kRed));
    EXPECT_TRUE(Looks(turned, 105, 245, kBackground));
    EXPECT_TRUE(Looks(turned, 255, 470, kGreen)) << "a shake without a share for the interface leaves it";
}

TEST_F(CameraViewTest, ANarrowerFieldOfViewZoomsTheWorldAboutTheCamerasPoint) {
    // tan(30) / tan(fov / 2) = 2.
    cam->fieldOfView = 2.0f * std::atan(std::tan(30.0f * 3.14159265f / 180.0f) / 2.0f) * 180.0f / 3.14159265f;
    EXPECT_NEAR(cam->zoom(), 2.0f, 1e-4);
    PixelCanvas shot = Shot("camera-zoom");
    EXPECT_TRUE(Looks(shot, 30, 170, kRed)) << "the centre moved twice as far from the camera's point";
    EXPECT_TRUE(Looks(shot, 30 + 95, 170 + 95, kRed)) << "and the square is twice as big";
    EXPECT_TRUE(Looks(shot, 255, 470, kGreen));
}

TEST_F(CameraViewTest, ACanvasGroupFadesItsWholeSubtree) {
    auto* group = board->AddComponent<engine::CanvasGroup>();
    group->alpha = 0.5f;
    PixelCanvas shot = Shot("canvas-group");
    EXPECT_TRUE(Looks(shot, 105, 245, {(255 + 26) / 2, 26 / 2, 38 / 2}));
    EXPECT_TRUE(Looks(shot, 255, 470, kGreen)) << "outside the group";
    group->alpha = 0.0f;
    EXPECT_TRUE(Looks(Shot("canvas-group-gone"), 105, 245, kBackground));
}

TEST_F(CameraViewTest, AScrolledPictureWrapsRound) {
    engine::Sprite halves;
    halves.name = "test_halves";
    halves.width = 64;
    halves.height = 64;
    // Left half red, right half blue; the top quarter white.
    halves.paint = [](PixelCanvas& c) {
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                c.Set(x, y, y < 16 ? Color{1, 1, 1, 1} : x < 32 ? Color{1, 0, 0, 1} : Color{0, 0, 1, 1});
    };
    engine::Image* image = Square(canvas, "Scrolled", {0, 0}, Color::White());
    image->sprite(engine::Sprites::Register(halves));
    // The square covers screen pixels 130 to 230 across and 270 to 370 down.
    // A quarter across: the left three quarters show the picture from a quarter in to its right edge, the
    // last quarter its first quarter again.
    image->textureOffset = {0.25f, 0.0f};
    PixelCanvas across = Shot("scrolled-across");
    EXPECT_TRUE(Looks(across, 140, 340, kRed));
    EXPECT_TRUE(Looks(across, 180, 340, {0, 0, 255}));
    EXPECT_TRUE(Looks(across, 222, 340, kRed)) << "what left on the left comes back on the right";
    EXPECT_TRUE(Looks(across, 180, 275, {255, 255, 255}));

    image->textureOffset = {2.0f, 0.25f};
    PixelCanvas up = Shot("scrolled-up");
    // Sampling a quarter higher moves the picture down a quarter (whole turns change nothing): the white band
    // now lies below the top quarter, and what left at the bottom shows at the top.
    EXPECT_TRUE(Looks(up, 150, 307, {255, 255, 255}));
    EXPECT_TRUE(Looks(up, 150, 280, kRed));
    EXPECT_TRUE(Looks(up, 150, 360, kRed));
    EXPECT_TRUE(Looks(up, 210, 360, {0, 0, 255}));

    // Scrolled by less than a column of the picture, and by an amount whose edges fall between pixels, the
    // picture still covers its whole square: no column or row of the background shows through at its edges.
    for (engine::Vec2 o : {engine::Vec2{0.0004f, 0.0f}, engine::Vec2{0.3333f, 0.0f},
                           engine::Vec2{0.0f, 0.6667f}, engine::Vec2{0.999f, 0.0003f}}) {
        image->textureOffset = o;
        PixelCanvas shot = Shot("scrolled-edges");
        for (int x = 130; x < 230; ++x)
            EXPECT_FALSE(Looks(shot, x, 340, kBackground)) << "column " << x << " at " << o.x << ", " << o.y;
        for (int y = 270; y < 370; ++y)
            EXPECT_FALSE(Looks(shot, 150, y, kBackground)) << "row " << y << " at " << o.x << ", " << o.y;
    }
}

}  // namespace
