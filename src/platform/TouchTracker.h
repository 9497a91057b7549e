#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "platform/Input.h"

namespace engine {

// Turns pointer events (the mouse and each finger, in the order they arrived) into the touches of the next
// game frame. The game sees each touch begin on one frame and end on a later one, even when both happened
// between two frames (a quick tap, or several events while the game was busy), and a lift never swallows the
// movement before it (swipes are read on moving frames): what would overwrite a phase no frame has seen yet
// waits in a queue for the next frame.
class TouchTracker {
  public:
    enum class Kind { Down, Move, Up, Cancel };

    // `source` tells pointers apart (a finger id, or any fixed number for the mouse); positions in pixels, y
    // up.
    void Push(Kind kind, int64_t source, Vec2 position);
    // Ends every live touch (the app leaves the screen) and drops what was waiting.
    void CancelAll();
    // Applies what the coming frame can take and writes it to Input. `frameCount` is Time::frameCount(): when
    // it moved on since the last call, the touches have been seen (Input::EndFrame has run).
    void Apply(int frameCount);

    size_t waiting() const { return mQueue.size(); }

  private:
    struct Event {
        Kind kind;
        int64_t source;
        Vec2 position;
    };
    struct Live {
        int64_t source;
        Touch touch;
        // Began or Ended set since the last frame: a frame must see it before it changes.
        bool fresh;
    };

    Live* Find(int64_t source);
    int FreeFingerId() const;
    // False when the event has to wait for a frame.
    bool Take(const Event& e);

    std::deque<Event> mQueue;
    std::vector<Live> mLive;
    std::vector<Touch> mOut;
    int mFrame = -1;
    bool mWrote = false;
};

}  // namespace engine
