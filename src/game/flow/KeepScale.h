#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

// Keeps its object at the world scale it was given, whatever the scale of the root above it (a screen-size
// canvas scale, a board shrunk to fit): on every activation each axis of its local scale becomes `lossyScale`
// divided by the root's scale, where the two differ.
class KeepScale : public engine::Component {
  public:
    engine::Vec3 lossyScale{1.0f, 1.0f, 1.0f};

    // Takes the object's present world scale as the one to keep (done when the object is set up).
    void RecordScale();

  protected:
    void OnEnable() override;
};
