/*
 * Reads the engine's time scale and clocks through two optional overrides held as static state,
 * which a world reset clears.
 */
#include "JQ/Managers/Manager_Time.h"

#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/scene/Runtime.h"

namespace JQ {

float Manager_Time::TimeScale() {
    if (Debug_TimeScale) return *Debug_TimeScale;
    auto* rt = engine::Runtime::Current();
    return rt ? rt->TimeScale() : 1.0f;
}

void Manager_Time::SetTimeScale(float value) {
    // An override wins over the argument: with an override of 2, a request for 0 still writes 2.
    if (auto* rt = engine::Runtime::Current()) rt->SetTimeScale(Debug_TimeScale ? *Debug_TimeScale : value);
}

engine::DateTime Manager_Time::Now() {
    engine::DateTime now = engine::DateTime::Now();
    return Debug_TimeOffset ? now.Add(*Debug_TimeOffset) : now;
}

engine::DateTime Manager_Time::UtcNow() {
    engine::DateTime now = engine::DateTime::UtcNow();
    return Debug_TimeOffset ? now.Add(*Debug_TimeOffset) : now;
}

void Manager_Time::Reset() {
    Debug_TimeScale.reset();
    Debug_TimeOffset.reset();
}

}  // namespace JQ

namespace JQ {
namespace {
// The constant exists for its initializer, which registers the hook during static initialization.
[[maybe_unused]] const bool kResetRegistered = engine::World::OnReset(
    "JQ::Manager_Time::Reset", engine::World::Layer::Game, [] { Manager_Time::Reset(); });
}  // namespace
}  // namespace JQ
