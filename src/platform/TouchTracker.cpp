#include "platform/TouchTracker.h"

namespace engine {

namespace {
// A game that stops taking frames (in the background) must not gather pointer movement without end.
constexpr size_t kMaxWaiting = 1024;

bool IsOver(TouchPhase p) {
    return p == TouchPhase::Ended || p == TouchPhase::Canceled;
}
}  // namespace

void TouchTracker::Push(Kind kind, int64_t source, Vec2 position) {
    if (mQueue.size() >= kMaxWaiting && (kind == Kind::Move || kind == Kind::Down)) return;
    mQueue.push_back(Event{kind, source, position});
}

void TouchTracker::CancelAll() {
    mQueue.clear();
    for (const Live& l : mLive)
        if (!IsOver(l.touch.phase)) mQueue.push_back(Event{Kind::Cancel, l.source, l.touch.position});
}

TouchTracker::Live* TouchTracker::Find(int64_t source) {
    for (Live& l : mLive)
        if (l.source == source) return &l;
    return nullptr;
}

int TouchTracker::FreeFingerId() const {
    for (int id = 0;; ++id) {
        bool used = false;
        for (const Live& l : mLive)
            used = used || l.touch.fingerId == id;
        if (!used) return id;
    }
}

bool TouchTracker::Take(const Event& e) {
    Live* l = Find(e.source);
    switch (e.kind) {
        case Kind::Down:
            if (l && IsOver(l->touch.phase)) return false;  // the last lift is not seen yet
            if (l) {
                // A second press of a pointer already down: read it as movement.
                return Take(Event{Kind::Move, e.source, e.position});
            }
            mLive.push_back(Live{e.source, Touch{FreeFingerId(), e.position, {}, TouchPhase::Began}, true});
            return true;
        case Kind::Move:
            if (!l || IsOver(l->touch.phase)) return true;  // nothing to move: dropped
            if (l->fresh) return false;                     // the press is not seen yet
            l->touch.deltaPosition = l->touch.deltaPosition + (e.position - l->touch.position);
            l->touch.position = e.position;
            l->touch.phase = TouchPhase::Moved;
            return true;
        case Kind::Up:
        case Kind::Cancel:
            if (!l || IsOver(l->touch.phase)) return true;
            if (l->fresh) return false;
            // A lift waits for a frame to see the last movement: swipes are read from moving frames.
            if (e.kind == Kind::Up && l->touch.phase == TouchPhase::Moved) return false;
            l->touch.deltaPosition = l->touch.deltaPosition + (e.position - l->touch.position);
            l->touch.position = e.position;
            l->touch.phase = e.kind == Kind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
            l->fresh = true;
            return true;
    }
    return true;
}

void TouchTracker::Apply(int frameCount) {
    if (frameCount != mFrame) {
        // What Input::EndFrame did to the frame's touches: lifted ones gone, the others at rest.
        mFrame = frameCount;
        size_t kept = 0;
        for (Live& l : mLive) {
            if (IsOver(l.touch.phase)) continue;
            l.touch.phase = TouchPhase::Stationary;
            l.touch.deltaPosition = {};
            l.fresh = false;
            mLive[kept++] = l;
        }
        mLive.resize(kept);
    }
    while (!mQueue.empty() && Take(mQueue.front()))
        mQueue.pop_front();
    // With no pointer down and none just lifted, Input is left alone (a script may be feeding it).
    if (mLive.empty() && !mWrote) return;
    mOut.clear();
    for (const Live& l : mLive)
        mOut.push_back(l.touch);
    Input::SetTouches(mOut);
    mWrote = !mLive.empty();
}

}  // namespace engine
