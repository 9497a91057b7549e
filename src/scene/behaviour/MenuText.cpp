/*
 * Picks the label by the language in use at each call.
 */
#include "scene/behaviour/MenuText.h"

#include "game/data/StaticLanguage.h"

std::string MenuText::TextNow() const {
    return StaticLanguage::IsCn() ? cn : en;
}
