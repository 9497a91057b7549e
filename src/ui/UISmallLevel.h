#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Object.h"
#include "platform/Text.h"

// A small-level tile: its number on the part's colour, stepping up in saturation from tile 1 to 10, the lock
// or the best stars, and the medal of a level whose fever was reached. Both layouts of the level selection
// use it; a tap on an open tile starts the level, on a locked one it tells so.
class UISmallLevel : public engine::Component {
  public:
    static constexpr int StarNum = 3;

    int bigNum = 0;
    int smallNum = 0;
    // Best stars, -1 for a level never won.
    int starCount = -1;
    engine::Ref<engine::GameObject> goLock;
    engine::Ref<engine::GameObject> goUnlock;
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Image> imgBg;
    engine::Ref<engine::Image> imgMedal;
    std::vector<engine::Ref<engine::Image>> imgsStar;
    // The keyboard's highlight round the tile, may be absent.
    engine::Ref<engine::GameObject> goFocus;

    // Shows small level `smallNum` of part `bigNum`; the tile's object is named "Small_" + smallNum.
    void Refresh(int bigNum, int smallNum);
    // Stars and lock from the profile.
    void Refresh();
    // Whether the tile shows its level open.
    bool IsShownOpen() const;

    // The tap of the paged layout, and of the part list layout.
    void BtnClick();
    void BtnClick_v2();
};
