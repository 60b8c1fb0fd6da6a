#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/resources/FileAssets.h"

namespace engine {

// Clips made from their descriptions under assets/, each once. A clip renders its samples when
// they are first needed (a backend with a device playing it), and keeps them until Reset.
class AudioClipLibrary {
public:
    // assets/audio/<name>.json, rendered now. Null (with a warning) when it is missing or does
    // not render.
    static std::shared_ptr<const AudioClip> Get(const std::string& name);
    // The clip a resource record points at (any path under assets/), rendered on first need.
    static std::shared_ptr<const AudioClip> FromAsset(const SoundClipAsset& asset);
    static std::shared_ptr<const AudioClip> FromPath(const std::string& path, const std::string& name);
    static bool Exists(const std::string& name);
    static void Reset();
};

}  // namespace engine
