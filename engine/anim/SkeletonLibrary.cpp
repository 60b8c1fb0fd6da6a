/*
 * Loads clip tables and keeps each result in one process-wide map, keyed by assets folder and
 * path. Get and FromAsset share that map, so for the same path the first to load decides the
 * fallback id. Tables are shared pointers: Reset drops the map's hold, while track entries still
 * playing keep theirs.
 */
#include "engine/anim/SkeletonLibrary.h"

#include <map>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/ResourceStore.h"

namespace engine {

namespace {
std::map<std::string, std::shared_ptr<const SkeletonData>>& Cache() {
    // Built on first use, so it is ready even for a caller that runs during static initialization.
    static std::map<std::string, std::shared_ptr<const SkeletonData>> cache;
    return cache;
}
bool ValidId(const std::string& id) {
    // Ids name files: keep them to one plain file name.
    return !id.empty() && id.find_first_of("/\\") == std::string::npos && id != "." && id != "..";
}
std::shared_ptr<const SkeletonData> Parse(const std::string& text, const std::string& id) {
    try {
        // Malformed text throws here, as does a mistyped id in FromJson; both end as a warning and
        // null.
        return SkeletonData::FromJson(nlohmann::ordered_json::parse(text), id);
    } catch (const std::exception& e) {
        Log::Warning("[Skeleton] " + id + ": " + e.what());
        return nullptr;
    }
}
}  // namespace

std::shared_ptr<const SkeletonData> SkeletonLibrary::Get(const std::string& id) {
    std::string path = "skeletons/" + id + ".json";
    std::string key = Application::AssetsDir() + "|" + path;
    // A stored null is a hit as well, so a failed table is not read or warned about again until
    // Reset.
    if (auto it = Cache().find(key); it != Cache().end()) return it->second;
    std::shared_ptr<const SkeletonData> data;
    if (ValidId(id))
        if (auto text = ResourceStore::ReadText(path)) data = Parse(*text, id);
    if (!data) Log::Warning("[Skeleton] no skeleton data \"" + id + "\"");
    // Refused ids are not stored, so each request for one warns again.
    if (ValidId(id)) Cache()[key] = data;
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonLibrary::FromAsset(const SkeletonDataAsset& asset) {
    std::string key = Application::AssetsDir() + "|" + asset.path;
    if (auto it = Cache().find(key); it != Cache().end()) return it->second;
    auto data = Parse(asset.Text(), asset.name);
    if (!data) Log::Warning("[Skeleton] no skeleton data in " + asset.path);
    Cache()[key] = data;
    return data;
}

bool SkeletonLibrary::Exists(const std::string& id) {
    return ValidId(id) && ResourceStore::Exists("skeletons/" + id + ".json");
}

void SkeletonLibrary::Reset() {
    Cache().clear();
}

}  // namespace engine

namespace engine {
namespace {
[[maybe_unused]] const bool kResetRegistered =
    World::OnReset("engine::SkeletonLibrary::Reset", World::Layer::Engine, [] { SkeletonLibrary::Reset(); });
}  // namespace
}  // namespace engine
