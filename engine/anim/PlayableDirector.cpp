/*
 * Keeps a playback clock that Update moves on while the playing flag is set; the other methods
 * only change the flag or the clock.
 */
#include "engine/anim/PlayableDirector.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void PlayableDirector::Awake() {
    if (playOnAwake) Play();
}

void PlayableDirector::Play() {
    // Play restarts a clock resting at the end, but resumes a paused one where it stood.
    if (!_playing && _time >= duration) _time = 0;
    _playing = true;
}

void PlayableDirector::Stop() {
    _playing = false;
    _time = 0;
}

void PlayableDirector::SetTime(float seconds) {
    _time = std::clamp(seconds, 0.0f, std::max(duration, 0.0f));
}

void PlayableDirector::Update() {
    if (!_playing) return;
    Runtime* rt = GetSceneObject()->GetRuntime();
    _time += unscaledTime ? rt->UnscaledDeltaTime() : rt->DeltaTime();
    if (_time < duration) return;
    if (loop && duration > 0) {
        // Keeps the overshoot: with duration 2, a time of 2.1 goes on from 0.1.
        _time = std::fmod(_time, duration);
    } else {
        _time = std::max(duration, 0.0f);
        _playing = false;
    }
}

}  // namespace engine
