#include "platform/ServiceRunner.h"

#include <utility>
#include <vector>

#include "platform/ThreadQueue.h"

namespace engine {

namespace {
// The work on a thread of its own. Each Wake queues a token; the thread takes every token queued so far, runs
// the work once for all of them and marks them handled, which is what Sync waits for.
class ThreadedRunner : public ServiceRunner {
  public:
    explicit ThreadedRunner(Work work) : mWork(std::move(work)) {
        mThread = std::thread([this] { Serve(); });
    }
    ~ThreadedRunner() override {
        mWakes.Close();
        mThread.join();
    }
    void Wake() override { mWakes.Push(1); }
    void Sync() override { mWakes.WaitUntilHandled(); }
    std::thread::id thread() const override { return mThread.get_id(); }

  private:
    void Serve() {
        std::vector<char> tokens;
        tokens.reserve(64);
        while (mWakes.WaitAndTake(tokens)) {
            tokens.clear();
            mWork();
            mWakes.Handled();
        }
    }

    Work mWork;
    ThreadQueue<char> mWakes;
    std::thread mThread;
};

ServiceRunner::Factory& InstalledFactory() {
    static ServiceRunner::Factory factory;
    return factory;
}
}  // namespace

std::unique_ptr<ServiceRunner> ServiceRunner::Create(Work work) {
    if (const Factory& factory = InstalledFactory())
        if (std::unique_ptr<ServiceRunner> runner = factory(work)) return runner;
    return CreateThreaded(std::move(work));
}

std::unique_ptr<ServiceRunner> ServiceRunner::CreateThreaded(Work work) {
    return std::make_unique<ThreadedRunner>(std::move(work));
}

void ServiceRunner::SetFactory(Factory factory) {
    InstalledFactory() = std::move(factory);
}

}  // namespace engine
