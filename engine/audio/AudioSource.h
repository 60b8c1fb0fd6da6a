#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

// A sound source on a scene object: one clip played (and maybe looped) with Play, any number
// of one-shots on top. Mute silences everything it plays without stopping it, so unmuting
// resumes a track where it is. Volume and pitch changes reach playing voices in the same frame.
class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    float volume = 1;  // 0 to 1; values outside are clamped
    float pitch = 1;   // read when a voice starts
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;

    // Starts clip from its beginning, replacing what Play started before.
    void Play();
    void Stop();
    bool IsPlaying() const;
    // Plays a clip once at volume × volumeScale, overlapping whatever plays.
    void PlayOneShot(std::shared_ptr<const AudioClip> shot, float volumeScale = 1);
    void SetVolume(float v);
    void SetMute(bool m);

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float Effective(float scale) const;
    void Sync();

    int _voice = 0;
    struct Shot {
        int voice;
        float scale;
    };
    std::vector<Shot> _shots;
    float _appliedVolume = -1;
    bool _appliedMute = false;
};

}  // namespace engine
