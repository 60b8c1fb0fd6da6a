/*
 * Adds a cosmetic-stream offset between -0.9 and 1.1 to the authored pitch, doing nothing without
 * an AudioSource.
 */
#include "Battle/RandomPitch.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"

namespace JQ {

void RandomPitch::Awake() {
    if (auto* source = GetSceneObject()->GetComponent<engine::AudioSource>())
        source->pitch += engine::RandomStreams::Cosmetic().Range(-0.9f, 1.1f);
}

}  // namespace JQ
