/*
 * Chooses the string anew on each call and stores nothing.
 */
#include "scene/MenuText.h"

#include "data/StaticLanguage.h"

std::string MenuText::TextNow() const {
    return StaticLanguage::IsCn() ? cn : en;
}
