/*
 * Refuses every screenshot: the path goes into a logged error and the answer is false.
 */
#include "platform/headless/HeadlessBackend.h"

#include "platform/Log.h"

namespace engine {

bool HeadlessBackend::SaveScreenshot(const Scene&, const std::string& path) {
    Log::Error("cannot save " + path +
               ": screenshots need the window backend, which this build does not have");
    return false;
}

}  // namespace engine
