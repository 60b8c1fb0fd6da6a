/*
 * Fetches the audio source of its own object at start and gives it the hit clip; a hit during
 * playback is dropped, not queued.
 */
#include "Battle/PointerBehavior.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"

namespace JQ {

void PointerBehavior::Start() {
    audioSource = GetSceneObject()->GetComponent<engine::AudioSource>();
    if (audioSource && pointerHit) audioSource->clip = pointerHit;
}

void PointerBehavior::Hithandler() {
    engine::AudioSource* source = audioSource.Get();
    if (source && pointerHit && !source->IsPlaying()) source->Play();
}

}  // namespace JQ
