#include "JQ/Managers/Manager_Time.h"

#include "engine/core/Clock.h"
#include "engine/scene/Runtime.h"

namespace JQ {

float Manager_Time::TimeScale() {
    if (Debug_TimeScale) return *Debug_TimeScale;
    auto* rt = engine::Runtime::Current();
    return rt ? rt->TimeScale() : 1.0f;
}

void Manager_Time::SetTimeScale(float value) {
    if (auto* rt = engine::Runtime::Current()) rt->SetTimeScale(Debug_TimeScale ? *Debug_TimeScale : value);
}

int64_t Manager_Time::Now() {
    return engine::Clock::Get().LocalTicks() + Debug_TimeOffset.value_or(0);
}

int64_t Manager_Time::UtcNow() {
    return engine::Clock::Get().UtcTicks() + Debug_TimeOffset.value_or(0);
}

void Manager_Time::Reset() {
    Debug_TimeScale.reset();
    Debug_TimeOffset.reset();
}

}  // namespace JQ
