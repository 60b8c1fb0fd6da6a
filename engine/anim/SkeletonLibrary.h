#pragma once
#include <memory>
#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/resources/FileAssets.h"

namespace engine {

// Clip tables by skeleton id from the assets folder, each read once.
class SkeletonLibrary {
public:
    // assets/skeletons/<id>.json, or null (with a warning) when there is none.
    static std::shared_ptr<const SkeletonData> Get(const std::string& id);
    // The table a resource record points at; its id is the asset's name.
    static std::shared_ptr<const SkeletonData> FromAsset(const SkeletonDataAsset& asset);
    static bool Exists(const std::string& id);
    static void Reset();
};

}  // namespace engine
