/*
 * Keeps the coins and the fever flag of the current run behind static calls. Awake puts the
 * scene's object in Slot, and the static methods forward to it, doing nothing or returning 0 when
 * there is none. Coins go to the run and the profile together, while a reset clears the run only.
 */
#include "game/flow/GamePlayManager.h"

#include "game/data/GlobalParms.h"
#include "game/player/PlayerData.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Statics.h"
#include "platform/Time.h"

bool GamePlayManager::enterFever = false;

namespace {
engine::Ref<GamePlayManager>& Slot() {
    static engine::Ref<GamePlayManager> slot;
    // Statics outlive the scene, so the reset empties both the slot and the fever flag.
    ENGINE_REGISTER_STATIC_RESET([] {
        Slot() = engine::Ref<GamePlayManager>();
        GamePlayManager::enterFever = false;
    });
    return slot;
}
}  // namespace

void GamePlayManager::Awake() {
    Slot() = engine::Ref<GamePlayManager>(this);
}

void GamePlayManager::Start() {
    engine::Time::targetFrameRate(GlobalParms::GetInt("framePerSecond"));
}

GamePlayManager* GamePlayManager::instance() {
    GamePlayManager* inst = Slot().get();
    // This lookup reports a missing manager as an error; TryCurCoin reads the slot directly and
    // stays silent.
    if (!inst) engine::Log::Error("Game Play Manager is null! Please Editor");
    return inst;
}

int GamePlayManager::CurCoin() {
    GamePlayManager* inst = instance();
    return inst ? inst->collectCoin : 0;
}

int GamePlayManager::TryCurCoin() {
    GamePlayManager* inst = Slot().get();
    return inst ? inst->collectCoin : 0;
}

void GamePlayManager::AddCoin(int count) {
    if (GamePlayManager* inst = instance()) inst->_AddCoin(count);
}

void GamePlayManager::EnterFever() {
    if (GamePlayManager* inst = instance()) inst->_EnterFever();
}

void GamePlayManager::ResetGame() {
    if (GamePlayManager* inst = instance()) inst->_ResetGame();
}

void GamePlayManager::SignCoinEvent(DelCount e) {
    if (GamePlayManager* inst = instance()) inst->_SignCoinEvent(std::move(e));
}

void GamePlayManager::_AddCoin(int count) {
    collectCoin += count;
    PlayerData::instance()->AddCoin(count);
    // Raised last, so handlers find the run's count and the profile already increased.
    eventAddCoin.Raise(count);
}

void GamePlayManager::_ResetGame() {
    collectCoin = 0;
    enterFever = false;
}
