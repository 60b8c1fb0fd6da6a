#pragma once
#include <string>

#include "engine/resources/Sprite.h"

namespace engine {

// Reads a sheet description (assets/sprites/<Sheet>.json). A malformed file or entry is logged
// and skipped; the answer says whether the file could be read at all.
bool ReadSpriteSheet(const std::string& path, SpriteSheet& out);

}  // namespace engine
