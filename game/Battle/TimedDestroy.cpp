/*
 * Counts seconds down by frame time and destroys the object at zero.
 */
#include "Battle/TimedDestroy.h"

#include "engine/scene/Runtime.h"

namespace JQ {

void TimedDestroy::Update() {
    seconds -= GetSceneObject()->GetRuntime()->DeltaTime();
    if (seconds <= 0) engine::Destroy(GetSceneObject());
}

}  // namespace JQ
