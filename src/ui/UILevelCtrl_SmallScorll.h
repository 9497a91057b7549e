#pragma once

#include <vector>

#include "game/flow/E_FlowState.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/LayoutGroup.h"
#include "platform/Object.h"
#include "platform/Text.h"

class UIBigLevel;
class UISmallLevel;

// The level selection by part: a row of five part tiles (the selected one drawn larger), buttons to the
// previous and the next part, and ten tiles that always show the selected part. It opens on the part last
// played from, shows itself when the flow enters the menu and hides when a level starts.
class UILevelCtrl_SmallScorll : public engine::Component {
  public:
    static constexpr int BIGLEVELCOUNT = 5;
    static constexpr int SMALLLEVELCOUNT = 10;

    engine::Ref<UIBigLevel> big01;
    std::vector<engine::Ref<UIBigLevel>> bigLevels;
    engine::Ref<UISmallLevel> small01;
    std::vector<engine::Ref<UISmallLevel>> sLevels;
    engine::Ref<engine::Image> imgBg;
    int curBigNum = 1;
    engine::Ref<engine::Text> txtBigNum;
    engine::Ref<engine::GameObject> goBtnLeft;
    engine::Ref<engine::GameObject> goBtnRight;
    engine::Ref<engine::HorizontalLayoutGroup> layoutGroup;
    engine::Ref<engine::GameObject> goParent;

    static UILevelCtrl_SmallScorll* instance();

    void Show(E_FlowState state);
    void RefreshLevels();
    void OnClickLeft();
    void OnClickRight();
    void OnSelectBigLevel(const UIBigLevel& tile);
    void OnClickSmallLevel(int bigNum, int smallNum);
    // A level already on its way: tile taps are ignored until the screen shows again.
    bool IsBusy() const;

  protected:
    void Awake() override;

  private:
    void Select(int bigNum);

    bool mStarting = false;
};
