#include "flow/FeverManager.h"

#include "flow/GamePlayManager.h"

void FeverManager::EnterFever() {
    // The coin shower comes with the power-up work; for now the run only records that fever was reached.
    GamePlayManager::EnterFever();
}
