/*
 * Writes the profile's star total into the text on every enable.
 */
#include "ui/UIStarCount.h"

#include <string>

#include "game/player/PlayerData.h"

void UIStarCount::OnEnable() {
    if (txtStar) txtStar->text(std::to_string(PlayerData::instance()->sumStarCount()));
}
