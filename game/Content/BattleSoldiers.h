#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace engine

namespace JQ {
class GM;
}

namespace Content {

// How many soldiers a squad of a kind fields, and how many more the CrowdTactics option can add.
struct SquadShape {
    int defaultUnits = 3;
    int addUnits = 2;
};
SquadShape SquadShapeOf(const std::string& kind);

// The squad template of a soldier kind (named after the kind, its pool name): the squad, its drag
// handle with the selection circle, and its soldiers with their skeleton, body, health bar and
// patrol around the placement point.
engine::Template SquadTemplate(const std::string& kind);

// The squad templates by button index, in the order of the role keys.
std::vector<engine::Template> SquadTemplates();

// Registers the projectile, skill and effect templates the soldiers spawn by id.
void RegisterSoldierTemplates();

// Puts the squad placement on the battle manager and the long-press and price components on the
// unit buttons (objects named "Unit_<kind>" under buttonsParent).
void WirePlacement(JQ::GM& gm, engine::SceneObject* buttonsParent);

// Mirrors a figure's skeleton facing onto its picture (the art faces right).
class SkeletonFacing : public engine::Component {
public:
    engine::Ref<engine::SkeletonAnimation> skeleton;
    engine::Ref<engine::SpriteRenderer> picture;
    void LateUpdate() override;
};

}  // namespace Content
