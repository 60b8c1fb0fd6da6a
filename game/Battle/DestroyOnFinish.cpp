/*
 * Asks the runtime to destroy the object carrying this component.
 */
#include "Battle/DestroyOnFinish.h"

#include "engine/scene/Runtime.h"

namespace JQ {

void DestroyOnFinish::DestroySceneObject() {
    GetSceneObject()->GetRuntime()->Destroy(GetSceneObject());
}

}  // namespace JQ
