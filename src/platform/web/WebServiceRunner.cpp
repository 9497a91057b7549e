#include "platform/web/WebServiceRunner.h"

#include <emscripten/emscripten.h>

#include <cstdint>
#include <unordered_map>
#include <utility>

namespace engine {

namespace {
// The runners alive, by a key that a timer carries: a timer set for a runner that has gone since finds no
// one.
std::unordered_map<int, WebServiceRunner*>& Live() {
    static std::unordered_map<int, WebServiceRunner*> live;
    return live;
}
int gNextKey = 1;
}  // namespace

WebServiceRunner::WebServiceRunner(Work work)
    : mWork(std::move(work)), mThread(std::this_thread::get_id()), mKey(gNextKey++) {
    Live()[mKey] = this;
}

WebServiceRunner::~WebServiceRunner() {
    // Work woken for runs before the runner goes, as it does on a thread.
    RunIfWoken();
    Live().erase(mKey);
}

std::unique_ptr<ServiceRunner> WebServiceRunner::Make(Work work) {
    return std::make_unique<WebServiceRunner>(std::move(work));
}

void WebServiceRunner::Wake() {
    mWoken = true;
    if (mTimerSet) return;
    mTimerSet = true;
    emscripten_async_call(&WebServiceRunner::OnTimer, reinterpret_cast<void*>(static_cast<intptr_t>(mKey)),
                          0);
}

void WebServiceRunner::Sync() {
    RunIfWoken();
}

void WebServiceRunner::OnTimer(void* key) {
    auto it = Live().find(static_cast<int>(reinterpret_cast<intptr_t>(key)));
    if (it == Live().end()) return;
    it->second->mTimerSet = false;
    it->second->RunIfWoken();
}

void WebServiceRunner::RunIfWoken() {
    // The work never waits, and a Wake from inside it is taken up by the next run.
    if (!mWoken || mRunning) return;
    mWoken = false;
    mRunning = true;
    mWork();
    mRunning = false;
}

}  // namespace engine
