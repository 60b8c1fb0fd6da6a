/*
 * Plays one main voice and any number of overlapping one-shots through Audio::Backend(), keeping
 * only the integer voice ids it returns, where 0 means none. Since volume and mute are public and
 * may be written directly, Update calls Sync, which compares them with the last applied values and
 * passes a change on to the held voices.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace engine {

float AudioSource::Effective(float scale) const {
    if (mute) return 0;
    return std::clamp(volume, 0.0f, 1.0f) * std::clamp(scale, 0.0f, 1.0f);
}

void AudioSource::Play() {
    auto& b = Audio::Backend();
    if (_voice) b.Stop(_voice);
    _voice = clip ? b.Play(clip, Effective(1), pitch, loop) : 0;
    _appliedVolume = volume;
    _appliedMute = mute;
}

void AudioSource::Stop() {
    auto& b = Audio::Backend();
    if (_voice) b.Stop(_voice);
    _voice = 0;
    for (auto& s : _shots) b.Stop(s.voice);
    _shots.clear();
}

bool AudioSource::IsPlaying() const {
    return _voice && Audio::Backend().IsPlaying(_voice);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> shot, float volumeScale) {
    if (!shot) return;
    auto& b = Audio::Backend();
    // Shots that have ended are dropped before a new one is added, so the list does not grow with
    // each shot played.
    std::erase_if(_shots, [&b](const Shot& s) { return !b.IsPlaying(s.voice); });
    // The scale is kept beside the id for Sync: a 0.4 shot at volume 0.5 plays at 0.2, and at 0.4
    // once volume becomes 1.
    if (int v = b.Play(shot, Effective(volumeScale), pitch, false)) _shots.push_back({v, volumeScale});
}

void AudioSource::SetVolume(float v) {
    volume = v;
    Sync();
}

void AudioSource::SetMute(bool m) {
    mute = m;
    Sync();
}

void AudioSource::Sync() {
    if (volume == _appliedVolume && mute == _appliedMute) return;
    _appliedVolume = volume;
    _appliedMute = mute;
    auto& b = Audio::Backend();
    if (_voice) b.SetVolume(_voice, Effective(1));
    for (auto& s : _shots) b.SetVolume(s.voice, Effective(s.scale));
}

void AudioSource::Start() {
    if (playOnAwake && clip) Play();
}

void AudioSource::Update() {
    Runtime* rt = GetSceneObject()->GetRuntime();
    Audio::TickFrame(rt->FrameCount(), rt->UnscaledDeltaTime());
    Sync();
}

void AudioSource::OnDisable() {
    Stop();
}
void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace engine
