/*
 * Drives a run from level choice to win, loss or menu and announces each step through events. The
 * PlayGame, PlayLevel and PlayNextLevel variants end in BeginFlow, which resets the run, finds the
 * level row, loads the map and enters Play. State changes go through SetState, and Update raises
 * the frame event only in Play. While a hint route is started, starting, restarting and leaving
 * are handed to HintRoute instead.
 */
#include "game/flow/FlowManager.h"

#include <utility>

#include "framework/QxExtension.h"
#include "game/board/LevelInfo.h"
#include "game/board/MapManager.h"
#include "game/data/StaticResLevel.h"
#include "game/flow/GamePlayManager.h"
#include "game/flow/HintRoute.h"
#include "game/player/PlayerData.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/Time.h"

const char* ToString(E_FlowState state) {
    switch (state) {
        case E_FlowState::Play:
            return "Play";
        case E_FlowState::Pause:
            return "Pause";
        case E_FlowState::Reset:
            return "Reset";
        case E_FlowState::Failed:
            return "Failed";
        case E_FlowState::Success:
            return "Success";
        case E_FlowState::Menu:
            return "Menu";
    }
    return "Menu";
}

void FlowManager::Start() {
    engine::Analytics::CustomEvent("Start");
}

void FlowManager::Update() {
    // The per-frame path: one state test, one read of the time scale, one raise. Out of play there is
    // nothing to raise until the state changes.
    if (curState != E_FlowState::Play) {
        // Sleeping ends the per-frame calls; SetState wakes the component again when it enters
        // Play.
        Sleep(true);
        return;
    }
    // With time frozen during Play no event is raised, but the component stays awake and resumes
    // as soon as the scale rises.
    if (engine::Time::timeScale() > 0.0f) eventOnUpdate.Raise();
}

void FlowManager::curStarCount(int value) {
    if (value == mStarCount) return;
    mStarCount = value;
    eventOnStarAdd.Raise(value);
}

std::shared_ptr<const LevelInfo> FlowManager::curLevelInfo() {
    if (!modelLevel) return nullptr;
    // The cached level is valid only for the row it was read from. A failed load leaves mLevel
    // null, so the next request asks the row again.
    if (!mLevel || mLevelOf != modelLevel) {
        mLevel = modelLevel->LevelInfo();
        mLevelOf = modelLevel;
    }
    return mLevel;
}

void FlowManager::SetState(E_FlowState state) {
    curState = state;
    // State, reason and wake-up are settled before the raise, so handlers already read the new
    // values; the reason survives only in Failed.
    if (state != E_FlowState::Failed) mFailReason = E_FailReason::None;
    if (state == E_FlowState::Play) Sleep(false);
    eventOnState.Raise(state);
}

void FlowManager::ClearStars() {
    if (mStarCount != 0) {
        mStarCount = 0;
        eventOnStarAdd.Raise(0);
    }
}

void FlowManager::PlayGame(int selectBigNum, int smallNum, bool isFsm) {
    // The hint's scene plays its route only: another start leaves it, and the level starts for the player.
    if (HintRoute::started()) {
        HintRoute::Leave(LevelId(selectBigNum, smallNum));
        return;
    }
    CurSmallNum = smallNum;
    CurBigNum = selectBigNum;
    // The name must be stored before BeginFlow, which reads it back to find the level row. Big 3
    // and small 4 give 4 + 30 - 10 = 24.
    PlayerData::instance()->CurLevelName(std::to_string(LevelId(selectBigNum, smallNum)));
    BeginFlow(isFsm);
    // Subscribers thus hear Reset, Play, Play; every handler tolerates the repeat.
    SetState(E_FlowState::Play);
}

void FlowManager::PlayGame(ModelResLevel* model) {
    if (!model) {
        engine::Log::Error("FlowManager: no level row to play");
        return;
    }
    int id = QxTool::QxExtension::ToInt(model->templateID());
    // Id 24 becomes big 3, small 4, and LevelId turns that back into 24. Id 20 becomes big 3,
    // small 0, which also comes back as 20.
    PlayGame(id / 10 + 1, id % 10, false);
}

void FlowManager::PlayLevel(int levelId, std::shared_ptr<const LevelInfo> level) {
    mHandedLevel = std::move(level);
    PlayLevel(levelId);
}

void FlowManager::PlayNextLevel() {
    // The small number may run past 10 without touching the big one: big 2, small 11 still gives
    // id 21, the level after 20.
    CurSmallNum += 1;
    PlayGame(CurBigNum, CurSmallNum, true);
}

void FlowManager::PlayNextLevel(std::shared_ptr<const LevelInfo> level) {
    mHandedLevel = std::move(level);
    PlayNextLevel();
}

void FlowManager::BeginFlow(bool isFsm) {
    // Runs before modelLevel changes, so handlers of Reset still see the previous row.
    ResetLevel();
    const std::string name = PlayerData::instance()->CurLevelName();
    modelLevel = StaticResLevel::GetModel(name);
    if (!modelLevel) engine::Log::Error("FlowManager: the level table has no level " + name);
    // A level started anew is read anew, or taken as the command line read it; a restart reuses it.
    mLevel = std::exchange(mHandedLevel, nullptr);
    // Recording the row keeps curLevelInfo from discarding the handed level and loading it again.
    mLevelOf = mLevel ? modelLevel : nullptr;
    if (MapManager* map = MapManager::instance()) {
        if (isFsm)
            map->LoadMapByFsm(modelLevel, curLevelInfo());
        else
            map->LoadMap(modelLevel, curLevelInfo());
    }
    SetState(E_FlowState::Play);
}

void FlowManager::ReStart() {
    if (HintRoute::started()) {
        HintRoute::Leave(HintRoute::levelId());
        return;
    }
    // The row is unchanged, so curLevelInfo returns the level already held.
    if (MapManager* map = MapManager::instance()) map->LoadMapByFsm(modelLevel, curLevelInfo());
    ResetLevel();
    SetState(E_FlowState::Play);
}

void FlowManager::ResetLevel() {
    ClearStars();
    // Raised directly rather than through SetState, so curState keeps its value.
    eventOnState.Raise(E_FlowState::Reset);
}

void FlowManager::Pause() {
    SetState(E_FlowState::Pause);
}
void FlowManager::Continue() {
    SetState(E_FlowState::Play);
}

void FlowManager::AddStar() {
    mStarCount += 1;
    eventOnStarAdd.Raise(mStarCount);
}

void FlowManager::Failed(E_FailReason reason) {
    // Set first, so handlers of the state event can already ask failReason, before eventOnFailed
    // brings the reason itself.
    mFailReason = reason;
    NoteResult(false);
    SetState(E_FlowState::Failed);
    eventOnFailed.Raise(reason);
}

void FlowManager::Success() {
    PlayerData* profile = PlayerData::instance();
    // The stars are stored and saved before any event goes out, so a handler that reads the
    // profile finds this result in it.
    profile->SetCurLevelStar(mStarCount);
    profile->SaveData();
    NoteResult(true);
    SetState(E_FlowState::Success);
    eventOnSuccess.Raise(LevelResult{mStarCount, GamePlayManager::TryCurCoin(), GamePlayManager::enterFever});
}

void FlowManager::NoteResult(bool won) {
    // A demonstration's end is its own; the player's results count towards a free hint.
    if (HintRoute::running())
        HintRoute::Arrived(mStarCount);
    else
        HintRoute::CountResult(LevelId(CurBigNum, CurSmallNum), won);
}

void FlowManager::BackToMenu() {
    if (HintRoute::started()) {
        HintRoute::Leave(0);
        return;
    }
    ClearStars();
    SetState(E_FlowState::Menu);
}
