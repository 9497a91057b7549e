#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Object.h"
#include "platform/Text.h"

// A part tile (the part list layout) or a page's part header (the paged layout): the part's icon, its stars
// out of 30, and whether the star total has opened it, with the stars it needs.
class UIBigLevel : public engine::Component {
  public:
    static constexpr int StarSum = 30;
    // The sizes of the selected part tile and of the others.
    static constexpr float kSelectedSize = 300.0f;
    static constexpr float kNormalSize = 206.0f;

    int number = 0;
    int starCount = 0;
    engine::Ref<engine::Text> txtNumInfo;
    engine::Ref<engine::Text> txtStarInfo;
    engine::Ref<engine::Image> imgBg;
    engine::Ref<engine::GameObject> goLock;
    engine::Ref<engine::GameObject> goUnlcok;
    engine::Ref<engine::Text> textUnlcok;

    // Shows part `bigNum`; the tile's object is named "Big_" + bigNum, so a script can tap it.
    void Refresh(int bigNum);
    // Stars and lock from the profile.
    void Refresh();
    void AddSize();
    void Resize();
    // Taps: the paged layout's header does nothing; the part list selects the part.
    void BtnClick() {}
    void BtnClick_v2();
};
