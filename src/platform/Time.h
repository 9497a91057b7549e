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
    // How many game frames a real-time frame loop runs in each fixed frame time of the clock: 1, or more to
    // watch the game faster. Unlike the time scale it changes nothing inside a frame (movement counts frames,
    // lifetimes count fixed frame times): the game only runs more of its frames a second. Values below 1 are
    // stored as 1.
    static int playSpeed();
    static void playSpeed(int frames);

    // Called by the frame loop at the start of every frame.
    static void BeginFrame(float unscaledSeconds);
};

}  // namespace engine
