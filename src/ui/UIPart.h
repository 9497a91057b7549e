#pragma once

#include <array>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Object.h"
#include "platform/Text.h"

class UIBigLevel;
class UISmallLevel;

// One page of the paged level selection: the part's background, its header and its ten tiles.
class UIPart : public engine::Component {
  public:
    engine::Ref<engine::Image> imgBg;
    // The page's title, "Part " and the part's number.
    engine::Ref<engine::Text> txtTitle;
    engine::Ref<UIBigLevel> bigLevel;
    engine::Ref<engine::GameObject> parentLevels;
    std::array<engine::Ref<UISmallLevel>, 10> levels;

    // Fills the page with part `bigNum`: its background, ten tiles made from the level screen's tile
    // template, and its header. The page's object is named "Page_" + bigNum.
    void Init(int bigNum);
    void Refresh();
};
