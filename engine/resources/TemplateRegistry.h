#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {

// Templates by name, the way a scene editor's prefabs are found by the resource store.
// Game content registers its templates before the first scene is built.
class TemplateRegistry {
public:
    // A later registration under the same name replaces the earlier one.
    static void Register(Template tmpl);
    static std::shared_ptr<const Template> Find(const std::string& name);
    static bool Contains(const std::string& name) { return Find(name) != nullptr; }
    static std::vector<std::string> Names();
    static void Reset();

private:
    static std::map<std::string, std::shared_ptr<const Template>>& Map();
};

}  // namespace engine
