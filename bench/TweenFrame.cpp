// One frame of a screen full of motion: 300 objects each with a ping-pong scale tween, a looping eased
// position tween on a curve and a spin, and the camera shaking all the while. The heap allocations made
// during the timed frames are counted (CountAllocations.h).

#include <benchmark/benchmark.h>

#include "CountAllocations.h"
#include "framework/QxRotate.h"
#include "framework/QxTime.h"
#include "framework/TweenPosition.h"
#include "framework/TweenScale.h"
#include "platform/Camera.h"
#include "platform/CameraShake.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace {

constexpr int kObjects = 300;

// Called afresh by each run of the benchmark, which the library may enter several times while
// settling on an iteration count; the reset keeps one run's 300 objects from piling onto the
// next's.
void Build() {
    engine::ResetAll();
    engine::Scene& scene = engine::Scene::Active();
    QxTool::QxTime::mInst();
    engine::GameObject* cam = scene.Create("Camera");
    cam->AddComponent<engine::Camera>();
    engine::CameraShake::Params endless;
    // About a billion shakes, and no decay, so that the shaking outlasts the timed frames; the
    // check after the loop depends on it.
    endless.numberOfShakes = 1 << 30;
    endless.shakeAmount = {6, 6, 0};
    endless.rotationAmount = {0, 0, 1};
    endless.distance = 1.0f;
    endless.speed = 16.0f;
    endless.decay = 0.0f;
    cam->AddComponent<engine::CameraShake>()->Shake(endless);
    for (int i = 0; i < kObjects; ++i) {
        engine::GameObject* go = scene.CreateUI("Moving");
        // The second argument differs for each object, from 0.5 for the first to 0.799 for the
        // last (0.5 + 0.001 * 299).
        auto* scale = QxTool::TweenScale::Begin(*go, 0.5f + 0.001f * static_cast<float>(i), {1.2f, 1.2f, 1});
        scale->style = QxTool::QxTweener::Style::PingPong;
        scale->method = QxTool::QxTweener::Method::EaseInOut;
        auto* move = go->AddComponent<QxTool::TweenPosition>();
        move->to = {100, 40, 0};
        move->duration = 1.3f;
        move->style = QxTool::QxTweener::Style::Loop;
        move->method = QxTool::QxTweener::Method::BounceOut;
        move->animationCurve = engine::AnimationCurve{{0, 0, 0, 2}, {0.7f, 1.1f, 0, 0}, {1, 1, 0, 0}};
        go->AddComponent<QxTool::QxRotate>()->rotateSpeed = {0, 0, 90};
    }
}

void BM_FrameFullOfTweens(benchmark::State& state) {
    Build();
    // Untimed frames first, so that allocations made only as the tweens start stay out of the
    // count.
    for (int i = 0; i < 120; ++i)
        engine::StepFrame();
    const long long before = gAllocations.load();
    for (auto _ : state)
        engine::StepFrame();
    // Read before the counters are filled in, as adding entries to state.counters can itself
    // allocate.
    const long long allocations = gAllocations.load() - before;
    // kAvgIterations divides by the number of timed frames: 600 allocations over 300 frames would
    // show as 2.
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["objects"] = kObjects;
    // A zero offset here marks the run as failed, so that no figure is taken from a still camera.
    // It has to come before the reset below, while the scene still stands.
    if (!engine::Camera::main() || engine::Camera::main()->shakeOffset == engine::Vec3{})
        state.SkipWithError("the camera stopped shaking");
    engine::ResetAll();
}
BENCHMARK(BM_FrameFullOfTweens)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
