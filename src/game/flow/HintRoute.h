#pragma once

#include "game/board/AxisDir.h"
#include "game/board/LevelProof.h"

// The hint: a demonstration of a level's own three-star route, its proof, played by the game's rules on the
// real board. The proof replays exactly only from the state a run of the command line starts the level in, so
// the route plays in a scene built afresh that way (kRouteScene: the proof's seed, a fresh profile, the level
// started before its first frame) and steers by the proof's keys alone, frame by frame. The player's profile
// and the run's random streams wait aside meanwhile: nothing of the route counts, and once it is over the
// level starts afresh for the player in a scene built again (kPlayScene). The state lives outside the scene,
// which is rebuilt twice, and so does the count of losses that makes the hint free.
class HintRoute {
  public:
    // The scenes the route and the player's level after it are built in (registered by the scene's content).
    static constexpr const char* kRouteScene = "HintRoute";
    static constexpr const char* kPlayScene = "HintPlay";
    // Losses of the same level in a row after which the hint needs no video.
    static constexpr int kFreeAfterLosses = 3;

    // The route of level `levelId`: the scene is built for it at the end of this frame.
    static void Request(int levelId, const LevelProof& proof);
    // The builder of kRouteScene, before it builds anything: the player's profile and the run's random
    // streams go aside, the random streams take the proof's seed.
    static void BeginRoute();
    // The builder of kRouteScene, once the route's level has started: from now on the scene plays the route
    // only.
    static void RouteStarted();
    // The level afresh for the player, in a scene built at the end of this frame. Nothing without a route.
    static void RequestPlay();
    // Leaves the route for level `levelId` of the player's (0: the start screen), in a scene built at the end
    // of this frame: what any other start of a level, a restart or the way to the menu asks for while the
    // route's scene plays.
    static void Leave(int levelId);
    // The builder of kPlayScene, before it builds anything: the player's profile and the random streams
    // come back, the game plays at its own speed again.
    static void EndRoute();

    // A route is being shown (from its scene's building until the player's level is built).
    static bool running();
    // The route's level has started in its scene (see RouteStarted): no other level plays there.
    static bool started();
    // The level whose route is shown or was last asked for.
    static int levelId();
    // The level the player's scene after the route starts: the route's, or the one a start asked for while
    // the route played (0: the start screen).
    static int playNext();

    // The snake's steering while a route runs, asked once on every game frame of play: counts the frame and
    // answers the direction of the route's key on it, NONE on most frames.
    static AxisDir Steer();
    // Game frames of play the route has run.
    static int framesRun();
    // The route's next key still to come, or null after its last.
    static const LevelProof::Turn* NextTurn();

    // The route's end: it reached the door with `stars` (or the level was lost, a proof the rules no longer
    // win: then fewer).
    static void Arrived(int stars);
    // Whether the route has ended, and the stars it took then (0 before).
    static bool arrived();
    static int stars();

    // A level played by the player (not a route) was won or lost: losses of one level in a row are counted.
    static void CountResult(int levelId, bool won);
    // The player has lost level `levelId` kFreeAfterLosses times in a row: its hint needs no video.
    static bool IsFree(int levelId);
};
