#pragma once

#include <vector>

#include "game/snake/CharInfo.h"
#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Object.h"
#include "platform/Text.h"

class ModelResChar;

// One entry of the character list: the character's head and a piece of its body in its colours, or its egg
// while it is locked, with its price and its ability. It animates idle, focused or in use.
class UISnakeItem : public engine::Component {
  public:
    engine::Ref<engine::GameObject> goLock;
    engine::Ref<engine::GameObject> goUnlock;
    engine::Ref<engine::Text> txtPrice;
    engine::Ref<engine::Image> imgHead;
    std::vector<engine::Ref<engine::Image>> imgBodyCenter;
    std::vector<engine::Ref<engine::Image>> imgBody;
    engine::Ref<engine::Text> txtAbility;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Animator> animLock;
    engine::Ref<engine::Image> imgEgg;
    _StructChar data;
    ModelResChar* model = nullptr;
    // Scaled time of the last sound; long ago at first, so the first tap is heard.
    float timeSound = -1.0e9f;

    // Shows the character of `model`; the entry's object is named "Char_" + the character's key.
    void Init(ModelResChar* model);
    void Refresh(const _StructChar& row);
    // The texts in the current language (the entry follows every switch of it).
    void RefreshText();
    // The lock or the character, as the profile has it.
    void RefreshVariable();
    bool IsUnlock() const;
    void PlayIdle();
    void PlaySelect();
    void PlayUse();
    // The character's sound, at most once a second, and only for a character the player has.
    void PlaySound();
    // The entry's tap: focus it, and hear it.
    void OnClickBuyOrSelect();

  protected:
    void Start() override;
};
