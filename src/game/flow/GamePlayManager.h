#pragma once

#include <functional>

#include "platform/Component.h"
#include "platform/Event.h"

// The counters of the current run (coins collected, whether fever was entered); sets the target frame rate.
// It keeps its own static instance; the static operations do nothing when there is no live instance.
class GamePlayManager : public engine::Component {
  public:
    using DelCount = std::function<void(int count)>;

    engine::Event<int> eventAddCoin;
    int collectCoin = 0;
    static bool enterFever;

    // The instance; logs "Game Play Manager is null! Please Editor" when there is none.
    static GamePlayManager* instance();
    static int CurCoin();
    // CurCoin without the error line when there is no instance (reports).
    static int TryCurCoin();
    static void AddCoin(int count);
    static void EnterFever();
    static void ResetGame();
    static void SignCoinEvent(DelCount e);

    void _AddCoin(int count);
    void _EnterFever() { enterFever = true; }
    void _ResetGame();
    void _SignCoinEvent(DelCount e) { eventAddCoin.Add(std::move(e)); }

  protected:
    void Awake() override;
    void Start() override;
};
