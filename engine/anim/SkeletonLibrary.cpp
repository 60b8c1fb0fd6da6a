#include "engine/anim/SkeletonLibrary.h"

#include <filesystem>
#include <map>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
std::map<std::string, std::shared_ptr<const SkeletonData>>& Cache() {
    static std::map<std::string, std::shared_ptr<const SkeletonData>> cache;
    return cache;
}
std::string PathOf(const std::string& id) { return Application::AssetsDir() + "/skeletons/" + id + ".json"; }
bool ValidId(const std::string& id) {
    // Ids name files: keep them to one plain file name.
    return !id.empty() && id.find_first_of("/\\") == std::string::npos && id != "." && id != "..";
}
}  // namespace

std::shared_ptr<const SkeletonData> SkeletonLibrary::Get(const std::string& id) {
    std::string key = Application::AssetsDir() + "|" + id;
    if (auto it = Cache().find(key); it != Cache().end()) return it->second;
    std::shared_ptr<const SkeletonData> data;
    if (ValidId(id)) data = SkeletonData::LoadFile(PathOf(id), id);
    if (!data) Log::Warning("[Skeleton] no skeleton data \"" + id + "\"");
    Cache()[key] = data;
    return data;
}

bool SkeletonLibrary::Exists(const std::string& id) {
    return ValidId(id) && std::filesystem::is_regular_file(PathOf(id));
}

void SkeletonLibrary::Reset() { Cache().clear(); }

}  // namespace engine
