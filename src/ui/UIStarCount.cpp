/*
 * Writes the profile's star total into the label on each enable; a total that changes while the
 * label stays shown appears at the next enable.
 */
#include "ui/UIStarCount.h"

#include <string>

#include "player/PlayerData.h"

void UIStarCount::OnEnable() {
    if (txtStar) txtStar->text(std::to_string(PlayerData::instance()->sumStarCount()));
}
