#pragma once

namespace engine {

// Frame time of the game. The game runs fixed frames of 1 / targetFrameRate seconds (unscaled), whatever the
// display does; the scaled frame time is that times the time scale (0 while an advert is open).
class Time {
  public:
    static float deltaTime();          // scaled seconds of this frame
    static float unscaledDeltaTime();  // seconds of this frame
    static float time();               // scaled seconds since start
    static float unscaledTime();       // seconds since start
    static int frameCount();

    static float timeScale();
    static void timeScale(float value);  // negative values are stored as 0

    static int targetFrameRate();
    static void targetFrameRate(int fps);  // values below 1 fall back to 60
    // Seconds of one fixed frame at the target frame rate.
    static float fixedFrameTime();

    // Called by the frame loop at the start of every frame.
    static void BeginFrame(float unscaledSeconds);
};

}  // namespace engine
