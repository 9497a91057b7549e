#pragma once

#include <vector>

#include "game/flow/E_FlowState.h"
#include "platform/Component.h"
#include "platform/DragHandler.h"
#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Routine.h"

class UIPart;
class UISmallLevel;

// The paged level selection: five pages side by side, one per part, each with its ten tiles; a horizontal
// drag slides to the next or the previous page. It shows itself when the flow enters the menu and hides when
// a level starts. Only the page in view (and, during a slide, the one coming in) is switched on.
class UILevelCtrl : public engine::Component, public engine::IDragHandler {
  public:
    engine::Ref<engine::GameObject> goParent;
    engine::Ref<UISmallLevel> prbSmallLevel;
    engine::Ref<UIPart> part01;
    std::vector<engine::Ref<UIPart>> parts;
    // Holds the pages; it slides by its own width per page.
    engine::Ref<engine::GameObject> parentLevel;
    int curIndex = 0;
    bool isMoving = false;
    float moveTime = 2.0f;
    // Raised when a slide to the page of curIndex starts.
    engine::Event<> onMove;

    static UILevelCtrl* instance();
    // The part of the level last started from this layout (1 at first).
    static int selectBigNum();

    void Show(E_FlowState state);
    void OnClickSmallLevel(int bigNum, int smallNum);
    // The drag of the screen: one page on per drag, to the left or the right; ignored during a slide.
    void OnDrag(const engine::PointerEventData& data) override;
    // Slides to the page of curIndex.
    void Move();
    // A slide, or a level already on its way: tile taps are ignored meanwhile.
    bool IsBusy() const;
    // The page in view, or null before the pages exist.
    UIPart* CurrentPart() const;

  protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

  private:
    engine::Routine Slide();
    void PlacePages();
    void ShowPages(int from, int to);

    bool mStarting = false;
};
