/*
 * Resolves paths relative to the assets folder and builds assets from the files found there.
 * Reading goes through Exists, which checks the path's form before it asks the file system. The
 * loaders rest on Exists or ReadText and answer null when the file is absent. Skeleton data is
 * split in two: its loader only records the full path, and the first call of Text() reads the
 * file.
 */
#include "engine/resources/ResourceStore.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;

// Judges the path's text alone, without resolving links. Parts are compared whole, so
// "a/../b.json" is refused while "a..b.json" passes.
bool ResourceStore::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    for (const auto& part : fs::path(path))
        if (part == "..") return false;
    return true;
}

// Joins without checking, so a path must have passed IsSafePath or Exists before the result is
// opened.
std::string ResourceStore::FullPath(std::string_view path) {
    return Application::AssetsDir() + "/" + std::string(path);
}

bool ResourceStore::Exists(std::string_view path) {
    // The error code keeps a failed lookup from throwing; it simply counts as not existing.
    std::error_code ec;
    return IsSafePath(path) && fs::is_regular_file(FullPath(path), ec);
}

std::optional<std::string> ResourceStore::ReadText(std::string_view path) {
    if (!Exists(path)) return std::nullopt;
    std::ifstream in(FullPath(path), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> ResourceStore::ListFiles(std::string_view folder, std::string_view extension) {
    std::vector<std::string> out;
    if (!IsSafePath(folder)) return out;
    fs::path root(Application::AssetsDir());
    std::error_code ec;
    // A missing folder sets the error code and the loop never starts. An error during the walk
    // ends it, and the files found so far are still returned.
    fs::recursive_directory_iterator it(root / std::string(folder), ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::string rel = it->path().lexically_relative(root).generic_string();
        // The length test comes first because the subtraction would wrap for a path shorter than
        // the extension. An empty extension matches every file.
        if (rel.size() >= extension.size() &&
            rel.compare(rel.size() - extension.size(), extension.size(), extension) == 0)
            out.push_back(std::move(rel));
    }
    // Directory iteration order is the file system's; load order must not depend on it.
    std::sort(out.begin(), out.end());
    return out;
}

std::string ResourceStore::NameOf(std::string_view path) {
    // Only the last extension goes: "ui/menu.en.json" gives "menu.en".
    return fs::path(path).stem().string();
}

std::shared_ptr<TextAsset> AssetLoader<TextAsset>::Load(const std::string& path) {
    auto text = ResourceStore::ReadText(path);
    if (!text) return nullptr;
    return std::make_shared<TextAsset>(TextAsset{ResourceStore::NameOf(path), path, std::move(*text)});
}

std::shared_ptr<SoundClipAsset> AssetLoader<SoundClipAsset>::Load(const std::string& path) {
    // The sound is not opened here, so a damaged file still yields an asset.
    if (!ResourceStore::Exists(path)) return nullptr;
    return std::make_shared<SoundClipAsset>(SoundClipAsset{ResourceStore::NameOf(path), path});
}

SkeletonDataAsset::SkeletonDataAsset(std::string name, std::string path, std::string fullPath)
    : name(std::move(name)), path(std::move(path)), _fullPath(std::move(fullPath)) {}

const std::string& SkeletonDataAsset::Text() const {
    // Threads that ask at the same time wait for a single read. A failed read returns normally and
    // so counts as done: the text stays empty and later calls do not try again.
    std::call_once(_read, [this] {
        std::ifstream in(_fullPath, std::ios::binary);
        if (!in) {
            Log::Warning("[Skeleton] could not read " + path);
            return;
        }
        std::ostringstream text;
        text << in.rdbuf();
        _text = text.str();
    });
    return _text;
}

std::shared_ptr<SkeletonDataAsset> AssetLoader<SkeletonDataAsset>::Load(const std::string& path) {
    if (!ResourceStore::Exists(path)) return nullptr;
    return std::make_shared<SkeletonDataAsset>(ResourceStore::NameOf(path), path,
                                               ResourceStore::FullPath(path));
}

std::shared_ptr<SpriteSheet> AssetLoader<SpriteSheet>::Load(const std::string& path) {
    auto text = ResourceStore::ReadText(path);
    if (!text) return nullptr;
    auto sheet = std::make_shared<SpriteSheet>();
    try {
        // Syntax errors, a missing "sprites" key and values of the wrong type all throw into the
        // handler below, which drops the whole sheet. A width of "64" in quotes does so, whereas
        // an entry lacking its name or file is only skipped.
        auto doc = nlohmann::json::parse(*text);
        sheet->name = doc.value("name", ResourceStore::NameOf(path));
        for (const auto& s : doc.at("sprites")) {
            if (!s.is_object() || !s.contains("name") || !s.contains("file") || !s["name"].is_string() ||
                !s["file"].is_string()) {
                Log::Error("Sprite sheet " + path + ": a sprite without a name or file is skipped");
                continue;
            }
            Sprite sprite;
            sprite.name = s["name"].get<std::string>();
            sprite.sheet = sheet->name;
            sprite.file = s["file"].get<std::string>();
            // Negative sizes become 0.
            sprite.width = std::max(0, s.value("width", 0));
            sprite.height = std::max(0, s.value("height", 0));
            if (auto p = s.find("pivot"); p != s.end() && p->is_array() && p->size() == 2)
                sprite.pivot = {(*p)[0].get<float>(), (*p)[1].get<float>()};
            sheet->sprites.push_back(std::move(sprite));
        }
    } catch (const nlohmann::json::exception& e) {
        Log::Error("Sprite sheet " + path + " could not be read: " + e.what());
        return nullptr;
    }
    return sheet;
}

}  // namespace engine
