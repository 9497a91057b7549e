#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace QxTool {

// Moves a number and a colour from one value to another over time (once, back and forth, or in a loop) and
// reports every step to a callback.
class LerpTools : public engine::Component {
  public:
    enum class LerpType { Once = 0, PingPong = 1, ToggleLoop = 2 };
    using DelLerp = std::function<void(float curValue, engine::Color curColor)>;
    using DelElementFinish = std::function<void()>;

    class Element {
      public:
        Element(float fromValue, float toValue, engine::Color fromColor, engine::Color toColor,
                float timeOnce, LerpType tp, bool ignoreTimeScale, DelLerp method);
        // White to white and no callback: the element stays idle until AddElement gives it one.
        Element(float fromValue, float toValue, float timeOnce, bool ignoreTimeScale, LerpType tp);

        void Init(float minValue, float maxValue, engine::Color formColor, engine::Color toColor,
                  float timeOnce, LerpType tp, bool ignoreTimeScale, DelLerp method);
        // Installs the step routine of the element's type and stores `finished` when given.
        void Init(DelElementFinish finished);
        bool hasStepRoutine() const { return mStep != Step::None; }
        // Runs the step routine; false when there is none.
        bool Update(float realTime, float gameTime);

        float fromValue = 0.0f;
        float toValue = 0.0f;
        engine::Color fromColor = engine::Color::Black();
        engine::Color toColor = engine::Color::White();
        float timeOnce = 1.0f;
        bool ignoreTimeScale = false;
        LerpType lerpType = LerpType::Once;
        DelLerp eventLerp;
        float timeParam = 0.0f;
        float curValue = 0.0f;
        engine::Color curColor = engine::Color::Black();
        bool forward = true;
        DelElementFinish eventFinish;

      private:
        enum class Step { None, Once, PingPong, ToggleLoop };
        void Compute();
        void Finish();
        Step mStep = Step::None;
    };

    // The instance; made on first use on an object "_FloatLerp".
    static LerpTools* instance();
    // Gives the element `method` and `finished` unless it already has a callback; appends it in any case.
    void AddElement(const std::shared_ptr<Element>& element, DelLerp method, DelElementFinish finished = {});
    // Removes the first occurrence of `element`.
    bool RemoveElement(const std::shared_ptr<Element>& element);

    std::vector<std::shared_ptr<Element>> elements;

  protected:
    void Update() override;
};

}  // namespace QxTool
