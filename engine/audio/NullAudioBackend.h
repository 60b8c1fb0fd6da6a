#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

enum class AudioEventKind { Play, Stop, Volume };

struct AudioEvent {
    AudioEventKind kind;
    int voice;
    std::string clip;
    float volume;
    float pitch;
    bool loop;
};

// Plays nothing and writes down what it was asked. Voices end when stopped or, for clips that
// do not loop, once Update has passed their length (at their pitch).
class NullAudioBackend final : public IAudioBackend {
public:
    int Play(const std::shared_ptr<const AudioClip>& clip, float volume, float pitch, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;
    void Update(float seconds) override;
    std::string Name() const override { return "null"; }

    const std::vector<AudioEvent>& Events() const { return _events; }
    void ClearEvents() { _events.clear(); }
    // Events of one kind, in order.
    std::vector<AudioEvent> EventsOf(AudioEventKind kind) const;
    float VolumeOf(int voice) const;
    size_t PlayingCount() const { return _voices.size(); }

private:
    struct Voice {
        std::string clip;
        float volume;
        bool loop;
        double remaining;
    };
    std::map<int, Voice> _voices;
    std::vector<AudioEvent> _events;
    int _next = 1;
};

}  // namespace engine
