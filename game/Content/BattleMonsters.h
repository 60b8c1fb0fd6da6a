#pragma once
#include <string>

#include "JQ/Constants/GameEnums.h"
#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"

namespace JQ {
class CursorFollow;
class FireManager;
class RessourceSpawner;
}  // namespace JQ

namespace Content {

// The monster side of the battle scene: group templates, boss and unit effects, projectiles,
// resource spots, the cannon and the bomb, the fire and the cursor.

// Registers every template the monster side pops by id ("Attack_Boss1" ... "Skill_Stun", the
// projectiles, the spots "Gold" and "Wood", "canon" and "bomb"). Call before the Game scene builds.
void RegisterBattleMonsterTemplates();

// The group template of a kind; its pool name is the kind's name.
engine::Template MonsterGroupTemplate(JQ::MonsterGroupType type);

struct MonsterSide {
    JQ::FireManager* fire = nullptr;
    JQ::CursorFollow* cursor = nullptr;
    JQ::RessourceSpawner* spawner = nullptr;
};

// The fire manager, the battle cursor and the resource spawner with its spawn spots around the
// castle; the cannon and bomb buttons go on the canvas when one is given.
MonsterSide BuildMonsterSide(engine::SceneObject& field, engine::Vector3 castleAt,
                             engine::SceneObject* canvas);

// Makes an object a beacon the cursor can catch fire in.
void MakeFireStarter(engine::SceneObject& beacon, float radius);

}  // namespace Content
