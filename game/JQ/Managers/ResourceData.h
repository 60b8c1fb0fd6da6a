#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/resources/Asset.h"
#include "engine/resources/ResourceStore.h"

namespace JQ {

enum class ResourceCategory : int32_t {
    None,
    Template,
    SpriteSheet,
    TextFileAsset,
    SoundClip,
    SkeletonDataRef
};

enum class TemplateKey : int32_t { None, UICurrency_Gold };

// A resource record: assets/data/resources/<Name>.json,
//   {"Datas": [{"Id": "SpecData", "Category": "TextFileAsset", "Objs": ["data/SpecData.json"]}, ...]}
// Each of Objs names one asset, read as the entry's category says: a template name for Template,
// else a path under assets/ (sprite sheet JSON, text file, sound file, skeleton JSON).
class ResourceData {
public:
    struct Data {
        std::string Id;
        ResourceCategory Category = ResourceCategory::None;
        std::vector<engine::Asset> Objs;
    };

    std::string name;
    std::vector<Data> Datas;

    // Unreadable text gives nothing (logged); an asset that cannot be found stays in Objs as an
    // empty entry (logged as a warning), so lookups of its id give nothing.
    static std::shared_ptr<ResourceData> Parse(const std::string& text, const std::string& path);
    static engine::Asset LoadObject(ResourceCategory category, const std::string& reference);
};

}  // namespace JQ

template <>
struct engine::EnumTraits<JQ::ResourceCategory> {
    static constexpr std::array<std::string_view, 6> names{"None",          "Template",  "SpriteSheet",
                                                           "TextFileAsset", "SoundClip", "SkeletonDataRef"};
};

template <>
struct engine::AssetLoader<JQ::ResourceData> {
    static std::shared_ptr<JQ::ResourceData> Load(const std::string& path);
    static constexpr std::string_view extension = ".json";
};
