/*
 * Small null-tolerant helpers that set the state of interface widgets. SetToCenter is the one with
 * an order to keep: lay out, measure, then move.
 */
#include "framework/QxUITools.h"

#include <vector>

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/LayoutGroup.h"
#include "platform/ScrollRect.h"
#include "platform/Text.h"

namespace QxTool {

void QxUITools::SetText(engine::Text* text, const std::string& str) {
    if (text) text->text(str);
}

void QxUITools::SetButtonColor(engine::Button* button, bool canClick) {
    if (!button) return;
    button->transition = canClick ? engine::Button::Transition::ColorTint : engine::Button::Transition::None;
    // The button's own image is preferred; the target graphic is used only when there is none.
    auto* image = button->GetComponent<engine::Image>();
    if (!image) image = button->targetGraphic.get();
    if (image) image->color(canClick ? engine::Color::White() : engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
}

void QxUITools::SetToCenter(engine::ScrollRect* scroll, const engine::GameObject* target) {
    if (!scroll || !target) return;
    engine::GameObject* content = scroll->content.get();
    if (!content) return;
    std::vector<engine::LayoutGroup*> layouts;
    content->GetComponentsInChildren(layouts, true);
    for (engine::LayoutGroup* l : layouts)
        l->Layout();
    const engine::Vec3 v = scroll->gameObject().position();
    const engine::Vec3 t = target->position();
    // Moving the content by the opposite of this gap closes it: a target 300 below the view gives
    // d.y = -300, so the content rises by 300.
    engine::Vec3 d = t - v;
    if (!scroll->horizontal) d.x = 0.0f;
    if (!scroll->vertical) d.y = 0.0f;
    content->position(content->position() - d);
    // Ends scrolling still under way, which could carry the content off the position just set.
    scroll->StopMovement();
}

}  // namespace QxTool
