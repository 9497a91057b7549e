/*
 * Fits a box collider to the rectangle of a UI object, writing size and offset only when they
 * differ from the present ones.
 */
#include "framework/UIAdjustCollider2D.h"

#include "platform/BoxCollider2D.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

void UIAdjustCollider2D::Refresh() {
    if (!rect) rect = engine::Ref<engine::GameObject>(&gameObject());
    if (!boxCol) boxCol = engine::Ref<engine::BoxCollider2D>(GetComponent<engine::BoxCollider2D>());
    engine::GameObject* r = rect.get();
    engine::BoxCollider2D* box = boxCol.get();
    if (!r || !box) return;
    const engine::Rect area = r->rect();
    const engine::Vec2 p = r->pivot();
    // sizeValue comes off the whole width and height: 100 less 10 leaves 90, or 5 per side.
    const engine::Vec2 size{area.width - sizeValue, area.height - sizeValue};
    // Moves the box from the pivot to the rectangle's centre: width 100 with pivot 0 gives 50,
    // pivot 0.5 gives 0.
    const engine::Vec2 offset{area.width * (0.5f - p.x), area.height * (0.5f - p.y)};
    if (!(box->size == size)) box->size = size;
    if (!(box->offset == offset)) box->offset = offset;
    if (isLog)
        engine::Log::Info("UIAdjustCollider2D pivot (" + std::to_string(p.x) + ", " + std::to_string(p.y) +
                          ")");
}
