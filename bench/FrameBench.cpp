#include <benchmark/benchmark.h>

#include "engine/scene/Runtime.h"

namespace {

class EmptyUpdate : public engine::Component {
public:
    void Update() override {}
};

// One frame step of a scene of 10,000 components with an empty per-frame hook.
// The "per_component" counter is the time per component per step.
void BM_FrameStep10kComponents(benchmark::State& state) {
    engine::Runtime rt;
    const int count = 10000;
    for (int i = 0; i < count / 10; ++i) {
        auto* obj = rt.CreateObject("o");
        for (int k = 0; k < 10; ++k) obj->AddComponent<EmptyUpdate>();
    }
    rt.Step();
    for (auto _ : state) rt.Step();
    state.counters["per_component"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameStep10kComponents)->Unit(benchmark::kMicrosecond);

}  // namespace
