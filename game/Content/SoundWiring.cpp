/*
 * Creates a sound manager under the root and points the inspector at it; a second call would add
 * another and redirect the pointer.
 */
#include "Content/SoundWiring.h"

#include "Battle/SoundManager.h"
#include "JQ/Managers/JQ_Inspector.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace Content {

void WireSoundManager(engine::SceneObject& root, JQ::JQ_Inspector& inspector) {
    auto* obj = root.GetRuntime()->CreateObject("SoundManager", &root);
    inspector.soundManager = obj->AddComponent<JQ::SoundManager>();
}

}  // namespace Content
