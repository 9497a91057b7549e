#pragma once

namespace engine {

// The game's frame: one fixed step of 1 / targetFrameRate seconds. Input for the frame is filled before.
void StepFrame();
// Clears every static and the scene (tests, new runs).
void ResetAll();

}  // namespace engine
