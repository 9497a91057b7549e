/*
 * Gives board pieces their shared behaviour: placement from a level entry, identity read from that
 * entry, and a reaction when the head enters the cell.
 */
#include "game/board/Element.h"

#include "framework/SoundManager.h"
#include "game/board/ResManager.h"
#include "platform/GameObject.h"
#include "platform/Image.h"

void Element::Init(const ElementInfo& value) {
    info = value;
    if (imgIcon) imgIcon->sprite(ResManager::GetSprite(value.resType));
    gameObject().localPosition(value.pos.GetPos());
    // `info` must be set by now, as the default kind and cell in the name come from it.
    NameAfterCell();
    gameObject().SetActive(true);
}

ResType Element::ElementType() const {
    return info ? info->resType : ResType::None;
}

AxisPos Element::GetAxisPos() const {
    // Without an entry this is (0, 0), which is also a real cell.
    return info ? info->pos : AxisPos{};
}

std::string Element::GetKey() const {
    return GetAxisPos().GetKey();
}

void Element::OnPlayerCollion() {
    if (!soundOnPlayerCollion.empty()) QxTool::SoundManager::PlaySound(soundOnPlayerCollion, centerPos());
    // Comes after the sound: a coin, for one, deactivates itself here.
    OnCollision();
}

engine::Vec3 Element::centerPos() const {
    return imgIcon ? imgIcon->gameObject().position() : gameObject().position();
}

void Element::NameAfterCell() {
    gameObject().name(std::string(ToString(ElementType())) + "_" + GetKey());
}
