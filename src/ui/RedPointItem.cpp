/*
 * Walks the item table and stops at the first upgrade the given balance covers.
 */
#include "ui/RedPointItem.h"

#include "game/data/StaticResItem.h"

bool RedPointItem::CanAfford(int coin) const {
    for (const ModelResItem& item : StaticResItem::instance()->dictModel)
        if (item.CheckCanUpgrade(coin)) return true;
    return false;
}
