/*
 * The head sprite is looked up again on every enable, not cached.
 */
#include "scene/behaviour/CurrentCharHead.h"

#include "game/snake/SObj_Char.h"
#include "platform/Sprite.h"

void CurrentCharHead::OnEnable() {
    if (image) image->sprite(engine::Sprites::Get(SObj_Char::GetCurrent().head));
}
