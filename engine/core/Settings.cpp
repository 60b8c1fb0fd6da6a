#include "engine/core/Settings.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {
struct State {
    nlohmann::json values = nlohmann::json::object();
    bool loaded = false;
};
State& S() {
    static State s;
    return s;
}
const nlohmann::json& Values() {
    if (!S().loaded) Settings::LoadDefault();
    return S().values;
}
}  // namespace

bool Settings::Load(const std::string& path) {
    State& s = S();
    s.loaded = true;
    s.values = nlohmann::json::object();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("[Settings] Could not read " + path);
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    // No exceptions from the parser: its messages could quote a value.
    nlohmann::json parsed = nlohmann::json::parse(text.str(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Log::Error("[Settings] " + path + " is not a JSON object");
        return false;
    }
    s.values = std::move(parsed);
    return true;
}

bool Settings::LoadDefault() {
    return Load(Application::AssetsDir() + "/" + FileName);
}

std::optional<std::string> Settings::GetString(std::string_view name) {
    const auto& v = Values();
    auto it = v.find(name);
    if (it == v.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

bool Settings::GetBool(std::string_view name, bool defaultValue) {
    const auto& v = Values();
    auto it = v.find(name);
    if (it == v.end() || !it->is_boolean()) return defaultValue;
    return it->get<bool>();
}

std::string Settings::RequireString(std::string_view name) {
    auto v = GetString(name);
    if (!v || v->empty())
        throw std::runtime_error("[Settings] The setting " + std::string(name) + " is missing");
    return *v;
}

void Settings::Set(std::string name, nlohmann::json value) {
    // Values put in by hand stand alone: the file is not read over them later.
    S().loaded = true;
    S().values[std::move(name)] = std::move(value);
}

void Settings::Reset() {
    S() = State{};
}

}  // namespace engine

namespace engine {
namespace {
[[maybe_unused]] const bool kResetRegistered =
    World::OnReset("engine::Settings::Reset", World::Layer::Core, [] { Settings::Reset(); });
}  // namespace
}  // namespace engine
