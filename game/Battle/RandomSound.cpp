/*
 * Sets a cosmetic-stream pick from _clips on the source before playing it; without a source or
 * clips nothing happens.
 */
#include "Battle/RandomSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"

namespace JQ {

void RandomSound::Start() {
    engine::AudioSource* source = _source.Get();
    if (!source || _clips.empty()) return;
    source->clip = _clips[static_cast<size_t>(engine::RandomStreams::Cosmetic().NextBelow(_clips.size()))];
    source->Play();
}

}  // namespace JQ
