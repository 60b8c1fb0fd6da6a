#include "engine/scene/Component.h"

#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Component::~Component() {
    if (_runtime) _runtime->UnregisterComponent(this);
}

Transform& Component::GetTransform() const {
    return _object->GetTransform();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (!_runtime) return;
    if (!enabled)
        _runtime->DisableComponent(this);
    else if (_object->ActiveInHierarchy())
        _runtime->WakeAndEnable(this);
}

}  // namespace engine
