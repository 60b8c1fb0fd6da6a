/*
 * Turns JSON sound descriptions into shared clips, kept in a map by assets folder and path. Get
 * builds the path from a bare name and FromAsset takes the record's own; both load through
 * FromPath.
 */
#include "engine/audio/AudioClipLibrary.h"

#include <map>

#include "engine/audio/AudioSynth.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/ResourceStore.h"

namespace engine {

namespace {
std::map<std::string, std::shared_ptr<const AudioClip>>& Clips() {
    static std::map<std::string, std::shared_ptr<const AudioClip>> clips;
    return clips;
}
bool ValidName(const std::string& n) {
    return !n.empty() && n.find_first_of("/\\") == std::string::npos && n != "..";
}
}  // namespace

std::shared_ptr<const AudioClip> AudioClipLibrary::FromPath(const std::string& path,
                                                            const std::string& name) {
    std::string key = Application::AssetsDir() + "|" + path;
    // Failures are stored as null and return here too, so a missing or malformed sound is read and
    // warned about once until Reset.
    if (auto it = Clips().find(key); it != Clips().end()) return it->second;
    std::shared_ptr<const AudioClip> clip;
    if (ResourceStore::IsSafePath(path)) {
        if (auto text = ResourceStore::ReadText(path)) {
            try {
                // An exception from parsing or describing leaves clip null, so the caller sees the
                // same result as for a missing file.
                clip = AudioSynth::Describe(nlohmann::ordered_json::parse(*text), name);
            } catch (const std::exception& e) {
                Log::Warning("[Audio] " + name + ": " + e.what());
            }
        }
    }
    if (!clip) Log::Warning("[Audio] no sound \"" + name + "\" at " + path);
    // The name is not part of the key: a later request for this path under another name gets the
    // clip made with the first.
    Clips()[key] = clip;
    return clip;
}

std::shared_ptr<const AudioClip> AudioClipLibrary::Get(const std::string& name) {
    if (!ValidName(name)) {
        Log::Warning("[Audio] no sound \"" + name + "\"");
        return nullptr;
    }
    auto clip = FromPath("audio/" + name + ".json", name);
    // Samples() renders a clip that has not rendered yet, so Get pays that cost up front, while
    // FromAsset leaves it to the first reader. A silent clip stays in the map, but Get returns
    // null for it each time.
    if (clip && clip->Samples().empty()) return nullptr;  // renders to silence
    return clip;
}

std::shared_ptr<const AudioClip> AudioClipLibrary::FromAsset(const SoundClipAsset& asset) {
    return FromPath(asset.path, asset.name);
}

bool AudioClipLibrary::Exists(const std::string& name) {
    return ValidName(name) && ResourceStore::Exists("audio/" + name + ".json");
}

void AudioClipLibrary::Reset() {
    Clips().clear();
}

}  // namespace engine

namespace engine {
namespace {
[[maybe_unused]] const bool kResetRegistered = World::OnReset(
    "engine::AudioClipLibrary::Reset", World::Layer::Engine, [] { AudioClipLibrary::Reset(); });
}  // namespace
}  // namespace engine
