#pragma once

#include "game/board/Element.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace engine {
class Text;
}

// A numbered obstacle: each ram lowers its number, the colour deepens with the number, and at 0 it breaks.
class Brick : public Element {
  public:
    int count = 1;
    engine::Ref<engine::Text> txtCount;
    engine::Color color;

    void Init(const ElementInfo& info) override;
    void RefreshCount();
    void RefreshColor();
    // Breaks the brick when its number is used up, else shows the new number and colour.
    void Check();
    void AddToPool();
    // A ram by the snake head: the snake pays a segment, the brick loses 1 + the extra attack.
    void OnPlayerCollion() override;
    void OnCollision() override;
    // Destroyed at once, whatever the number (the aiming item).
    void OnBomb();
    // Struck by lightning: loses 1 or 2.
    void OnLightning();
    void OnGlobalCrash(int harm);
    void OnSelfIncrease(int c);
};
