#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

namespace engine {
class CanvasScaler;
}
class MapManager;

// Keeps the board clear of the HUD: on every frame it scales and places the board's area (this object) so
// that the board, with its frame, fits between the top bar and the on-screen direction buttons (while they
// show), centred in what is left.
class BoardFit : public engine::Component {
  public:
    engine::Ref<engine::CanvasScaler> boardCanvas;
    engine::Ref<engine::CanvasScaler> uiCanvas;
    engine::Ref<MapManager> map;
    // The direction buttons; the board leaves room for them while they are active.
    engine::Ref<engine::GameObject> pad;
    // Panel-canvas units kept free at the top, at the bottom, and at the bottom while the pad shows.
    float topUnits = 0.0f;
    float bottomUnits = 0.0f;
    float padUnits = 0.0f;
    // The board never grows beyond this share of its canvas.
    float maxScale = 0.92f;
    // Board units of frame around the cells.
    float frame = 18.0f;

  protected:
    void LateUpdate() override;

  private:
    // What the board was last fitted to.
    struct Fit {
        float width = -1, height = -1, boardScale = 0, uiScale = 0;
        engine::Vec2 cells;
        bool padShown = false;
        float top = 0, bottom = 0, pad = 0, maxScale = 0, frame = 0;
        bool operator==(const Fit&) const = default;
    };
    Fit mFit;
    engine::Vec3 mScale;
    engine::Vec3 mPosition;
};
