#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/QxTools.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ParticleEmitter.h"

namespace QxTool {

// Small conversions and object helpers used all over the game.
class QxExtension {
  public:
    static engine::GameObject* AddSceneObject(engine::GameObject* parent,
                                              const engine::GameObject& templateObject,
                                              bool isChangeLayer = true, bool isPreSize = false) {
        return QxTools::AddSceneObj(parent, templateObject, isChangeLayer, isPreSize);
    }
    // A copy of `obj` under `obj`'s parent.
    static engine::GameObject* Clone(const engine::GameObject& obj, bool isChangeLayer = true,
                                     bool isPreSize = false) {
        return QxTools::AddSceneObj(obj.parent(), obj, isChangeLayer, isPreSize);
    }
    template <class T>
    static T* AddChild(engine::GameObject* parent, const T& templateComponent, bool isChangeLayer = true,
                       bool isPreSize = false) {
        return QxTools::AddChild<T>(parent, templateComponent, isChangeLayer, isPreSize);
    }
    template <class T>
    static T* Clone(const T& templateComponent, bool isChangeLayer = true, bool isPreSize = false) {
        return QxTools::AddChildByClone<T>(templateComponent, isChangeLayer, isPreSize);
    }
    static void SetActive(engine::Component* component, bool active) {
        if (component) SetActiveSafe(&component->gameObject(), active);
    }
    // Sets the object's own active flag only when it differs (no enable or disable notice otherwise).
    static void SetActiveSafe(engine::GameObject* obj, bool active) {
        if (obj && obj->activeSelf() != active) obj->SetActive(active);
    }

    // Emission of a particle system on or off, without stopping the particles already alive.
    static void SetEmit(engine::ParticleEmitter* particleSystem, bool isEmit) {
        if (particleSystem) particleSystem->emitting(isEmit);
    }

    // The text as a 32-bit decimal integer; bad text gives 0 and the error line "parse int error : " + text.
    static int ToInt(std::string_view text);
    // Parses without logging; nothing when the text is no 32-bit decimal integer.
    static std::optional<int> TryToInt(std::string_view text);
    static engine::Vec3 ToVec3(engine::Vec2 v) { return {v.x, v.y, 0.0f}; }
    static std::string AddlineToText(const std::string& text) { return text + "\n"; }
    // Upper-cases the first letter (the whole text when shorter than two characters).
    static std::string FirstLetterToUpper(const std::string& text);
};

}  // namespace QxTool
