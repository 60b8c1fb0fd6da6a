#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

// Clips by name from assets/audio/<name>.json, rendered once.
class AudioClipLibrary {
public:
    // Null (with a warning) when no description of that name exists or it does not render.
    static std::shared_ptr<const AudioClip> Get(const std::string& name);
    static bool Exists(const std::string& name);
    static void Reset();
};

}  // namespace engine
