#pragma once

#include "framework/TypeName.h"
#include "platform/Log.h"

namespace QxTool {

// How a lower folder of the game reaches a manager of a higher one without knowing it: the lower folder
// declares a small interface I, the higher folder implements it and links the port to its own accessor, once,
// when the program starts (see QXTOOL_LINK_PORT). The accessor keeps its own rules: found on first use, an
// error line of its own when there is no instance. A port that nothing linked answers null with an error line
// naming I.
template <class I>
class Port {
  public:
    // The accessor of the implementation; `quiet` asks for no error line when there is none.
    using Finder = I* (*)(bool quiet);

    static bool Link(Finder finder) {
        Slot() = finder;
        return true;
    }
    // The implementation, or null with the accessor's error line.
    static I* Get() { return Find(false); }
    // The implementation, or null without an error line (for optional managers).
    static I* TryGet() { return Find(true); }

  private:
    static I* Find(bool quiet) {
        if (Finder f = Slot()) return f(quiet);
        if (!quiet) engine::Log::Error(FullTypeName<I>() + " - no manager implements it");
        return nullptr;
    }
    static Finder& Slot() {
        static Finder finder = nullptr;
        return finder;
    }
};

}  // namespace QxTool

// Links the port of interface I to an accessor `(bool quiet) -> I*` when the program starts. Placed in the
// .cpp of the implementation, so that whatever links the manager also links its port.
#define QXTOOL_LINK_PORT(I, finder) \
    [[maybe_unused]] static const bool qxPortLinked_##I = ::QxTool::Port<I>::Link(finder)
