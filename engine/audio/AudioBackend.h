#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

// Where sound goes. A voice is one playing clip; ids are never reused. Volumes are final
// (source volume, one-shot scale and mute already applied), 0 to 1.
class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;
    // Starts a voice; 0 when it could not start.
    virtual int Play(const std::shared_ptr<const AudioClip>& clip, float volume, float pitch, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    // Once per frame with the real time passed: ends finished voices, frees what they held.
    virtual void Update(float /*seconds*/) {}
    virtual std::string Name() const = 0;
};

// SDL_mixer on the default (or SDL_AUDIODRIVER) device; null, with a warning, when no device opens.
std::unique_ptr<IAudioBackend> CreateSdlMixerBackend();

}  // namespace engine
