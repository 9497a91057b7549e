#pragma once

#include <functional>
#include <memory>
#include <thread>

namespace engine {

// Runs the work of a service that answers the game later (an advertising service, say) away from the game
// thread. The work is a function that deals with whatever has been queued for it and returns without waiting;
// the service queues its requests (ThreadQueue), then wakes the runner. Where the platform has threads the
// work runs on a thread of its own. A platform without threads (WebAssembly in a browser) installs a runner
// of its own through SetFactory that runs the work on its timers instead; the service's code is the same.
class ServiceRunner {
  public:
    using Work = std::function<void()>;
    using Factory = std::function<std::unique_ptr<ServiceRunner>(Work work)>;

    // Stops the runner: work that is running finishes, work woken for runs first, then nothing more runs.
    virtual ~ServiceRunner() = default;

    // Something was queued for the work: it runs soon, on the runner's side.
    virtual void Wake() = 0;
    // Returns once the work has run after every Wake made before this call, so that the caller sees all it
    // led to. Called from the thread that wakes the runner.
    virtual void Sync() = 0;
    // The thread the work runs on.
    virtual std::thread::id thread() const = 0;

    // A runner for `work`: from the factory a platform installed, else one with a thread of its own.
    static std::unique_ptr<ServiceRunner> Create(Work work);
    // Installs the platform's runners; an empty factory brings back the thread of its own.
    static void SetFactory(Factory factory);
    // A runner with a thread of its own, whatever factory is installed.
    static std::unique_ptr<ServiceRunner> CreateThreaded(Work work);
};

}  // namespace engine
