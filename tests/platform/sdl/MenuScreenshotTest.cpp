#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "platform/Sprite.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/ShotPixels.h"
#include "support/TestWorld.h"

using engine::PixelCanvas;
using testing_support::GameRun;
using testing_support::TempDir;

// Each menu screen as the game draws it offscreen (720 x 1280, the canvas' own size), in English and in
// Chinese: the states a player reads at a glance (open and locked tiles, the part in view, the character in
// use) are where the layout puts them, and the words change with the language. Set SNAKE_SHOT_DIR to keep the
// pictures for a look.
using testing_support::At;
using testing_support::Describe;
using testing_support::Rgb;

namespace {

struct Box {
    int x0, y0, x1, y1;  // PNG pixels, rows from the top
};

// The share of a box's pixels within `tolerance` (per channel) of a colour.
float Share(const PixelCanvas& shot, Box b, Rgb c, int tolerance = 40) {
    int n = 0, all = 0;
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x) {
            const Rgb p = At(shot, x, y);
            ++all;
            n += std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance &&
                 std::abs(p.b - c.b) <= tolerance;
        }
    return all ? static_cast<float>(n) / static_cast<float>(all) : 0.0f;
}

// The share of a box's pixels that differ clearly between two pictures.
float Changed(const PixelCanvas& a, const PixelCanvas& b, Box box) {
    int n = 0, all = 0;
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x) {
            const Rgb p = At(a, x, y), q = At(b, x, y);
            ++all;
            n += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60;
        }
    return all ? static_cast<float>(n) / static_cast<float>(all) : 0.0f;
}

class MenuScreenshotTest : public testing_support::TestWorld {
  protected:
    // The screen after `script`, in `lang`; the test is skipped where the offscreen screen cannot start.
    PixelCanvas Shot(const std::string& name, const std::string& lang, const std::string& script, int frames,
                     const std::vector<std::string>& extra = {}) {
        const char* keep = std::getenv("SNAKE_SHOT_DIR");
        const std::filesystem::path file =
            (keep && *keep ? std::filesystem::path(keep) : shots.path()) / (name + "-" + lang + ".png");
        std::vector<std::string> args = {"--headless", "--frames",     std::to_string(frames), "--lang",
                                         lang,         "--data-dir",   data.path().string(),   "--input",
                                         script,       "--screenshot", file.string()};
        args.insert(args.end(), extra.begin(), extra.end());
        GameRun r = testing_support::RunSnakegame(args);
        PixelCanvas shot;
        if (r.exitCode == 1 && r.err.find("cannot open") != std::string::npos) {
            skipped = true;
            return shot;
        }
        EXPECT_EQ(r.exitCode, 0) << r.err;
        std::string error;
        EXPECT_TRUE(engine::LoadPng(file.string(), shot, error)) << error;
        EXPECT_EQ(shot.width, 720);
        EXPECT_EQ(shot.height, 1280);
        return shot;
    }
    // A profile of a player some way in: part 1 mostly won, part 2 begun, two characters, some coins.
    void SeasonedProfile() {
        const std::string profile =
            R"({"CurLevelName":"11", "LevelStars":"1:3,2:2,3:0,4:1,5:3,6:2,7:3,8:3,9:3,10:2,11:1", "Coin":"450", )"
            R"("CurCharName":"fog", "UnlockChar":"snake,fog", "LastBigLevel":"2", "ItemLevels":"100001:3,100002:5", )"
            R"("FeverInfo":"1:True,5:True", "ShowUICtrl":""})";
        std::string escaped;
        for (char c : profile)
            escaped += c == '"' ? std::string("\\\"") : std::string(1, c);
        data.Write("prefs.json",
                   "{\"strings\": {\"PlayerData\": \"" + escaped + "\"}, \"ints\": {}, \"floats\": {}}");
    }

    TempDir data;
    TempDir shots;
    bool skipped = false;
};

const Rgb kTitleBlue{84, 153, 245};
const Rgb kLockInk{140, 148, 173};

}  // namespace

TEST_F(MenuScreenshotTest, TheStartScreenShowsOpenAndLockedTilesAndItsWordsInEitherLanguage) {
    SeasonedProfile();
    const PixelCanvas en = Shot("start", "en", "", 30);
    if (skipped) GTEST_SKIP() << "no offscreen screen here";
    const PixelCanvas cn = Shot("start", "cn", "", 30);

    for (const PixelCanvas* shot : {&en, &cn}) {
        // Part 2 is in view: its title on the blue bar, both arrows, its first two tiles open.
        EXPECT_GT(Share(*shot, {205, 215, 235, 285}, kTitleBlue), 0.6f);
        EXPECT_GT(Share(*shot, {70, 215, 130, 285}, {80, 190, 90}, 60), 0.3f) << "the left arrow";
        // An open tile shows the part's colour and no lock; a locked one a pale veil with the lock.
        const Box open{58, 590, 78, 690}, locked{318, 590, 400, 690};
        const Rgb orange{232, 170, 120};
        EXPECT_GT(Share(*shot, open, orange, 45), 0.5f) << "open tile in part 2's colour";
        EXPECT_LT(Share(*shot, {80, 620, 120, 680}, kLockInk, 25), 0.02f) << "no lock on an open tile";
        EXPECT_GT(Share(*shot, locked, kLockInk, 25), 0.08f) << "the lock";
        EXPECT_LT(Share(*shot, locked, orange, 30), 0.1f) << "the lock's veil pales the tile";
        // The notification dots: a character and an upgrade are affordable with 450 coins.
        EXPECT_GT(Share(*shot, {316, 1076, 346, 1104}, {230, 60, 60}, 50), 0.3f);
    }
    EXPECT_GT(Changed(en, cn, {160, 1125, 340, 1185}), 0.05f) << "the caption of the characters button";
    EXPECT_GT(Changed(en, cn, {636, 26, 704, 94}), 0.05f) << "the language button shows the language";
    EXPECT_LT(Changed(en, cn, {20, 560, 700, 930}), 0.01f) << "the tiles have no words";
}

TEST_F(MenuScreenshotTest, ThePagedStartScreenShowsThePageInViewAndItsDots) {
    SeasonedProfile();
    const PixelCanvas en = Shot("paged", "en", "", 30, {"--level-screen", "paged"});
    if (skipped) GTEST_SKIP() << "no offscreen screen here";
    const PixelCanvas cn = Shot("paged", "cn", "2:SWIPE_L", 60, {"--level-screen", "paged"});
    // Page 1 (green tiles) in view, the first dot lit; after a swipe page 2 (orange).
    EXPECT_GT(Share(en, {58, 590, 78, 690}, {110, 200, 110}, 60), 0.5f);
    EXPECT_GT(Share(en, {268, 1019, 290, 1041}, {255, 255, 255}, 20), 0.4f);
    EXPECT_GT(Share(cn, {58, 590, 78, 690}, {232, 170, 120}, 45), 0.5f);
    EXPECT_GT(Share(cn, {308, 1019, 330, 1041}, {255, 255, 255}, 20), 0.4f);
}

TEST_F(MenuScreenshotTest, TheCharacterScreenShowsTheOneInUseAndTheLockedOnesAsEggs) {
    SeasonedProfile();
    const PixelCanvas en = Shot("characters", "en", "2:TAP:BtnCharacters", 30);
    if (skipped) GTEST_SKIP() << "no offscreen screen here";
    const PixelCanvas cn = Shot("characters", "cn", "2:TAP:BtnCharacters", 30);
    const PixelCanvas egg = Shot("characters-egg", "en", "2:TAP:BtnCharacters 5:TAP:Char_pig", 30);
    for (const PixelCanvas* shot : {&en, &cn}) {
        // The frog in use: its teal head in the detail, the green "in use" face of the button.
        EXPECT_GT(Share(*shot, {280, 330, 440, 520}, {63, 191, 159}, 50), 0.25f);
        EXPECT_GT(Share(*shot, {200, 735, 260, 820}, {80, 190, 90}, 50), 0.5f);
    }
    EXPECT_GT(Changed(en, cn, {150, 570, 570, 650}), 0.03f) << "the name in the other language";
    EXPECT_GT(Changed(en, cn, {200, 20, 480, 105}), 0.03f) << "and the title";
    // A locked character focused: its egg, its price on the gold face, no name.
    EXPECT_LT(Share(egg, {280, 330, 440, 520}, {63, 191, 159}, 50), 0.02f);
    EXPECT_GT(Share(egg, {200, 735, 260, 820}, {240, 180, 40}, 50), 0.5f);
    EXPECT_GT(Changed(en, egg, {150, 570, 570, 650}), 0.03f) << "the name hidden";
}

TEST_F(MenuScreenshotTest, TheUpgradePanelListsTheItemsWithTheirLevelsAndPrices) {
    SeasonedProfile();
    const PixelCanvas en = Shot("upgrades", "en", "2:TAP:BtnUpgrades", 30);
    if (skipped) GTEST_SKIP() << "no offscreen screen here";
    const PixelCanvas cn = Shot("upgrades", "cn", "2:TAP:BtnUpgrades", 30);
    for (const PixelCanvas* shot : {&en, &cn}) {
        // The crosshair row: its red icon, three of five pips lit, a green price button; the hammer at the
        // top shows the gold full mark.
        EXPECT_GT(Share(*shot, {60, 180, 120, 240}, {240, 70, 70}, 60), 0.2f);
        EXPECT_GT(Share(*shot, {165, 200, 245, 220}, {255, 204, 51}, 50), 0.15f);
        EXPECT_GT(Share(*shot, {530, 175, 560, 250}, {80, 190, 90}, 50), 0.4f);
        EXPECT_GT(Share(*shot, {530, 345, 560, 420}, {240, 180, 40}, 50), 0.4f);
    }
    EXPECT_GT(Changed(en, cn, {160, 150, 480, 275}), 0.03f) << "names and descriptions in the other language";
}

TEST_F(MenuScreenshotTest, ANewCharacterIsGreetedOverADimmedScreen) {
    SeasonedProfile();
    const PixelCanvas en =
        Shot("new-role", "en", "2:TAP:BtnCharacters 4:TAP:Char_pig 6:TAP:BtnBuyOrSelect", 40);
    if (skipped) GTEST_SKIP() << "no offscreen screen here";
    SeasonedProfile();  // the pig is for sale again
    const PixelCanvas cn =
        Shot("new-role", "cn", "2:TAP:BtnCharacters 4:TAP:Char_pig 6:TAP:BtnBuyOrSelect", 40);
    for (const PixelCanvas* shot : {&en, &cn}) {
        const Rgb corner = At(*shot, 20, 640);
        EXPECT_LT(corner.r + corner.g + corner.b, 300) << "the veil dims the screen";
        EXPECT_GT(Share(*shot, {300, 330, 420, 400}, {245, 163, 184}, 45), 0.3f) << "the pig's face";
    }
    EXPECT_GT(Changed(en, cn, {180, 200, 540, 280}), 0.03f) << "the greeting in the other language";
}

TEST_F(MenuScreenshotTest, TheDebugPanelOpensBesideTheMenus) {
    const PixelCanvas shot = Shot("debug", "en", "2:TAP:GM_Toggle", 10, {"--debug"});
    if (skipped) GTEST_SKIP() << "no offscreen screen here";
    EXPECT_GT(Share(shot, {20, 400, 40, 900}, {30, 32, 48}, 40), 0.5f) << "the drawer";
    EXPECT_GT(Share(shot, {600, 560, 700, 930}, {255, 255, 255}, 30), 0.3f) << "the level card still shows";
}
