/*
 * Passes a component's enabled switch and its destruction on to RuntimeInternal, which delivers
 * the enable and disable hooks.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Runtime.h"
#include "engine/scene/RuntimeInternal.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Component::~Component() {
    if (_runtime) RuntimeInternal::UnregisterComponent(*_runtime, this);
}

Transform& Component::GetTransform() const {
    return _object->GetTransform();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Without a runtime the switch is only stored; WakeAndEnable reads it once the component is
    // registered.
    if (!_runtime) return;
    RuntimeInternal::NoteTreeChange(_object);
    if (!enabled)
        RuntimeInternal::DisableComponent(*_runtime, this);
    else if (_object->ActiveInHierarchy())
        RuntimeInternal::WakeAndEnable(*_runtime, this);
}

}  // namespace engine
