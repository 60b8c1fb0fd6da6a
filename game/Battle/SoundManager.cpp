/*
 * Plays one looping music track and one-shot effects through two audio sources, and mutes them by
 * the switches in the save record. Clip names are resolved through the resource registry, and a
 * name without a clip leaves the current sound as it is. The sources are made in Start, so play
 * calls before that do nothing. Init must have supplied the save manager by then, because Start
 * reads the settings.
 */
#include "Battle/SoundManager.h"

#include <stdexcept>

#include "JQ/Managers/Manager_ResourceAsset.h"
#include "JQ/Managers/Manager_Save.h"
#include "JQ/Managers/Managers.h"
#include "JQ/Managers/Scene/Manager_UI.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/resources/FileAssets.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace JQ {

void SoundManager::Init(Manager_Save* saveMg, Manager_UI* uiMg) {
    manager_Save = saveMg;
    manager_Ui = uiMg;
}

void SoundManager::Awake() {
    if (Instance) {
        // A later scene brought its own; the first one stays in charge.
        GetSceneObject()->GetRuntime()->Destroy(GetSceneObject());
        return;
    }
    Instance = this;
    engine::SceneObject* top = GetSceneObject();
    while (top->Parent()) top = top->Parent();
    // Under the root it already survives with it; only a stand-alone object marks itself.
    if (!top->SurvivesSceneLoad()) GetSceneObject()->GetRuntime()->DontDestroyOnLoad(GetSceneObject());
}

void SoundManager::Start() {
    // A duplicate waiting for its destruction must not start music of its own.
    if (Instance.Get() != this) return;
    auto* sfx = GetSceneObject()->AddComponent<engine::AudioSource>();
    sfx->loop = false;
    sfxSource = sfx;
    auto* music = GetSceneObject()->AddComponent<engine::AudioSource>();
    music->loop = true;
    musicSource = music;
    // The track starts before the switches are read; LoadSettings then mutes it in the same call
    // if music is off, so a later toggle only has to unmute.
    PlayBGM("Main", 0.5f);
    LoadSettings();
}

// Gives null when the registry or the asset is not there, which both play paths treat as nothing
// to play.
std::shared_ptr<const engine::AudioClip> SoundManager::FindClip(const std::string& name) {
    auto* registry = Managers::Get<Manager_ResourceAsset>();
    if (!registry) return nullptr;
    auto asset = registry->GetByCategory<engine::SoundClipAsset>(name, ResourceCategory::SoundClip);
    return asset ? engine::AudioClipLibrary::FromAsset(*asset) : nullptr;
}

void SoundManager::PlayBGM(const std::string& name, float volume) {
    auto* music = musicSource.Get();
    if (!music) return;
    auto clip = FindClip(name);
    if (!clip) return;
    music->clip = clip;
    music->SetVolume(volume);
    music->Play();
}

void SoundManager::PlaySFX(const std::string& name, float volume) {
    PlaySFX(FindClip(name), volume);
}

void SoundManager::PlaySFX(std::shared_ptr<const engine::AudioClip> clip, float volume) {
    auto* sfx = sfxSource.Get();
    if (!sfx || !clip) return;
    sfx->PlayOneShot(std::move(clip), volume);
}

// Throws when Init supplied no save manager, so the switch methods and Start depend on Init.
Manager_Save& SoundManager::Save() const {
    if (!manager_Save) throw std::logic_error("[SoundManager] Init was not given a save manager");
    return *manager_Save;
}

bool SoundManager::IsMusicOn() const {
    return Save().Save.MusicOn;
}

bool SoundManager::IsSoundOn() const {
    return Save().Save.SoundOn;
}

void SoundManager::ToggleMusic() {
    bool isOn = !Save().Save.MusicOn;
    // Source and record both take the one computed value, so they agree afterwards.
    SetMusic(isOn);
    Save().Save.MusicOn = isOn;
}

void SoundManager::ToggleSound() {
    bool isOn = !Save().Save.SoundOn;
    SetSound(isOn);
    Save().Save.SoundOn = isOn;
}

void SoundManager::LoadSettings() {
    SetMusic(Save().Save.MusicOn);
    SetSound(Save().Save.SoundOn);
}

void SoundManager::SetMusic(bool isOn) {
    if (auto* music = musicSource.Get()) music->SetMute(!isOn);
}

void SoundManager::SetSound(bool isOn) {
    if (auto* sfx = sfxSource.Get()) sfx->SetMute(!isOn);
}

}  // namespace JQ

namespace JQ {
namespace {
// The static reference outlives a world, so it is cleared on reset; if it still held a manager,
// the next one's Awake would destroy its own object.
[[maybe_unused]] const bool kResetRegistered = engine::World::OnReset(
    "JQ::SoundManager::Instance", engine::World::Layer::Game, [] { SoundManager::Instance.Reset(); });
}  // namespace
}  // namespace JQ
