/*
 * Counts down frame time from Start and destroys its object once, disarming first so the request
 * is not repeated.
 */
#include "Battle/Destroyer.h"

#include "engine/scene/Runtime.h"

namespace JQ {

void Destroyer::Start() {
    _left = lifeTime;
    _armed = true;
}

void Destroyer::Update() {
    if (!_armed) return;
    _left -= GetSceneObject()->GetRuntime()->DeltaTime();
    if (_left > 0) return;
    _armed = false;
    GetSceneObject()->GetRuntime()->Destroy(GetSceneObject());
}

}  // namespace JQ
