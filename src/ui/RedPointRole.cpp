/*
 * Scans the characters by index for one still locked; a price equal to the balance counts as
 * affordable.
 */
#include "ui/RedPointRole.h"

#include "game/snake/SObj_Char.h"

bool RedPointRole::CanAfford(int coin) const {
    const SObj_Char* chars = SObj_Char::instance();
    for (int i = 0; i < chars->Count(); ++i) {
        const _StructChar row = chars->GetCharByIndex(i);
        if (!row.IsUnlock() && row.price <= coin) return true;
    }
    return false;
}
