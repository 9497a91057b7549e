/*
 * Maps a level id to its asset and tells which levels end a big level. The id alone carries the
 * position: 16 is small level 6 of big level 2, although its asset is called "Level1_2". Rows are
 * in no numeric order, so a row's index says nothing about its level number.
 */
#include "game/data/StaticResLevel.h"

#include "game/data/TextNumber.h"
#include "platform/Log.h"

// For id "20" the remainder is 0 and the answer true; for "23" it is 3 and the answer false. An id
// that is not a number is logged and counts as 0, which also gives true.
bool ModelResLevel::IsLastLevel() const {
    int id = 0;
    if (auto n = ParseDecimalInt(templateID()))
        id = *n;
    else
        engine::Log::Error("parse int error : " + templateID());
    return id % 10 == 0;
}

// The leading :: names the type, which this method's own name hides inside the class.
std::shared_ptr<const ::LevelInfo> ModelResLevel::LevelInfo() const {
    return ::LevelInfo::Load(AssetPath());
}

void StaticResLevel::ReadData() {
    // Rows in the table's stored order, which is not the order of the ids.
    BuildRows({"res"}, {
                           {"2", "Level1_3"},    {"3", "Level1_4"},    {"1", "Level1_1"}, {"14", "around"},
                           {"16", "Level1_2"},   {"8", "Model 5"},     {"4", "27"},       {"11", "clock"},
                           {"21", "wang"},       {"25", "smile"},      {"5", "egypt"},    {"7", "cup"},
                           {"15", "fly"},        {"22", "cow"},        {"30", "bee"},     {"6", "heart"},
                           {"9", "cloud"},       {"17", "badmeton"},   {"23", "claw"},    {"35", "crying"},
                           {"10", "earphone"},   {"12", "umbrella"},   {"18", "bird"},    {"24", "Model 2"},
                           {"40", "bomb"},       {"13", "rabbit"},     {"20", "flower"},  {"19", "fish"},
                           {"41", "pig"},        {"46", "Model 1"},    {"26", "loop"},    {"31", "Model 7"},
                           {"36", "Model 6"},    {"42", "boat"},       {"47", "Model 3"}, {"27", "tortoise"},
                           {"32", "bus"},        {"37", "WiFi"},       {"43", "cat"},     {"48", "house"},
                           {"28", "Mario"},      {"33", "tetris"},     {"38", "mini"},    {"44", "kongfu"},
                           {"49", "dontReturn"}, {"29", "door"},       {"34", "Model 4"}, {"39", "tank"},
                           {"45", "Model 8"},    {"50", "horse foot"},
                       });
}
