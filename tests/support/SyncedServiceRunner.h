#pragma once

#include <memory>
#include <thread>
#include <utility>

#include "platform/ServiceRunner.h"

namespace testing_support {

// A service runner as a platform without threads has one: the work runs on the caller's thread, and only when
// the caller syncs (a browser whose timers have not fired yet). Install it with Install(); Uninstall() brings
// back the thread of its own.
class SyncedServiceRunner : public engine::ServiceRunner {
  public:
    explicit SyncedServiceRunner(Work work) : mWork(std::move(work)) {}
    ~SyncedServiceRunner() override { Sync(); }
    void Wake() override { mWoken = true; }
    void Sync() override {
        if (!mWoken) return;
        mWoken = false;
        mWork();
    }
    std::thread::id thread() const override { return mThread; }

    static void Install() {
        engine::ServiceRunner::SetFactory(
            [](Work work) { return std::make_unique<SyncedServiceRunner>(std::move(work)); });
    }
    static void Uninstall() { engine::ServiceRunner::SetFactory(nullptr); }

  private:
    Work mWork;
    std::thread::id mThread = std::this_thread::get_id();
    bool mWoken = false;
};

}  // namespace testing_support
