#pragma once
#include "engine/scene/Component.h"

namespace engine {

// A timeline player: runs a timeline of a given duration from its start, on scaled or unscaled
// time, and stops (or wraps) at its end.
class PlayableDirector : public Component {
public:
    // ---- editor fields
    float duration = 0;
    bool loop = false;
    bool unscaledTime = false;
    bool playOnAwake = false;

    void Play();
    void Pause() { _playing = false; }
    void Stop();
    bool IsPlaying() const { return _playing; }
    float Time() const { return _time; }
    void SetTime(float seconds);

    void Awake() override;
    void Update() override;

private:
    float _time = 0;
    bool _playing = false;
};

}  // namespace engine
