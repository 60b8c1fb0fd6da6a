/*
 * Keeps the templates in one map behind the static methods and registers a callback with World
 * that empties it on reset.
 */
#include "engine/resources/TemplateRegistry.h"

#include "engine/core/World.h"

namespace engine {

std::map<std::string, std::shared_ptr<const Template>>& TemplateRegistry::Map() {
    // Built on first use, so it is ready even for calls made during static initialisation.
    static std::map<std::string, std::shared_ptr<const Template>> map;
    return map;
}

void TemplateRegistry::Register(Template tmpl) {
    // The name is copied first because the template is moved from on the next line.
    std::string name = tmpl.name;
    Map()[name] = std::make_shared<const Template>(std::move(tmpl));
}

std::shared_ptr<const Template> TemplateRegistry::Find(const std::string& name) {
    auto it = Map().find(name);
    // The caller shares ownership, so a template it holds outlives replacement and Reset.
    return it == Map().end() ? nullptr : it->second;
}

std::vector<std::string> TemplateRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& [name, t] : Map()) names.push_back(name);
    return names;
}

void TemplateRegistry::Reset() {
    Map().clear();
}

}  // namespace engine

namespace engine {
namespace {
[[maybe_unused]] const bool kResetRegistered = World::OnReset(
    "engine::TemplateRegistry::Reset", World::Layer::Engine, [] { TemplateRegistry::Reset(); });
}  // namespace
}  // namespace engine
