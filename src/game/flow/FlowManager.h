#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/EventTools.h"
#include "framework/Singleton.h"
#include "game/flow/E_FailReason.h"
#include "game/flow/E_FlowState.h"
#include "game/flow/LevelResult.h"
#include "platform/Event.h"

struct LevelInfo;
class ModelResLevel;

// The flow of play: holds the state, the chosen level and the stars of the run; turns the engine's frames
// into the game's per-frame event (only while a level is playing with time running), relays the per-cell
// event, and tells every interested component when the state changes or a star is taken.
class FlowManager : public Singleton<FlowManager> {
  public:
    using DelStarCount = std::function<void(int count)>;
    using DelState = std::function<void(E_FlowState e)>;
    using DelUpdate = std::function<void()>;

    engine::Event<int> eventOnStarAdd;
    engine::Event<E_FlowState> eventOnState;
    engine::Event<> eventOnUpdate;
    engine::Event<> eventOnMaxFrame;
    // A level was won: raised with its result right after the state became Success.
    engine::Event<const LevelResult&> eventOnSuccess;
    // A level was lost: raised with the reason right after the state became Failed.
    engine::Event<E_FailReason> eventOnFailed;

    E_FlowState curState = E_FlowState::Menu;
    int CurSmallNum = 0;
    int CurBigNum = 0;
    ModelResLevel* modelLevel = nullptr;

    int curStarCount() const { return mStarCount; }
    void curStarCount(int value);
    bool isPlaying() const { return curState == E_FlowState::Play; }
    // Why the level in view was lost; None until it is (and again once another run starts).
    E_FailReason failReason() const { return mFailReason; }
    // The current level's asset, loaded on the first request for the current level row and kept until the
    // row changes (so a restart reads nothing); null without a row or when the asset cannot be loaded. The
    // board is built from this same level.
    std::shared_ptr<const LevelInfo> curLevelInfo();

    void PlayGame(int selectBigNum, int smallNum, bool isFsm);
    void PlayGame(ModelResLevel* model);
    void PlayNextLevel();
    // The same with the next level's asset already read (the caller checked that it can be played).
    void PlayNextLevel(std::shared_ptr<const LevelInfo> level);
    // Starts the level of id `levelId` by its big and small numbers (the command line and tests name levels
    // by id).
    void PlayLevel(int levelId) { PlayGame((levelId - 1) / 10 + 1, (levelId - 1) % 10 + 1, false); }
    // The same with the level's asset already read (the command line reads it once, to check it): the run
    // keeps it for this level row instead of reading the file again.
    void PlayLevel(int levelId, std::shared_ptr<const LevelInfo> level);
    void BeginFlow(bool isFsm);
    void ReStart();
    void ResetLevel();
    void Pause();
    void Continue();
    void AddStar();
    void Failed(E_FailReason reason = E_FailReason::None);
    void Success();
    void BackToMenu();
    void OnMaxFrame() { eventOnMaxFrame.Raise(); }

    // Subscribes a component's handler to one of the flow's events for the life of the scene, as every
    // subscriber does; the handler is skipped once the component is gone.
    template <class T, class... Args>
    static void Subscribe(engine::Event<Args...> FlowManager::*event, T* component,
                          void (T::*handler)(Args...)) {
        if (FlowManager* flow = instance()) QxTool::SubscribeWhileAlive(flow->*event, component, handler);
    }

    // The level id of a big and a small level number: small + 10 x (big - 1).
    static int LevelId(int bigNum, int smallNum) { return smallNum + bigNum * 10 - 10; }

  protected:
    void Start() override;
    void Update() override;

  private:
    void SetState(E_FlowState state);
    void ClearStars();
    // Tells the hint how a level ended: a route's stars, or the player's win or loss.
    void NoteResult(bool won);

    int mStarCount = 0;
    E_FailReason mFailReason = E_FailReason::None;
    std::shared_ptr<const LevelInfo> mLevel;
    // A level read by the caller of PlayLevel, for the start that follows.
    std::shared_ptr<const LevelInfo> mHandedLevel;
    const ModelResLevel* mLevelOf = nullptr;
};
