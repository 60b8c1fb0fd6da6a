/*
 * Turns a JSON resource record into a list of entries with their assets already loaded. The
 * AssetLoader hook reads the text, Parse walks the entries, and LoadObject picks the loader by
 * each entry's category. Broken structure loses the whole record, while an unknown category or a
 * missing asset costs only a warning.
 */
#include "JQ/Managers/ResourceData.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/TemplateRegistry.h"

namespace JQ {
namespace {

// Accepts the number or the name, so 2 and "SpriteSheet" mean the same. A number outside the enum,
// such as 9, falls through to the warning.
ResourceCategory ReadCategory(const nlohmann::json& value, const std::string& where) {
    if (value.is_number_integer()) {
        int v = value.get<int>();
        if (engine::EnumDefined<ResourceCategory>(v)) return static_cast<ResourceCategory>(v);
    } else if (value.is_string()) {
        if (auto c = engine::EnumParse<ResourceCategory>(value.get<std::string>())) return *c;
    }
    engine::Log::Warning("[JQ] " + where + ": unknown category " + value.dump() + ", read as None");
    return ResourceCategory::None;
}

}  // namespace

engine::Asset ResourceData::LoadObject(ResourceCategory category, const std::string& reference) {
    using engine::Asset;
    using engine::ResourceStore;
    switch (category) {
        // Templates come from the registry by name; the other kinds are loaded from the store by
        // path.
        case ResourceCategory::Template:
            return Asset::Of(engine::TemplateRegistry::Find(reference));
        case ResourceCategory::SpriteSheet:
            return Asset::Of(ResourceStore::Load<engine::SpriteSheet>(reference));
        case ResourceCategory::TextFileAsset:
            return Asset::Of(ResourceStore::Load<engine::TextAsset>(reference));
        case ResourceCategory::SoundClip:
            return Asset::Of(ResourceStore::Load<engine::SoundClipAsset>(reference));
        case ResourceCategory::SkeletonDataRef:
            return Asset::Of(ResourceStore::Load<engine::SkeletonDataAsset>(reference));
        case ResourceCategory::None:
            break;
    }
    return {};
}

std::shared_ptr<ResourceData> ResourceData::Parse(const std::string& text, const std::string& path) {
    auto record = std::make_shared<ResourceData>();
    record->name = engine::ResourceStore::NameOf(path);
    try {
        auto doc = nlohmann::json::parse(text);
        // A missing "Datas" or "Id" throws and ends in the catch below, which discards the entries
        // read so far.
        for (const auto& e : doc.at("Datas")) {
            Data data;
            data.Id = e.at("Id").get<std::string>();
            std::string where = path + " \"" + data.Id + "\"";
            // A missing category is None without a warning, but LoadObject then returns an empty
            // asset for each of the entry's references.
            data.Category =
                e.contains("Category") ? ReadCategory(e["Category"], where) : ResourceCategory::None;
            if (auto objs = e.find("Objs"); objs != e.end()) {
                for (const auto& o : *objs) {
                    std::string reference = o.get<std::string>();
                    engine::Asset asset = LoadObject(data.Category, reference);
                    if (!asset)
                        engine::Log::Warning("[JQ] " + where + ": " +
                                             std::string(engine::EnumName(data.Category)) + " \"" +
                                             reference + "\" was not found");
                    // Added even when empty, so later assets keep the index they have in the file.
                    data.Objs.push_back(std::move(asset));
                }
            }
            record->Datas.push_back(std::move(data));
        }
    } catch (const nlohmann::json::exception& e) {
        // Only JSON errors are handled here; an exception of another kind from a loader passes on
        // to the caller.
        engine::Log::Error("[JQ] Resource record " + path + " could not be read: " + e.what());
        return nullptr;
    }
    return record;
}

}  // namespace JQ

std::shared_ptr<JQ::ResourceData> engine::AssetLoader<JQ::ResourceData>::Load(const std::string& path) {
    auto text = ResourceStore::ReadText(path);
    // A file without readable text gives null with no log line from here, unlike text that fails
    // to parse.
    if (!text) return nullptr;
    return JQ::ResourceData::Parse(*text, path);
}
