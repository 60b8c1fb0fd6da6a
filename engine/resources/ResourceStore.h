#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/FileAssets.h"
#include "engine/resources/Sprite.h"

namespace engine {

// How one kind of asset is read from a file of assets/. Specialise for a new kind:
//   static std::shared_ptr<T> Load(const std::string& path);  // nothing when absent or unreadable
//   static constexpr std::string_view extension = ".json";     // what LoadAll picks up
template <class T>
struct AssetLoader;

// The resource store: read-only access to the files under Application::AssetsDir(). Paths are
// relative to that folder, '/'-separated, and may not leave it.
class ResourceStore {
public:
    static bool IsSafePath(std::string_view path);
    static std::string FullPath(std::string_view path);
    static bool Exists(std::string_view path);
    static std::optional<std::string> ReadText(std::string_view path);
    // Files under folder (recursively) whose name ends with extension, sorted by path.
    static std::vector<std::string> ListFiles(std::string_view folder, std::string_view extension);
    // The file name without folder and extension.
    static std::string NameOf(std::string_view path);

    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return AssetLoader<T>::Load(path);
    }
    // Every asset of kind T under folder, in path order; files that fail to load are left out.
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(const std::string& folder) {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& path : ListFiles(folder, AssetLoader<T>::extension))
            if (auto asset = AssetLoader<T>::Load(path)) out.push_back(std::move(asset));
        return out;
    }
};

template <>
struct AssetLoader<TextAsset> {
    static std::shared_ptr<TextAsset> Load(const std::string& path);
    static constexpr std::string_view extension = "";
};

template <>
struct AssetLoader<SoundClipAsset> {
    static std::shared_ptr<SoundClipAsset> Load(const std::string& path);
    static constexpr std::string_view extension = "";
};

template <>
struct AssetLoader<SkeletonDataAsset> {
    static std::shared_ptr<SkeletonDataAsset> Load(const std::string& path);
    static constexpr std::string_view extension = ".json";
};

// assets/sprites/<Sheet>.json (format in Sprite.h). A malformed sheet is logged and read as nothing.
template <>
struct AssetLoader<SpriteSheet> {
    static std::shared_ptr<SpriteSheet> Load(const std::string& path);
    static constexpr std::string_view extension = ".json";
};

}  // namespace engine
