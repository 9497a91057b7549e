#pragma once

namespace engine {
class GameObject;
}

// The named pools of the board's short effects ("BrickBomb", "LightningAttack", "collectFood", "Path"), drawn
// above the board's content.
void BuildEffectPools(engine::GameObject& parent);
// The pools of floating texts ("Text_emerge", "CoinCollect"): over the board and the HUD (a coin gain rises
// from the HUD's counter), under the panels, and kept below the HUD's `topBar` so that none hides a number
// of the HUD.
void BuildFloatingTextPools(engine::GameObject& parent, engine::GameObject* topBar);
