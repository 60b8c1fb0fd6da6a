/*
 * Turns one JSON sheet description into sprites, replacing whatever the caller's sheet held.
 * Failure means the file could not be opened or does not hold a JSON object. A sheet without a
 * sprites array still succeeds and is left with its name alone.
 */
#include "engine/render/SpriteSheetReader.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

bool ReadSpriteSheet(const std::string& path, SpriteSheet& out) {
    out = SpriteSheet{};
    std::ifstream in(path);
    if (!in) {
        Log::Warning("[Sprite] No sheet at " + path);
        return false;
    }
    // With exceptions turned off, a syntax error gives a discarded value, which the next check
    // catches.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Log::Error("[Sprite] The sheet " + path + " is not valid JSON");
        return false;
    }
    out.name = j.value("name", std::string());
    if (!j.contains("sprites") || !j["sprites"].is_array()) return true;
    for (auto& e : j["sprites"]) {
        if (!e.is_object() || !e.contains("name") || !e["name"].is_string()) {
            Log::Warning("[Sprite] An entry of " + path + " has no name and is skipped");
            continue;
        }
        Sprite s;
        s.name = e["name"].get<std::string>();
        s.sheet = out.name;
        // Without a file key, a sprite named "hero" is looked for in "hero.svg".
        s.file = e.value("file", s.name + ".svg");
        // Any JSON number passes, so 64.9 is cut to 64; a missing or non-numeric size stays 0,
        // which SpriteRenderer does not draw.
        if (e.contains("width") && e["width"].is_number()) s.width = e["width"].get<int>();
        if (e.contains("height") && e["height"].is_number()) s.height = e["height"].get<int>();
        if (e.contains("pivot") && e["pivot"].is_array() && e["pivot"].size() == 2 && e["pivot"][0].is_number() &&
            e["pivot"][1].is_number())
            s.pivot = {e["pivot"][0].get<float>(), e["pivot"][1].get<float>()};
        // A path leaving the sprites folder is not ours to read.
        if (s.file.find("..") != std::string::npos || (!s.file.empty() && s.file[0] == '/')) {
            Log::Warning("[Sprite] " + s.name + " in " + path + " names a file outside the sheet: skipped");
            continue;
        }
        out.sprites.push_back(std::move(s));
    }
    return true;
}

}  // namespace engine
