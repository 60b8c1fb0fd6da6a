#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/SceneObject.h"

namespace JQ {

class GM;
class SkillManager;
class Manager_Save;
class Manager_Data;
class Manager_Signal;
class Manager_Pool;
class Shoot;
class Skill_Base;

// Where soldiers, squads and projectiles reach the battle around them: the battle manager's
// skill manager and pool parents, the managers, sounds and effects. A test world without a
// battle manager sets the stand-ins below; they read empty once their objects are gone.
class BattleServices {
public:
    static inline engine::Ref<JQ::SkillManager> skillsOverride;
    static inline engine::Ref<engine::SceneObject> activeOverride;
    static inline engine::Ref<engine::SceneObject> inactiveOverride;

    static JQ::GM* Gm();
    static JQ::SkillManager* Skills();
    static Manager_Save* Save();
    static Manager_Data* Data();
    static Manager_Signal* Signals();
    static Manager_Pool* Pool();
    static engine::SceneObject* ActiveParent();
    static engine::SceneObject* InactiveParent();

    // A template by id: the resource registry first (category template), then the registry of
    // built-in templates. Nothing when neither knows it.
    static const engine::Template* FindTemplate(const std::string& id);
    // Pops from the pool of that name (made from tmpl, else from the template of that id) under
    // parent, else under the battle's active parent.
    static engine::SceneObject* PopTemplate(const std::string& id, engine::SceneObject* parent = nullptr,
                                            const engine::Template* tmpl = nullptr);
    static bool Push(const std::string& name, engine::SceneObject* obj);
    // A projectile from the pool named by the template (the template's name when name is empty).
    static JQ::Shoot* PopProjectile(const std::string& name, const engine::Template* tmpl);
    static JQ::Skill_Base* PopSkill(const std::string& id);

    static void PlaySound(const std::string& name);
    // A copy of the effect at the position, destroyed after lifetime seconds of battle time.
    static void SpawnEffect(const engine::Template& effect, engine::Vector3 position, float lifetime);
    static void SpawnSplat(engine::Vector3 position);
    static void LogMissingLevel(const std::string& unitName, int level);
};

}  // namespace JQ
