/*
 * Resets the process-wide world and plays a Runtime forward by whole fixed steps.
 */
#include "tests/engine/core/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/scene/Runtime.h"

namespace engine::test {
namespace {

int FramesFor(const Runtime& runtime, double seconds) {
    // Rounds up, less a hair for rounding noise: with 0.25 s steps, 1 s takes 4 frames and 1.1 s
    // takes 5.
    return static_cast<int>(std::ceil(seconds / static_cast<double>(runtime.FixedDeltaTime()) - 1e-9));
}

}  // namespace

void ResetWorld() {
    World::Reset();
}

void RunFor(Runtime& runtime, double seconds) {
    const int frames = std::max(1, FramesFor(runtime, seconds));
    for (int i = 0; i < frames; ++i) runtime.Step();
}

bool RunUntil(Runtime& runtime, const std::function<bool()>& done, const std::string& what,
              double maxSeconds) {
    const int maxFrames = FramesFor(runtime, maxSeconds);
    // Checks once more than it steps, so the state after the last frame counts too.
    for (int i = 0; i <= maxFrames; ++i) {
        if (done()) return true;
        if (i < maxFrames) runtime.Step();
    }
    ADD_FAILURE() << "Waited " << maxSeconds << " s for " << what << " in vain";
    return false;
}

}  // namespace engine::test
