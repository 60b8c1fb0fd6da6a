#include <benchmark/benchmark.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/Runtime.h"
#include "engine/tween/Tweens.h"

namespace {

// A battle's worth of tweens (the room the battle asks for): 500 looping transform tweens,
// one frame step each iteration.
void BM_Frame500TransformTweens(benchmark::State& state) {
    engine::Runtime rt;
    for (int i = 0; i < 500; ++i) {
        auto* o = rt.CreateObject("o");
        engine::Tweens::LocalMove(o->GetTransform(), {10, 5, 0}, 1.0f).SetLoops(-1, engine::LoopType::Yoyo);
    }
    rt.Step();
    for (auto _ : state) rt.Step();
}
BENCHMARK(BM_Frame500TransformTweens)->Unit(benchmark::kMicrosecond);

// 300 units on the skeleton timeline, each walking with an event every pass.
void BM_Frame300Skeletons(benchmark::State& state) {
    engine::Runtime rt;
    auto json = nlohmann::ordered_json::parse(
        R"({"clips": {"walk": {"duration": 0.8, "loop": true, "events": [{"name": "step", "time": 0.4}]}}})");
    std::shared_ptr<const engine::SkeletonData> data = engine::SkeletonData::FromJson(json, "bench");
    int events = 0;
    for (int i = 0; i < 300; ++i) {
        auto* s = rt.CreateObject("unit")->AddComponent<engine::SkeletonAnimation>();
        s->SetSkeletonData(data);
        s->SetAnimation(0, "walk", true);
        s->AddEventListener([&events](engine::TrackEntry&, const engine::SkeletonEvent&) { ++events; });
    }
    for (auto _ : state) rt.Step();
    benchmark::DoNotOptimize(events);
}
BENCHMARK(BM_Frame300Skeletons)->Unit(benchmark::kMicrosecond);

}  // namespace
