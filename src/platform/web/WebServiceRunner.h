#pragma once

#include <memory>

#include "platform/ServiceRunner.h"

namespace engine {

// A service's work in a page without threads: a Wake sets a browser timer that runs the work soon after the
// current task, between the page's frames; Sync runs it at once when the timer has not fired yet, so a frame
// that needs the answers never waits for a thread that is not there.
class WebServiceRunner : public ServiceRunner {
  public:
    explicit WebServiceRunner(Work work);
    ~WebServiceRunner() override;
    WebServiceRunner(const WebServiceRunner&) = delete;
    WebServiceRunner& operator=(const WebServiceRunner&) = delete;

    void Wake() override;
    void Sync() override;
    std::thread::id thread() const override { return mThread; }

    // The factory the browser backend installs (ServiceRunner::SetFactory).
    static std::unique_ptr<ServiceRunner> Make(Work work);

  private:
    static void OnTimer(void* key);
    void RunIfWoken();

    Work mWork;
    std::thread::id mThread;
    int mKey;
    bool mWoken = false;
    bool mTimerSet = false;
    bool mRunning = false;
};

}  // namespace engine
