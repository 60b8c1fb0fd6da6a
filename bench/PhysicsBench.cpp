/*
 * Times the physics world on its own, without stepping the runtime: one benchmark advances a
 * moving crowd, the other runs overlap queries on a crowd that no longer steps. Both build the
 * same Crowd from a fixed seed, so runs start from the same positions and velocities, and both
 * take one step before timing begins.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Random.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Runtime.h"

namespace {

// A battle's crowd: 300 dynamic trigger circles milling about a 24 x 14 unit field.
struct Crowd {
    engine::Runtime rt;
    // Borrowed from the objects in rt, so usable only while it lives.
    std::vector<engine::Rigidbody2D*> bodies;
    explicit Crowd(int count) {
        engine::Random rng(42);
        for (int i = 0; i < count; ++i) {
            auto* o = rt.CreateObject("unit");
            o->GetTransform().localPosition = {rng.Range(-12.0f, 12.0f), rng.Range(-7.0f, 7.0f), 0};
            // Even indices go on layer 9 and odd ones on 8, which splits a crowd of 300 into 150
            // each.
            o->layer = i % 2 ? 8 : 9;
            auto* b = o->AddComponent<engine::Rigidbody2D>();
            b->SetVelocity({rng.Range(-1.5f, 1.5f), rng.Range(-1.5f, 1.5f)});
            auto* c = o->AddComponent<engine::CircleCollider2D>();
            c->radius = 0.35f;
            c->isTrigger = true;
            bodies.push_back(b);
        }
    }
};

void BM_PhysicsStep300DynamicTriggers(benchmark::State& state) {
    Crowd crowd(300);
    auto& world = engine::PhysicsWorld::For(crowd.rt);
    world.Step(1.0f / 60);
    int n = 0;
    for (auto _ : state) {
        world.Step(1.0f / 60);
        // 240 steps of 1/60 s are 4 s, and a speed of 1.5 covers 6 units in that time.
        if (++n % 240 == 0)  // turn round now and then so the crowd stays on the field
            for (auto* b : crowd.bodies) b->SetVelocity(-b->Velocity());
    }
    state.counters["contacts"] = static_cast<double>(world.ContactCount());
}
BENCHMARK(BM_PhysicsStep300DynamicTriggers)->Unit(benchmark::kMicrosecond);

void BM_Physics1000CircleQueries(benchmark::State& state) {
    Crowd crowd(300);
    auto& world = engine::PhysicsWorld::For(crowd.rt);
    world.Step(1.0f / 60);
    engine::Random rng(7);
    std::vector<engine::Vector2> points;
    for (int i = 0; i < 1000; ++i) points.push_back({rng.Range(-12.0f, 12.0f), rng.Range(-7.0f, 7.0f)});
    size_t found = 0;
    for (auto _ : state) {
        // One iteration is all 1000 queries, and the mask leaves out the half of the crowd on
        // layer 8.
        for (const auto& p : points) found += world.OverlapCircle(p, 1.0f, engine::LayerMask::Of(9)).size();
    }
    benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_Physics1000CircleQueries)->Unit(benchmark::kMicrosecond);

}  // namespace
