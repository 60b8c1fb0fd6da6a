#include "tests/engine/core/TestWorld.h"

#include "engine/core/World.h"

namespace engine::test {

void ResetWorld() {
    World::Reset();
}

}  // namespace engine::test
