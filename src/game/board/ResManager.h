#pragma once

#include <string>
#include <vector>

#include "framework/ResourcesInstance.h"
#include "game/board/ColorTools.h"
#include "game/board/ResType.h"
#include "platform/Math.h"

namespace engine {
struct Sprite;
}

// The game's picture and colour library: the pictures of the element kinds and characters, the item pictures,
// the level-selection backgrounds and icons, and the brick colour schemes per part. Its values are read from
// the stored template (the picture library asset), not from a copy in the scene.
class ResManager : public QxTool::ResourcesInstance<ResManager> {
  public:
    static constexpr const char* kAssetPath = "Config/ResManager";

    std::vector<const engine::Sprite*> sprsChar;
    const engine::Sprite* sprFood = nullptr;
    const engine::Sprite* sprDoor = nullptr;
    const engine::Sprite* sprBrick = nullptr;
    const engine::Sprite* sprStone = nullptr;
    const engine::Sprite* sprItem = nullptr;
    std::vector<engine::Color> colsBrick;
    std::vector<_ColorAndAdd> brickColorInfo01;
    std::vector<_ColorAndAdd> brickColorInfo02;
    std::vector<_ColorAndAdd> brickColorInfo03;
    std::vector<_ColorAndAdd> brickColorInfo04;
    std::vector<_ColorAndAdd> brickColorInfo05;
    std::vector<int> sAddValue;
    std::vector<engine::Color> colsLevels;
    std::vector<const engine::Sprite*> sprsBg;
    std::vector<const engine::Sprite*> sprsBigIcon;
    std::vector<const engine::Sprite*> sprsItems;
    const engine::Sprite* sprItemLevelOn = nullptr;
    const engine::Sprite* sprItemLevelOff = nullptr;

    static const engine::Sprite* SprFood();
    static const engine::Sprite* SprDoor();
    static const engine::Sprite* SprBrick();
    static const engine::Sprite* SprStone();
    static const engine::Sprite* SprItem();
    // The picture of an element kind; null for None, Star and Coin (they keep their template's picture).
    static const engine::Sprite* GetSprite(ResType type);
    // The first picture of `arr` with that name, or null.
    static const engine::Sprite* GetSprite(const std::vector<const engine::Sprite*>& arr,
                                           const std::string& name);
    static const engine::Sprite* GetCharDef();
    static const engine::Sprite* GetChar(const std::string& name);
    static const engine::Sprite* GetItem(const std::string& name);
    // A random colour scheme of a part. Parts outside 1 to 5 use the last part's schemes (the debug panel can
    // start a sixth part); a part without schemes gives a plain grey scheme.
    static _ColorAndAdd GetBrickColor(int bigNum);
    static engine::Color GetBrickColor(engine::Color col, int count);
    static engine::Color GetBrickColorByEditor(int count);
    static engine::Color GetLevelColor(int bigNum);
    // The level selection's background and icon of a part (1 to 5); null outside the library's lists.
    static const engine::Sprite* GetLevelBg(int bigNum);
    static const engine::Sprite* GetBigIcon(int bigNum);
    static int GetLevelSAddValue(int bigNum);

    // Fills a library from its stored form; false with `error` naming the file and the field.
    bool LoadFrom(const std::string& text, const std::string& source, std::string& error);
    const std::vector<_ColorAndAdd>& Schemes(int bigNum) const;
};
