/*
 * Ties each playable character's row to the rest of the game through its id. Name picks a column
 * by the current language on every call, while InfoData and IsUnlock hand the id to the character
 * configuration and to the player's profile. Nothing is cached here, so each call asks those
 * sources again.
 */
#include "game/data/StaticResChar.h"

#include "game/data/StaticLanguage.h"
#include "game/player/PlayerData.h"
#include "game/snake/SObj_Char.h"

const std::string& ModelResChar::Name() const {
    return StaticLanguage::IsCn() ? NameCn() : NameEn();
}

_StructChar ModelResChar::InfoData() const {
    return SObj_Char::instance()->GetChar(templateID());
}

bool ModelResChar::IsUnlock() const {
    return PlayerData::instance()->IsUnlockChar(templateID());
}

// The first cell is the id, then come nameCn and nameEn as listed, so "snake" gets 小蛇蛇 and Snake.
// Renaming an id would cut the row off from its configuration and its unlock entry.
void StaticResChar::ReadData() {
    BuildRows({"nameCn", "nameEn"}, {
                                        {"snake", "小蛇蛇", "Snake"},
                                        {"fog", "青蛙", "Fog"},
                                        {"pig", "配齐", "Pig"},
                                        {"bug", "瓢虫", "Bug"},
                                        {"panda", "熊猫", "Panda"},
                                        {"chicken", "小黄鸡", "Chicken"},
                                        {"mushroom", "蘑菇头", "Mushroom"},
                                        {"fox", "小狐狸", "fox"},
                                        {"cat", "喵星人", "cat"},
                                        {"dog", "二哈", "dog"},
                                        {"lion", "狮子", "lion"},
                                        {"sheep", "咩咩", "sheep"},
                                        {"cow", "奶牛", "cow"},
                                        {"monkey", "猴哥", "monkey"},
                                        {"penguin", "企鹅", "penguin"},
                                        {"giraffe", "长劲鹿", "giraffe"},
                                        {"koala", "考拉", "koala"},
                                        {"hippopotamus", "河马", "hippopotamus"},
                                        {"owl", "猫头鹰", "owl"},
                                        {"raccoon", "小浣熊", "raccoon"},
                                    });
}
