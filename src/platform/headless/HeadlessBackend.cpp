/*
 * Runs the game without drawing, and turns SIGINT and SIGTERM into a flag that makes PumpEvents
 * return false.
 */
#include "platform/headless/HeadlessBackend.h"

#include <signal.h>

#include "platform/Log.h"

namespace engine {

namespace {
// A handler may interrupt any instruction, so it only stores to a volatile sig_atomic_t, a type
// the language lets it write.
volatile sig_atomic_t gStopSignal = 0;

void OnStopSignal(int signal) {
    gStopSignal = signal;
}
}  // namespace

void HeadlessBackend::CatchStopSignals() {
    struct sigaction stop {};
    stop.sa_handler = &OnStopSignal;
    sigemptyset(&stop.sa_mask);
    ::sigaction(SIGINT, &stop, nullptr);
    ::sigaction(SIGTERM, &stop, nullptr);
}

bool HeadlessBackend::PumpEvents() {
    return gStopSignal == 0;
}

int HeadlessBackend::stopSignal() {
    return gStopSignal;
}

bool HeadlessBackend::SaveScreenshot(const Scene&, const std::string& path) {
    Log::Error("cannot save " + path +
               ": screenshots need the window backend, which this build does not have");
    return false;
}

}  // namespace engine
