/*
 * Keeps a map of live voices and a log of the plays, stops and volume changes it was asked for.
 * Ids count up from 1 and are not reused, which leaves 0 for a refused play. Time passes only
 * through Update, and a voice that runs out there disappears without a Stop event.
 */
#include "engine/audio/NullAudioBackend.h"

namespace engine {

int NullAudioBackend::Play(const std::shared_ptr<const AudioClip>& clip, float volume, float pitch,
                           bool loop) {
    if (!clip) return 0;
    int id = _next++;
    // A 2 s clip at pitch 2 lasts 1 s. A pitch of zero or less keeps the clip's own length.
    double length = pitch > 0 ? clip->Length() / pitch : clip->Length();
    _voices[id] = {clip->name, volume, loop, length};
    _events.push_back({AudioEventKind::Play, id, clip->name, volume, pitch, loop});
    return id;
}

void NullAudioBackend::Stop(int voice) {
    auto it = _voices.find(voice);
    if (it == _voices.end()) return;
    // Logged before the erase, which would invalidate the iterator read here.
    _events.push_back({AudioEventKind::Stop, voice, it->second.clip, it->second.volume, 1, it->second.loop});
    _voices.erase(it);
}

void NullAudioBackend::SetVolume(int voice, float volume) {
    auto it = _voices.find(voice);
    // Setting the same volume again is not logged, so each Volume event is a real change.
    if (it == _voices.end() || it->second.volume == volume) return;
    it->second.volume = volume;
    _events.push_back({AudioEventKind::Volume, voice, it->second.clip, volume, 1, it->second.loop});
}

bool NullAudioBackend::IsPlaying(int voice) const {
    return _voices.count(voice) != 0;
}

void NullAudioBackend::Update(float seconds) {
    for (auto it = _voices.begin(); it != _voices.end();) {
        if (!it->second.loop) it->second.remaining -= seconds;
        if (!it->second.loop && it->second.remaining <= 0)
            it = _voices.erase(it);
        else
            ++it;
    }
}

std::vector<AudioEvent> NullAudioBackend::EventsOf(AudioEventKind kind) const {
    std::vector<AudioEvent> out;
    for (const auto& e : _events)
        if (e.kind == kind) out.push_back(e);
    return out;
}

float NullAudioBackend::VolumeOf(int voice) const {
    auto it = _voices.find(voice);
    return it == _voices.end() ? 0.0f : it->second.volume;
}

}  // namespace engine
