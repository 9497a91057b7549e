#pragma once

namespace engine {
class GameObject;
}

// The named pools of short effects ("BrickBomb", "Text_emerge", "LightningAttack", "CoinCollect",
// "collectFood", "Path"), drawn above the board's content.
void BuildEffectPools(engine::GameObject& parent);
