/*
 * Decides whether a cleared board earns fever and spreads the level's fever coins over it.
 * EnterFever leads to CheckFever, which draws the number of piles; ToFever marks the level as
 * served, splits the total with FeverPiles and places each pile through AddCoin.
 */
#include "game/flow/FeverManager.h"

#include <algorithm>

#include "framework/SoundManager.h"
#include "game/board/Coin.h"
#include "game/board/LevelInfo.h"
#include "game/board/MapManager.h"
#include "game/data/GlobalParms.h"
#include "game/flow/GamePlayManager.h"
#include "game/player/PlayerData.h"
#include "platform/GameObject.h"
#include "platform/Random.h"

std::vector<int> FeverPiles(int total, int section) {
    std::vector<int> piles;
    if (section <= 0) return piles;
    // 17 coins in 5 piles give q = 3 and r = 2, so the piles are 3, 3, 3, 3, 5. With 3 coins in 5
    // piles q is 0 and every pile gets 1, so the sum of 5 exceeds the total.
    const int q = total / section;
    const int r = total % section;
    piles.reserve(static_cast<size_t>(section));
    for (int k = section; k >= 1; --k)
        piles.push_back(q == 0 ? 1 : (k == 1 ? q + r : q));
    return piles;
}

void FeverManager::EnterFever() {
    if (FeverManager* fever = TryInstance()) fever->CheckFever();
}

void FeverManager::CheckFever() {
    if (!PlayerData::instance()->HasFeverByCurLevel()) return;
    MapManager* map = MapManager::instance();
    const int free = map ? static_cast<int>(map->GetEmptyPos().size()) : 0;
    const int s =
        engine::Random::Range(GlobalParms::GetInt("minFeverSection"), GlobalParms::GetInt("maxFeverSection"));
    const int section = std::min(free, s);
    // On a full board, or without a map, the section is 0: nothing starts and the level's fever is
    // not marked as given.
    if (section > 0) ToFever(section);
}

void FeverManager::ToFever(int section) {
    QxTool::SoundManager::PlaySound("enterFever", gameObject().position());
    GamePlayManager::EnterFever();
    PlayerData::instance()->SetFeverForCurLevel();
    MapManager* map = MapManager::instance();
    const int total = map && map->levelInfo() ? map->levelInfo()->coinForFever() : 0;
    mPlacedCoins = 0;
    for (int pile : FeverPiles(total, section))
        AddCoin(pile);
}

void FeverManager::AddCoin(int c) {
    MapManager* map = MapManager::instance();
    // Only coins the map reports as drawn are counted, so feverCoins can be lower than the sum of
    // the piles.
    if (map && map->DrawCoinByFever(c)) mPlacedCoins += c;
}

int FeverManager::feverCoins() const {
    // The run's fever flag is cleared with every new board, and with it what this fever placed.
    return GamePlayManager::enterFever ? mPlacedCoins : 0;
}
