#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
}

namespace JQ {

class Manager_Save;
class Manager_UI;

// Music and effects for the whole run. Clips are looked up by name among the SoundClip
// resources; the music and sound switches live in the save record, the sources only follow them.
class SoundManager : public engine::Component {
public:
    // The one live sound manager; reads empty once it is gone.
    static inline engine::Ref<SoundManager> Instance;

    engine::Ref<engine::AudioSource> sfxSource;
    engine::Ref<engine::AudioSource> musicSource;
    engine::Ref<Manager_Save> manager_Save;
    // Kept for the hub's own use; clip lookups go straight to the resource registry it leads to.
    engine::Ref<Manager_UI> manager_Ui;

    // Called by the root after the managers' first step, before this component's first frame.
    void Init(Manager_Save* saveMg, Manager_UI* uiMg);

    void PlayBGM(const std::string& name, float volume);
    void PlaySFX(const std::string& name, float volume);
    void PlaySFX(std::shared_ptr<const engine::AudioClip> clip, float volume);
    void ToggleMusic();
    void ToggleSound();
    bool IsMusicOn() const;
    bool IsSoundOn() const;

    void Awake() override;
    void Start() override;

private:
    void LoadSettings();
    void SetMusic(bool isOn);
    void SetSound(bool isOn);
    Manager_Save& Save() const;
    static std::shared_ptr<const engine::AudioClip> FindClip(const std::string& name);
};

}  // namespace JQ
