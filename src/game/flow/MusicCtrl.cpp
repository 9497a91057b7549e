/*
 * Switches between menu and play music on flow state changes, with isPlaying remembering which of
 * the two is on.
 */
#include "game/flow/MusicCtrl.h"

#include "framework/SoundManager.h"
#include "game/flow/FlowManager.h"
#include "platform/Random.h"

void MusicCtrl::Start() {
    FlowManager::Subscribe(&FlowManager::eventOnState, this, &MusicCtrl::OnState);
    QxTool::SoundManager::PlayMusic(menuSound, true);
}

void MusicCtrl::OnState(E_FlowState e) {
    if (e != E_FlowState::Menu) {
        // The flag keeps later non-menu states from drawing another track; with no tracks the menu
        // music plays on.
        if (isPlaying || gamePlayMusic.empty()) return;
        isPlaying = true;
        const auto i = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(gamePlayMusic.size())));
        QxTool::SoundManager::PlayMusic(gamePlayMusic[i], true);
    } else if (isPlaying) {
        isPlaying = false;
        QxTool::SoundManager::PlayMusic(menuSound, true);
    }
}
