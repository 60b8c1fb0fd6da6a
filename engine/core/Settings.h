#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Fixed values the game is built with (one JSON object in assets/settings.json), read once on
// first use. Tests put in their own values. Values are never logged: some are secrets.
class Settings {
public:
    static constexpr const char* FileName = "settings.json";

    // The text under name, or nothing when it is absent or not a text.
    static std::optional<std::string> GetString(std::string_view name);
    // The flag under name (JSON true or false), or defaultValue when it is absent or not a flag.
    static bool GetBool(std::string_view name, bool defaultValue = false);
    // The text under name; throws when it is absent, not a text or empty, since going on
    // without it would write data that can never be read back.
    static std::string RequireString(std::string_view name);

    // Replaces every value with those of the file; false (logged) when it cannot be read or
    // is not a JSON object, leaving no values.
    static bool Load(const std::string& path);
    // Loads Application::AssetsDir()/settings.json.
    static bool LoadDefault();
    // Puts in one value. Before any load this also stops the file from being read later, so
    // a test's values stand alone.
    static void Set(std::string name, nlohmann::json value);
    // Forgets every value; the next read loads the default file again.
    static void Reset();
};

}  // namespace engine
