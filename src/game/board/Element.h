#pragma once

#include <optional>
#include <string>

#include "game/board/AxisPos.h"
#include "game/board/ElementInfo.h"
#include "game/board/ResType.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace engine {
class Image;
}

// Everything that stands on a board cell. The board and the snake head ask any element its kind, its cell and
// its key, and tell it when the head enters its cell.
class Element : public engine::Component {
  public:
    // Sound played when the snake head enters the element's cell; empty for none.
    std::string soundOnPlayerCollion;
    engine::Ref<engine::Image> imgIcon;
    // The level entry that placed it; absent for elements placed by code.
    std::optional<ElementInfo> info;

    virtual void Init(const ElementInfo& info);
    virtual ResType ElementType() const;
    virtual AxisPos GetAxisPos() const;
    virtual std::string GetKey() const;
    // The head entered the element's cell: its sound, then its own reaction.
    virtual void OnPlayerCollion();
    virtual void OnCollision() = 0;

    // Where effects and sounds of the element are placed: its picture's world position, else its own.
    engine::Vec3 centerPos() const;

  protected:
    // Names the object after its kind and cell ("Brick_3.4").
    void NameAfterCell();
};
