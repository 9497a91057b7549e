/*
 * Fills the catalogue with rows of id, ResType number and picture name; rows may share a type, as
 * 110001 and 110002 are both type 2.
 */
#include "game/data/StaticResMain.h"

void StaticResMain::ReadData() {
    BuildRows({"type", "res"}, {
                                   {"100001", "1", "Char01"},
                                   {"110001", "2", "Brick01"},
                                   {"110002", "2", "Brick02"},
                                   {"120001", "3", "Food01"},
                                   {"120002", "3", "Food02"},
                                   {"130001", "4", "Door01"},
                                   {"140001", "5", "Edge01"},
                               });
}
