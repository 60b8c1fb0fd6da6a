/*
 * Builds the battle's soldier squads, shots, skills and effects in code, as templates whose
 * builders fill a fresh root object. RegisterSoldierTemplates files the shots, skills and effects
 * by id, and a squad's builder looks some of them up by that id, so registration has to come
 * before a squad is instantiated. The squads are not registered here: WirePlacement hands them to
 * the battle manager and the placement as a list whose index is the role key's index, which the
 * unit buttons share. Afterwards SkeletonFacing keeps a figure's picture turned the way its
 * skeleton faces.
 */
#include "Content/BattleSoldiers.h"

#include <cmath>

#include "Battle/CharacterLongPressButton.h"
#include "Battle/GM.h"
#include "Battle/GroupBehaviour.h"
#include "Battle/GunnuyBullet.h"
#include "Battle/MoveCharacter.h"
#include "Battle/Patrol.h"
#include "Battle/RoleBehaviour.h"
#include "Battle/Shoot.h"
#include "Battle/Skill_ArcaneCharge.h"
#include "Battle/Skill_Paladin.h"
#include "Battle/Skill_Smash.h"
#include "Battle/SortingOrder.h"
#include "Battle/SquadPlacement.h"
#include "Battle/UnitButtonComponent.h"
#include "Battle/Villager.h"
#include "JQ/Constants/Const.h"
#include "JQ/Managers/Manager_Atlas.h"
#include "JQ/Managers/Managers.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/TemplateRegistry.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Text.h"

namespace Content {

using engine::SceneObject;
using engine::Vector3;

namespace {

// Gives null when there is no atlas manager; Picture passes the result straight to SetSprite
// without a test.
const engine::Sprite* Atlas(const std::string& name) {
    auto* atlas = JQ::Managers::Get<JQ::Manager_Atlas>();
    return atlas ? atlas->GetSprite(name) : nullptr;
}

// The scale is set on the object itself, so whatever is later hung under it shrinks too, offsets
// included. Give a picture its own child object where the parent has to stay at scale 1.
engine::SpriteRenderer* Picture(SceneObject* o, const std::string& sprite, float scale, int order) {
    o->GetTransform().localScale = {scale, scale, 1};
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(Atlas(sprite));
    r->sortingOrder = order;
    return r;
}

SceneObject* Child(SceneObject* parent, const std::string& name, Vector3 at = {}) {
    SceneObject* o = parent->GetRuntime()->CreateObject(name, parent);
    o->GetTransform().localPosition = at;
    return o;
}

// The size of a soldier's figure on the field, in world units (a sprite of 96 pixels is one unit).
float FigureScale(const std::string& kind) {
    if (kind == "giant") return 0.62f;
    if (kind == "scarecrow") return 0.56f;
    return 0.48f;
}

// Where the soldiers of a squad stand around its point: a small ring, the first in the middle.
Vector3 Slot(int i) {
    // Slots 1 to 5 share a ring of radius 0.45, flattened to 0.8 of its height. Slot 1 is at angle
    // 0.6, so x = 0.825 * 0.45 = 0.37 and y = 0.565 * 0.45 * 0.8 = 0.20. Slot 6 has gone full
    // circle and lies in the same direction as slot 1, but at radius 0.8.
    if (i == 0) return {0, 0, 0};
    const float a = static_cast<float>(i - 1) * 1.2566371f + 0.6f;  // 72 degrees apart
    const float r = i <= 5 ? 0.45f : 0.8f;
    return {std::cos(a) * r, std::sin(a) * r * 0.8f, 0};
}

// Assembles one soldier under the squad's handle, so moving the handle carries the soldier along.
// The index i picks three things: the object's name, its slot and the patrol spot it starts with.
// The role component is added after the body and skeleton because it is given references to them.
JQ::RoleBehaviour* Soldier(SceneObject* handle, const std::string& kind, int i,
                           const std::vector<SceneObject*>& spots) {
    SceneObject* o = Child(handle, kind + std::to_string(i), Slot(i));
    o->layer = engine::LayerMask::NameToLayer("Role");
    engine::SpriteRenderer* body = Picture(o, "Field_" + kind, FigureScale(kind), 10);
    auto* skeleton = o->AddComponent<engine::SkeletonAnimation>();
    // The kind's string is also the skeleton id, the tail of the sprite name and the unit name, so
    // a new kind needs its art under exactly the same spelling.
    skeleton->skeletonDataId = kind;
    o->AddComponent<JQ::SortingOrder>();
    auto* facing = o->AddComponent<SkeletonFacing>();
    facing->skeleton = skeleton;
    facing->picture = body;
    o->AddComponent<engine::Rigidbody2D>();
    auto* col = o->AddComponent<engine::CircleCollider2D>();
    col->radius = 0.45f;  // in the figure's scaled space: about a fifth of a unit
    col->isTrigger = true;

    // A villager gets the derived component, held here through its base, so all the wiring below
    // is common to both.
    JQ::RoleBehaviour* role =
        kind == "villager" ? o->AddComponent<JQ::Villager>() : o->AddComponent<JQ::RoleBehaviour>();
    role->unitName = kind;
    role->skeletonAnimation = skeleton;
    // Templates are looked up once, while the soldier is being built, and not at the moment of a
    // shot or a death. Their ids must match those in RegisterSoldierTemplates letter for letter.
    role->deathEffect = engine::TemplateRegistry::Find("Fx_SoldierDeath").get();
    if (kind == "archer") role->arrowTemplate = engine::TemplateRegistry::Find("Arrow").get();
    if (kind == "magical") role->arrowTemplate = engine::TemplateRegistry::Find("MagicBall").get();
    if (kind == "gunner") role->arrowTemplate = engine::TemplateRegistry::Find("GunnuyBullet").get();
    // Offsets under the soldier are in its scaled space: for a figure of scale 0.48 the muzzle
    // sits 0.4 * 0.48 = 0.19 units to the side, not 0.4.
    SceneObject* muzzle = Child(o, "Shoot", {0.4f, 0.2f, 0});
    role->shootTra = muzzle;
    role->centerTra = o;

    // Health bar above the head, shown once hurt.
    SceneObject* bar = Child(o, "HealthBar", {0, 1.15f, 0});
    Picture(bar, "Bar_Back", 1.1f, 30);
    SceneObject* fill = Child(bar, "Fill");
    role->healthbar = Picture(fill, "Bar_Green", 1, 31);
    role->healthObj = bar;
    SceneObject* shieldBar = Child(o, "ShieldBar", {0, 1.3f, 0});
    role->shieldLayout = shieldBar;
    // This fill carries the 1.1 scale itself because its parent has none; the health fill above
    // uses 1 and inherits 1.1 from the bar's back.
    role->shieldbar = Picture(Child(shieldBar, "Fill"), "Bar_Blue", 1.1f, 31);
    shieldBar->SetActive(false);  // the shield shows as its bubble; the bar stays cleared

    // The emptiness test also protects the modulo below from a zero divisor. With four spots,
    // soldiers 0 to 4 start at spots 0, 1, 2, 3 and 0, which spreads a squad out. A scarecrow gets
    // no patrol.
    if (!spots.empty() && kind != "scarecrow") {
        auto* patrol = o->AddComponent<JQ::Patrol>();
        for (SceneObject* s : spots) patrol->patrolSpots.emplace_back(s);
        patrol->index = i % static_cast<int>(spots.size());
    }
    return role;
}

// The handle comes first since the circle, spots and soldiers are all its children, and the spots
// come before the soldiers because each patrol is given pointers to them.
void BuildSquad(SceneObject& root, const std::string& kind) {
    auto* squad = root.AddComponent<JQ::GroupBehaviour>();
    squad->unitName = kind;
    SceneObject* handle = Child(&root, "MoveCharacter");
    auto* drag = handle->AddComponent<JQ::MoveCharacter>();
    engine::SpriteRenderer* circle =
        Picture(Child(handle, "Circle", {0, -0.15f, 0}), "Squad_Circle", 1.5f, 1);
    drag->_circleSprite = circle;
    drag->_highlightColor = {1, 1, 0.6f, 1};
    drag->_moveColor = {0.5f, 1, 0.5f, 1};
    squad->moveCharacter = drag;

    // Spots the idle soldiers wander between, around the squad's point; villagers range wider
    // so that a squad put next to a resource spot walks onto it.
    std::vector<SceneObject*> spots;
    const float reach = kind == "villager" ? 0.9f : 0.5f;
    for (int k = 0; k < 4; ++k) {
        // Quarter turns, begun 0.4 radians off the axis. Spot 0 is at (0.46, 0.19) for a reach of
        // 0.5 and at (0.83, 0.35) for a villager's 0.9.
        const float a = static_cast<float>(k) * 1.5707963f + 0.4f;
        spots.push_back(
            Child(handle, "Spot" + std::to_string(k), {std::cos(a) * reach, std::sin(a) * reach, 0}));
    }

    const SquadShape shape = SquadShapeOf(kind);
    // The extra soldiers are built along with the regular ones and differ only in the list that
    // holds them. With a shape of {3, 2}, soldiers 0 to 2 go to defaultUnits, 3 and 4 to addUnits.
    for (int i = 0; i < shape.defaultUnits + shape.addUnits; ++i) {
        JQ::RoleBehaviour* r = Soldier(handle, kind, i, spots);
        r->moveCharacter = drag;
        (i < shape.defaultUnits ? squad->defaultUnits : squad->addUnits).emplace_back(r);
    }
}

// A pooled flying shot.
void BuildShot(SceneObject& root, const std::string& name, const std::string& sprite, float speed,
               const std::string& hitEffect) {
    auto* shot = root.AddComponent<JQ::Shoot>();
    // The callers below pass the same string here as the id they register the shot under.
    shot->Name = name;
    shot->speed = speed;
    if (!hitEffect.empty()) shot->hitEffect = engine::TemplateRegistry::Find(hitEffect).get();
    Picture(&root, sprite, 0.7f, 40);
}

// Bullet and burst are separate children, so either can be hidden while the root and its script
// stay active. The burst starts hidden.
void BuildGunnerBullet(SceneObject& root) {
    auto* shot = root.AddComponent<JQ::GunnuyBullet>();
    shot->Name = "GunnuyBullet";
    shot->speed = 14;
    shot->enemyLayer = engine::LayerMask::GetMask({"Enemy"}).value;
    SceneObject* icon = Child(&root, "Bullet");
    Picture(icon, "Shot_Bullet", 0.6f, 40);
    shot->bulletIcon = icon;
    SceneObject* impact = Child(&root, "Impact");
    Picture(impact, "Fx_Burst", 1.2f, 41);
    impact->SetActive(false);
    shot->hitEffectObject = impact;
}

// A soldier skill: an area hit of the given radius, or the magical soldier's charge.
template <class T>
T* BuildSkill(SceneObject& root, const std::string& sprite, float radius) {
    // T has to be a component with a circleCollider field; the pointer is returned so a caller can
    // set what is particular to its skill.
    auto* col = root.AddComponent<engine::CircleCollider2D>();
    col->radius = radius;
    col->SetEnabled(false);  // only its radius is read; it touches nothing
    auto* skill = root.AddComponent<T>();
    skill->circleCollider = col;
    // Diameter over two, so a picture two units wide exactly covers the circle: radius 1.2 gives
    // scale 1.2 and a width of 2.4. It sits on a child to leave the root, and with it the
    // collider's radius, unscaled.
    Picture(Child(&root, "Look"), sprite, radius * 2 / 2.0f, 35);
    return skill;
}

// Order 45 draws effects over shots (40) and skill pictures (35).
void BuildEffect(SceneObject& root, const std::string& sprite, float scale) {
    Picture(&root, sprite, scale, 45);
}

}  // namespace

// A kind not named here gets {3, 2}, the same as the struct's defaults.
SquadShape SquadShapeOf(const std::string& kind) {
    if (kind == "giant" || kind == "scarecrow") return {1, 1};
    if (kind == "magical" || kind == "gunner" || kind == "bomber" || kind == "paladin") return {2, 2};
    return {3, 2};
}

// The kind is captured by value because the builder can run long after the caller's string is
// gone.
engine::Template SquadTemplate(const std::string& kind) {
    return engine::Template{kind, [kind](SceneObject& root) { BuildSquad(root, kind); }};
}

// A template's position is the character index WirePlacement gives the buttons, so no key may be
// skipped or reordered here.
std::vector<engine::Template> SquadTemplates() {
    std::vector<engine::Template> out;
    for (const auto& kind : JQ::Const::Role_Keys) out.push_back(SquadTemplate(kind));
    return out;
}

void RegisterSoldierTemplates() {
    using engine::TemplateRegistry;
    TemplateRegistry::Register({"Fx_SoldierDeath", [](SceneObject& r) { BuildEffect(r, "Fx_Spark", 0.6f); }});
    TemplateRegistry::Register({"Fx_MagicHit", [](SceneObject& r) { BuildEffect(r, "Fx_Spark", 0.4f); }});
    TemplateRegistry::Register(
        {"Arrow", [](SceneObject& r) { BuildShot(r, "Arrow", "Shot_Arrow", 10, ""); }});
    TemplateRegistry::Register(
        {"MagicBall", [](SceneObject& r) { BuildShot(r, "MagicBall", "Shot_Magic", 8, "Fx_MagicHit"); }});
    TemplateRegistry::Register({"GunnuyBullet", BuildGunnerBullet});
    TemplateRegistry::Register(
        {"GunnuyOrb_Stun", [](SceneObject& r) { BuildShot(r, "GunnuyOrb_Stun", "Shot_StunOrb", 9, ""); }});
    TemplateRegistry::Register({"Skill_Shield", [](SceneObject& r) { BuildEffect(r, "Fx_Shield", 0.9f); }});
    TemplateRegistry::Register(
        {"Skill_Paladin", [](SceneObject& r) { BuildSkill<JQ::Skill_Paladin>(r, "Fx_Holy", 1.2f); }});
    // Levels 1 to 3 give grow = 0, 0.2 and 0.4. Smash radii become 1.0, 1.2, 1.4 and mystic surge
    // radii 1.3, 1.5, 1.7, while the arcane charge keeps radius 0.3 and lengthens its knockback
    // instead: 0.6, 0.8, 1.0. The lambdas copy grow, as the loop's variable does not outlive its
    // turn.
    for (int level = 1; level <= 3; ++level) {
        const float grow = 0.2f * static_cast<float>(level - 1);
        const std::string n = std::to_string(level);
        TemplateRegistry::Register({"Skill_Smash" + n, [grow](SceneObject& r) {
                                        BuildSkill<JQ::Skill_Smash>(r, "Fx_Smash", 1.0f + grow);
                                    }});
        TemplateRegistry::Register({"Skill_MysticSurge" + n, [grow](SceneObject& r) {
                                        BuildSkill<JQ::Skill_Paladin>(r, "Fx_Holy", 1.3f + grow);
                                    }});
        TemplateRegistry::Register({"Skill_ArcaneCharge" + n, [grow](SceneObject& r) {
                                        auto* c = BuildSkill<JQ::Skill_ArcaneCharge>(r, "Fx_Arcane", 0.3f);
                                        c->maxKnockbackDistance = 0.6f + grow;
                                    }});
    }
}

// Can be run again on the same objects: components already there are reused and the button list is
// refilled from empty. Without a buttons parent only the placement is wired and the existing list
// stays as it was.
void WirePlacement(JQ::GM& gm, SceneObject* buttonsParent) {
    gm.charactersToPlace = SquadTemplates();
    auto* placement = gm.GetSceneObject()->GetComponent<JQ::SquadPlacement>();
    if (!placement) placement = gm.GetSceneObject()->AddComponent<JQ::SquadPlacement>();
    placement->charactersToPlace = gm.charactersToPlace;
    placement->host = JQ::SquadPlacement::BattleHost();
    if (!buttonsParent) return;
    const auto& keys = JQ::Const::Role_Keys;
    gm.unitButtonComponents.clear();
    for (size_t i = 0; i < keys.size(); ++i) {
        SceneObject* b = buttonsParent->Find("Unit_" + keys[i]);
        // A missing button is passed over, but the next one still gets its key's own index, so it
        // keeps pointing at the right squad template. Positions in unitButtonComponents then no
        // longer match key indices.
        if (!b) continue;
        auto* press = b->GetComponent<JQ::CharacterLongPressButton>();
        if (!press) press = b->AddComponent<JQ::CharacterLongPressButton>();
        press->SetCharacterIndex(static_cast<int>(i));
        press->placement = placement;
        auto* price = b->GetComponent<JQ::UnitButtonComponent>();
        if (!price) price = b->AddComponent<JQ::UnitButtonComponent>();
        price->unitName = keys[i];
        if (SceneObject* cost = b->Find("Cost")) price->unitGoldCostText = cost->GetComponent<engine::Text>();
        gm.unitButtonComponents.emplace_back(price);
    }
}

void SkeletonFacing::LateUpdate() {
    // Both references are resolved on each call, and nothing happens once either is gone. A
    // positive scaleX mirrors the picture; zero or negative leaves it as drawn.
    auto* s = skeleton.Get();
    auto* p = picture.Get();
    if (s && p) p->flipX = s->scaleX > 0;
}

}  // namespace Content
