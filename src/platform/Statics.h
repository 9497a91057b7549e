#pragma once

#include <functional>

namespace engine {

// The one reset point for every static of the game: singleton instances, table singletons, the profile, the
// engine's own services. Each registers a reset function once; ResetAll runs them all (newest first), so that
// every test and every new scene starts clean.
class Statics {
  public:
    static void Register(std::function<void()> reset);
    static void ResetAll();
};

// Registers `reset` the first time this is reached for a given call site's static.
#define ENGINE_REGISTER_STATIC_RESET(fn)           \
    do {                                           \
        static const bool engineRegistered_ = [] { \
            ::engine::Statics::Register(fn);       \
            return true;                           \
        }();                                       \
        (void)engineRegistered_;                   \
    } while (false)

}  // namespace engine
