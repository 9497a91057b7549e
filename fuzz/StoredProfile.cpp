// The stored profile text (what the store keeps under "PlayerData"): whatever it holds, the profile loads,
// its sums stay inside the int range, and what it saves loads back to the very same text.

#include <climits>

#include "FuzzSupport.h"
#include "game/player/PlayerData.h"
#include "platform/Engine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::ResetAll();
    PlayerData* profile = PlayerData::instance();
    profile->ExternalLoad(InputText(data, size));
    const std::string saved = profile->SaveData();

    // The sums a damaged profile may push to the edge (the sanitizers halt on an overflow).
    profile->sumStarCount();
    for (int big = 1; big <= 5; ++big)
        profile->GetBigLevelStar(big);
    const int coins = profile->Coin();
    profile->AddCoin(INT_MAX);
    Require(profile->Coin() >= coins, "adding coins never lowers the balance");
    profile->AddCoin(INT_MIN);
    Require(profile->Coin() <= coins || coins < 0, "spending coins never raises the balance");

    engine::ResetAll();
    PlayerData::instance()->ExternalLoad(saved);
    Require(PlayerData::instance()->SaveData() == saved, "a saved profile reads back the same");
    return 0;
}
