/*
 * Holds the progress of a demonstrated route in one static record, which outlives the scene loads
 * that begin and end it. Request stores the level and proof and loads the route scene; BeginRoute
 * then rewinds the progress and sets the player's profile and random state aside. Steer hands out
 * the proof's turns by counting frames, until Leave loads the play scene and EndRoute puts back
 * what BeginRoute set aside. A separate record counts consecutive losses.
 */
#include "game/flow/HintRoute.h"

#include "game/player/PlayerData.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Statics.h"
#include "platform/Time.h"

namespace {
struct RouteState {
    int levelId = 0;
    LevelProof proof;
    bool running = false;
    bool started = false;
    bool arrived = false;
    // The level the player's scene after the route starts (0: none, the start screen).
    int playNext = 0;
    int stars = 0;
    int frame = 0;
    // Index in proof.turns of the first turn not yet handed out; equal to the size once all are.
    size_t next = 0;
    // The run's random streams while the route draws from its own.
    engine::Random::State kept;
};

struct LossCount {
    int levelId = 0;
    int losses = 0;
};

RouteState& Route() {
    static RouteState state;
    ENGINE_REGISTER_STATIC_RESET([] { Route() = RouteState{}; });
    return state;
}

LossCount& Losses() {
    static LossCount count;
    ENGINE_REGISTER_STATIC_RESET([] { Losses() = LossCount{}; });
    return count;
}
}  // namespace

void HintRoute::Request(int levelId, const LevelProof& proof) {
    RouteState& r = Route();
    // Steer reads the stored proof, so it must not be replaced while a route runs.
    if (r.running) return;
    r.levelId = levelId;
    r.proof = proof;
    engine::Scene::Active().LoadScene(kRouteScene);
}

void HintRoute::BeginRoute() {
    RouteState& r = Route();
    // A second pass would save the reseeded random state over `kept` and lose the player's own.
    if (r.running) return;
    r.running = true;
    r.started = false;
    r.arrived = false;
    r.playNext = r.levelId;
    r.stars = 0;
    r.frame = 0;
    r.next = 0;
    r.kept = engine::Random::GetState();
    engine::Random::InitState(r.proof.seed);
    PlayerData::instance()->BeginSandbox();
    // The new scene has no full-screen ad open, and the route starts at the game's own pace.
    engine::Time::timeScale(1.0f);
    engine::Time::playSpeed(1);
}

void HintRoute::RouteStarted() {
    if (Route().running) Route().started = true;
}

void HintRoute::RequestPlay() {
    Leave(Route().levelId);
}

void HintRoute::Leave(int levelId) {
    RouteState& r = Route();
    if (!r.running) return;
    // `running` stays true until EndRoute, so a further Leave before then simply overwrites the
    // level.
    r.playNext = levelId;
    engine::Scene::Active().LoadScene(kPlayScene);
}

void HintRoute::EndRoute() {
    RouteState& r = Route();
    if (!r.running) return;
    // playNext is left as it is, so it can still be read after the route has ended.
    r.running = false;
    r.started = false;
    PlayerData::instance()->EndSandbox();
    engine::Random::SetState(r.kept);
    engine::Time::playSpeed(1);
}

bool HintRoute::running() {
    return Route().running;
}

bool HintRoute::started() {
    return Route().running && Route().started;
}

int HintRoute::levelId() {
    return Route().levelId;
}

int HintRoute::playNext() {
    return Route().playNext;
}

AxisDir HintRoute::Steer() {
    RouteState& r = Route();
    if (!r.running) return AxisDir::NONE;
    // Counted before the comparison, so the first call is frame 1. With turns at frames 3 and 7,
    // calls 1 and 2 give NONE, call 3 gives the first turn, and call 7 the second. Turns must
    // therefore stand in rising frame order.
    ++r.frame;
    const auto& turns = r.proof.turns;
    if (r.next >= turns.size() || turns[r.next].frame != r.frame) return AxisDir::NONE;
    return turns[r.next++].dir;
}

int HintRoute::framesRun() {
    return Route().frame;
}

const LevelProof::Turn* HintRoute::NextTurn() {
    const RouteState& r = Route();
    return r.running && r.next < r.proof.turns.size() ? &r.proof.turns[r.next] : nullptr;
}

void HintRoute::Arrived(int stars) {
    RouteState& r = Route();
    // Only the first arrival counts; later ones cannot change the stars.
    if (!r.running || r.arrived) return;
    r.arrived = true;
    r.stars = stars;
}

bool HintRoute::arrived() {
    return Route().running && Route().arrived;
}

int HintRoute::stars() {
    return arrived() ? Route().stars : 0;
}

void HintRoute::CountResult(int levelId, bool won) {
    if (Route().running) return;
    LossCount& c = Losses();
    if (won) {
        c = LossCount{};
        return;
    }
    // Losses on levels 5, 5 and 7 leave level 7 with a count of 1.
    if (c.levelId != levelId) c = LossCount{levelId, 0};
    ++c.losses;
}

bool HintRoute::IsFree(int levelId) {
    const LossCount& c = Losses();
    return c.levelId == levelId && c.losses >= kFreeAfterLosses;
}
