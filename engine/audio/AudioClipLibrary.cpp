#include "engine/audio/AudioClipLibrary.h"

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/audio/AudioSynth.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
std::map<std::string, std::shared_ptr<const AudioClip>>& Clips() {
    static std::map<std::string, std::shared_ptr<const AudioClip>> clips;
    return clips;
}
bool ValidName(const std::string& n) { return !n.empty() && n.find_first_of("/\\") == std::string::npos && n != ".."; }
std::string PathOf(const std::string& n) { return Application::AssetsDir() + "/audio/" + n + ".json"; }
}  // namespace

std::shared_ptr<const AudioClip> AudioClipLibrary::Get(const std::string& name) {
    std::string key = Application::AssetsDir() + "|" + name;
    if (auto it = Clips().find(key); it != Clips().end()) return it->second;
    std::shared_ptr<const AudioClip> clip;
    if (ValidName(name)) {
        std::ifstream in(PathOf(name));
        if (in) {
            try {
                clip = AudioSynth::Render(nlohmann::ordered_json::parse(in), name);
            } catch (const std::exception& e) {
                Log::Warning("[Audio] " + name + ": " + e.what());
            }
        }
    }
    if (!clip) Log::Warning("[Audio] no sound \"" + name + "\"");
    Clips()[key] = clip;
    return clip;
}

bool AudioClipLibrary::Exists(const std::string& name) {
    return ValidName(name) && std::filesystem::is_regular_file(PathOf(name));
}

void AudioClipLibrary::Reset() { Clips().clear(); }

}  // namespace engine
