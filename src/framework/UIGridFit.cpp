/*
 * Copies a rectangle's measured size into a grid's cells, once at start and then per frame on
 * request, and does nothing until both references are set.
 */
#include "framework/UIGridFit.h"

#include "platform/GameObject.h"
#include "platform/LayoutGroup.h"

namespace QxTool {

void UIGridFit::Start() {
    if (!grd) grd = engine::Ref<engine::GridLayoutGroup>(GetComponent<engine::GridLayoutGroup>());
    if (!rt) rt = engine::Ref<engine::GameObject>(&gameObject());
    CheckFit();
}

void UIGridFit::Update() {
    if (everyFrameUpdate) CheckFit();
}

void UIGridFit::CheckFit() {
    engine::GridLayoutGroup* grid = grd.get();
    engine::GameObject* box = rt.get();
    if (!grid || !box) return;
    const engine::Rect r = box->rect();
    size = {fitWidth ? r.width : grid->cellSize.x, fitHeight ? r.height : grid->cellSize.y};
    // An unchanged size stops here, so fitting every frame does not mark the grid dirty every
    // frame.
    if (size == grid->cellSize) return;
    grid->cellSize = size;
    grid->SetDirty();
}

}  // namespace QxTool
