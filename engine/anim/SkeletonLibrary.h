#pragma once
#include <memory>
#include <string>

#include "engine/anim/SkeletonData.h"

namespace engine {

// Clip tables by skeleton id from the assets folder, each read once.
class SkeletonLibrary {
public:
    // The table of that id, or null (with a warning) when there is none.
    static std::shared_ptr<const SkeletonData> Get(const std::string& id);
    static bool Exists(const std::string& id);
    static void Reset();
};

}  // namespace engine
