/*
 * Holds the process-wide table of layer names and turns names into mask bits and back. Lookups go
 * through Loaded, which reads the table on first use; ReadTable lays the file's entries over the
 * built-in names. Resetting clears the loaded flag, so the next lookup reads again.
 */
#include "engine/physics/LayerMask.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {

struct LayerTable {
    std::array<std::string, LayerMask::LayerCount> names;
    bool loaded = false;
};

LayerTable& Table() {
    static LayerTable table;
    return table;
}

void SetBuiltIns(LayerTable& t) {
    t.names = {};
    t.names[0] = "Default";
    t.names[1] = "TransparentFX";
    t.names[2] = "Ignore Raycast";
    t.names[4] = "Water";
    t.names[5] = "UI";
}

bool ReadTable(LayerTable& t, const std::string& path) {
    SetBuiltIns(t);
    // Set before the file is opened, so a missing or broken table is reported once and not at
    // every lookup.
    t.loaded = true;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Warning("[Physics] layer table not found: " + path);
        return false;
    }
    // With exceptions turned off, bad JSON comes back as a discarded value, tested next.
    auto doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("layers") || !doc["layers"].is_object()) {
        Log::Error("[Physics] layer table is not a {\"layers\": {...}} object: " + path);
        return false;
    }
    auto names = t.names;
    for (auto& [key, value] : doc["layers"].items()) {
        int index = -1;
        try {
            size_t used = 0;
            index = std::stoi(key, &used);
            // stoi stops at the first non-digit: "12abc" uses 2 of 5 characters and is rejected,
            // not taken as 12.
            if (used != key.size()) index = -1;
        } catch (const std::exception&) {
            index = -1;
        }
        if (index < 0 || index >= LayerMask::LayerCount || !value.is_string()) {
            Log::Error("[Physics] layer table entry ignored: " + key);
            continue;
        }
        names[static_cast<size_t>(index)] = value.get<std::string>();
    }
    t.names = names;
    return true;
}

LayerTable& Loaded() {
    LayerTable& t = Table();
    if (t.loaded) return t;
    // Layer names are fixed for the whole game, unlike content: a test pointing the assets at a
    // folder of its own still gets the game's layers, whichever code asks first.
    auto path = std::filesystem::path(Application::AssetsDir()) / "layers.json";
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) path = std::filesystem::path(CASTLE_ASSETS_DIR) / "layers.json";
    ReadTable(t, path.string());
    return t;
}

}  // namespace

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    // An unknown name gives -1, which Of turns into an empty mask. With the built-in names,
    // "Water" and "UI" give 16 | 32 = 48.
    for (auto name : names) mask = mask | Of(NameToLayer(name));
    return mask;
}

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    const auto& names = Loaded().names;
    for (int i = 0; i < LayerCount; ++i)
        if (names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= LayerCount) return {};
    return Loaded().names[static_cast<size_t>(layer)];
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= LayerCount) throw std::out_of_range("Layer index must be 0 to 31");
    // Loaded rather than Table: a first read happening later would overwrite the name set here.
    Loaded().names[static_cast<size_t>(layer)] = std::move(name);
}

void LayerMask::ResetLayerNames() {
    LayerTable& t = Table();
    SetBuiltIns(t);
    t.loaded = false;
}

bool LayerMask::LoadLayerNames(const std::string& path) {
    // Reads at once, even if a table is loaded, and replaces names given through SetLayerName.
    return ReadTable(Table(), path);
}

}  // namespace engine

namespace engine {
namespace {
[[maybe_unused]] const bool kResetRegistered = World::OnReset(
    "engine::LayerMask::ResetLayerNames", World::Layer::Engine, [] { LayerMask::ResetLayerNames(); });
}  // namespace
}  // namespace engine
