/*
 * Builds the enemy side of a battle in code instead of from scene assets. Small builders each fill
 * an empty root object with pictures, colliders and a behaviour, and they are either registered as
 * templates under a string id or, for whole squads, wrapped by MonsterGroupTemplate. Some builders
 * look up other templates by id while they run, so registration has to happen before anything is
 * built. BuildMonsterSide uses the registered templates to set up the fire manager, the cursor,
 * the resource spawner and, given a canvas, the buttons for the cannon and the bomb.
 */
#include "Content/BattleMonsters.h"

#include <utility>
#include <vector>

#include "Battle/Bomb.h"
#include "Battle/Bullet.h"
#include "Battle/Canon.h"
#include "Battle/CursorFollow.h"
#include "Battle/Destroyer.h"
#include "Battle/FireManager.h"
#include "Battle/FireStarter.h"
#include "Battle/FireWall.h"
#include "Battle/MonsterAttack_Boss1.h"
#include "Battle/MonsterBehaviour.h"
#include "Battle/MonsterGroupBehaviour.h"
#include "Battle/MonsterSkill_Boss1.h"
#include "Battle/MonsterSkill_Boss2.h"
#include "Battle/RessourceSpawner.h"
#include "Battle/RessourceSpot.h"
#include "Battle/Shoot.h"
#include "Battle/Skill_Boss3.h"
#include "Battle/SortingOrder.h"
#include "Content/UiKit.h"
#include "JQ/Managers/Manager_Atlas.h"
#include "JQ/Managers/Managers.h"
#include "JQ/SpecData/SpecDataValidator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/EnumNames.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/TemplateRegistry.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Content {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using JQ::MonsterGroupType;

namespace {

using Ui::AtlasSprite;

// Orders in this file run from -500 for the fire pit to 2000 for the cursor, so marks on the
// ground lie beneath the units and the cursor stays on top. The renderer is returned for callers
// that tint it or keep it.
engine::SpriteRenderer* Picture(SceneObject& o, const std::string& sprite, int order = 0) {
    auto* r = o.AddComponent<engine::SpriteRenderer>();
    r->SetSprite(AtlasSprite(sprite));
    r->sortingOrder = order;
    return r;
}

// Scales x and y only. Whatever is hung below this child inherits the scale, so parts that must
// keep their size belong on the unscaled parent.
SceneObject* Child(SceneObject& parent, const std::string& name, Vector3 at, float scale = 1) {
    SceneObject* o = engine::CreateObject(name, &parent);
    o->GetTransform().localPosition = at;
    o->GetTransform().localScale = {scale, scale, 1};
    return o;
}

// The pointer is borrowed: it stays good only while something else, such as the registry, keeps
// the template alive.
const engine::Template* Registered(const std::string& id) {
    return engine::TemplateRegistry::Find(id).get();
}

// ---- units ----------------------------------------------------------------------------------

struct Kind {
    const char* id;
    float scale;       // of the picture
    float radius;      // of the body
    const char* shot;  // projectile template of a ranged kind
};

// Goblin has to stay the first row, because KindOf falls back on it.
const Kind Kinds[] = {
    {"Goblin", 0.55f, 0.25f, nullptr},
    {"RedGoblin", 0.5f, 0.23f, nullptr},
    {"ArcherGoblin", 0.55f, 0.25f, "Shot_Goblin"},
    {"HeavyGoblin", 0.7f, 0.32f, nullptr},
    {"WarriorGoblin", 0.6f, 0.27f, nullptr},
    {"WizardGoblin", 0.55f, 0.25f, "Shot_Hex"},
    {"Boss1", 0.75f, 0.5f, nullptr},
    {"Boss2", 0.75f, 0.5f, nullptr},
    {"Boss3", 0.75f, 0.5f, nullptr},
};

// An id missing from the table gets Goblin's sizes and no shot, but BuildUnit still uses the id
// itself for the name, sprite and skeleton.
const Kind& KindOf(const std::string& id) {
    for (const Kind& k : Kinds)
        if (id == k.id) return k;
    return Kinds[0];
}

// Puts body, collider and behaviour on the unit object and the visible parts on children placed by
// the kind's sizes. For Goblin (scale 0.55, radius 0.25) the picture sits at height 0.2, the bar
// at 0.5025 and the top marker at 0.585.
JQ::MonsterBehaviour* BuildUnit(SceneObject& group, const std::string& id, Vector3 at) {
    const Kind& kind = KindOf(id);
    SceneObject* o = Child(group, id, at);
    o->layer = engine::LayerMask::NameToLayer("Enemy");
    o->tag = "Enemy";
    o->AddComponent<engine::Rigidbody2D>();
    auto* col = o->AddComponent<engine::CircleCollider2D>();
    col->radius = kind.radius;
    // A trigger reports overlaps without pushing, so the members of a squad don't shove each other
    // apart.
    col->isTrigger = true;

    // The picture carries the skeleton's timeline and flips with it.
    SceneObject* body = Child(*o, "Body", {0, kind.radius * 0.8f, 0}, kind.scale);
    Picture(*body, std::string("Field_") + id);
    auto* sk = body->AddComponent<engine::SkeletonAnimation>();
    // The id doubles as skeleton name, and with Field_ in front as sprite name, so a new kind
    // needs both under its id.
    sk->skeletonDataId = id;
    body->AddComponent<JQ::SortingOrder>();

    // The bar art is as wide as the bar at scale 1; the fill's x scale is the health left.
    SceneObject* bar = Child(*o, "HealthBar", {0, kind.radius * 0.8f + kind.scale * 0.55f, 0});
    // The bar hangs from the unit and not from Body, so the picture's scale and flips leave it
    // alone. Order 951 keeps the fill in front of its back at 950.
    Picture(*Child(*bar, "Back", {}), "Bar_EnemyBack", 950);
    auto* fillSprite = Picture(*Child(*bar, "Fill", {}), "Bar_Enemy", 951);

    SceneObject* top = Child(*o, "Top", {0, kind.radius * 0.8f + kind.scale * 0.7f, 0});
    // Slightly to the left, the side the castle is on, and outside Body so that a flip of the
    // picture does not move it.
    SceneObject* muzzle = Child(*o, "Muzzle", {-0.15f, kind.radius, 0});

    auto* m = o->AddComponent<JQ::MonsterBehaviour>();
    m->unitName = id;
    m->skeletonAnimation = sk;
    m->dieOnImpact = id == "RedGoblin";
    m->healthObj = bar;
    m->healthbar = fillSprite;
    // Looked up while the unit is built, so the effect and shot templates must be registered by
    // then.
    m->deathEffect = Registered("Fx_Death");
    m->shootPrefab = kind.shot ? Registered(kind.shot) : nullptr;
    m->shootTra = muzzle;
    m->topTra = top;
    return m;
}

// ---- groups ---------------------------------------------------------------------------------

// Every kind fields its own monster (the configuration checks those levels); Goblin2 and Goblin3
// are the larger goblin squads.
std::vector<std::string> UnitsOf(MonsterGroupType type) {
    // The size for kinds the switch does not name, such as RedGoblin.
    int count = 3;
    switch (type) {
        case MonsterGroupType::Goblin:
            count = 4;
            break;
        case MonsterGroupType::Goblin2:
            count = 5;
            break;
        case MonsterGroupType::Goblin3:
            count = 6;
            break;
        case MonsterGroupType::HeavyGoblin:
        case MonsterGroupType::WizardGoblin:
            count = 2;
            break;
        case MonsterGroupType::Boss1:
        case MonsterGroupType::Boss2:
        case MonsterGroupType::Boss3:
            count = 1;
            break;
        default:
            break;
    }
    // A squad is one monster repeated: the first id the validator lists for the kind. WizardGoblin
    // gives two copies of its id, and a kind with no ids gives Goblins.
    const auto ids = JQ::SpecDataValidator::GroupMonsterIds(type);
    return std::vector<std::string>(static_cast<size_t>(count), ids.empty() ? "Goblin" : ids.front());
}

void BuildGroup(SceneObject& root, MonsterGroupType type) {
    auto* group = root.AddComponent<JQ::MonsterGroupBehaviour>();
    // The same text MonsterGroupTemplate uses as template id. Both come from EnumName, so the two
    // names cannot drift apart.
    group->poolName = std::string(engine::EnumName(type));
    const auto units = UnitsOf(type);
    for (size_t i = 0; i < units.size(); ++i) {
        // The leader in front (toward the castle, on the left), the rest in a loose wedge.
        const float row = static_cast<float>((i + 1) / 2);
        // Odd indices go to negative y, even ones to positive. Unit 0 stands at (0, 0), units 1
        // and 2 at (0.6, -0.55) and (0.6, 0.55), units 3 and 4 at (1.2, -0.8) and (1.2, 0.8).
        const float side = i % 2 == 0 ? 1.0f : -1.0f;
        Vector3 at{row * 0.6f, i == 0 ? 0 : side * (0.3f + 0.25f * row), 0};
        group->units.emplace_back(BuildUnit(root, units[i], at));
    }
}

// ---- effects --------------------------------------------------------------------------------

void BuildDeath(SceneObject& root) {
    // The cannon uses this template as its shot effect as well, so a change here shows in both
    // places.
    Picture(*Child(root, "Puff", {}, 0.6f), "Fx_Puff", 800);
    root.AddComponent<JQ::Destroyer>()->lifeTime = 0.5f;
}

void BuildSplash(SceneObject& root) {
    auto* c = root.AddComponent<engine::CircleCollider2D>();
    c->radius = 1.2f;
    Picture(*Child(root, "Ring", {}, 2.0f), "Fx_Splash", 700);
    root.AddComponent<JQ::MonsterAttack_Boss1>()->circleCollider2D = c;
}

void BuildFirePit(SceneObject& root) {
    auto* c = root.AddComponent<engine::CircleCollider2D>();
    c->radius = 1.8f;
    SceneObject* pic = Child(root, "Pit", {}, 1.9f);
    Picture(*pic, "Fx_FirePit", -500);
    // The skeleton sits on the picture child, so what it animates there leaves the collider on the
    // root unchanged.
    auto* sk = pic->AddComponent<engine::SkeletonAnimation>();
    sk->skeletonDataId = "fire_pit";
    auto* pit = root.AddComponent<JQ::MonsterSkill_Boss1>();
    pit->icon = sk;
    pit->circleCollider2D = c;
}

void BuildCharge(SceneObject& root) {
    auto* b = root.AddComponent<engine::BoxCollider2D>();
    b->size = {4, 2};
    Picture(*Child(root, "Wedge", {1, 0, 0}, 3.0f), "Fx_Charge", 700);
    root.AddComponent<JQ::MonsterSkill_Boss2>()->boxCollider2D = b;
}

void BuildShockWave(SceneObject& root) {
    // Its own body, so the boss it rides on never hears the ring's contacts.
    root.AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* c = root.AddComponent<engine::CircleCollider2D>();
    // The ring starts with no reach. The behaviour is handed the collider below, so the radius can
    // be changed while the wave lives.
    c->radius = 0;
    c->isTrigger = true;
    SceneObject* pic = Child(root, "Ring", {}, 3.9f);
    Picture(*pic, "Fx_ShockWave", -400);
    auto* sk = pic->AddComponent<engine::SkeletonAnimation>();
    sk->skeletonDataId = "shock_wave";
    auto* wave = root.AddComponent<JQ::Skill_Boss3>();
    wave->circleCollider2D = c;
    wave->icon = sk;
}

void BuildStun(SceneObject& root) {
    // Only a picture, with no behaviour and no lifetime: whoever creates it must also remove it.
    Picture(*Child(root, "Stars", {}, 0.7f), "Fx_Stun", 960);
}

// Both registrations pass the template id as name, so Shoot::Name and the id are the same text.
// The shot gets no collider or body, so it makes no physics contacts of its own.
void BuildShot(SceneObject& root, const std::string& name, const std::string& sprite) {
    Picture(*Child(root, "Picture", {}, 0.45f), sprite, 850);
    auto* s = root.AddComponent<JQ::Shoot>();
    s->Name = name;
    s->speed = 7;
}

void BuildUnitOnFire(SceneObject& root) {
    Picture(*Child(root, "Flame", {0, 0.3f, 0}, 0.6f), "Fx_Flame", 900);
}

void BuildFireWall(SceneObject& root) {
    auto* c = root.AddComponent<engine::CircleCollider2D>();
    c->radius = 0.35f;
    c->isTrigger = true;
    Picture(*Child(root, "Flame", {0, 0.2f, 0}, 0.7f), "Fx_Flame", 600);
    SceneObject* sparks = Child(root, "Sparks", {});
    auto* p = sparks->AddComponent<engine::ParticleSystem>();
    p->main.startColor = Color{1, 0.6f, 0.2f, 1};
    p->main.startLifetime = 0.6f;
    p->main.startSpeed = 0.8f;
    p->main.startSize = 0.12f;
    p->rateOverTime = 6;
    p->shapeAngle = 40;
    // Just above the flame's 600, so the sparks show in front of it.
    p->sortingOrder = 610;
    root.AddComponent<JQ::FireWall>()->_particles.emplace_back(p);
}

// gold and wood are the gains per hit, and the wood amount travels in manaGainPerHit. The Gold
// template passes 10 and 0, the Wood template 0 and 10.
void BuildSpot(SceneObject& root, const std::string& name, const std::string& sprite, int gold, int wood) {
    auto* c = root.AddComponent<engine::CircleCollider2D>();
    c->radius = 0.45f;
    c->isTrigger = true;
    Picture(*Child(root, "Picture", {}, 0.8f), sprite, -300);
    SceneObject* bar = Child(root, "Bar", {0, 0.6f, 0});
    // Borrows the enemy bar art and tints it yellow. The bar object itself goes to the spot as its
    // slider, so it is a child of its own beside the picture.
    Picture(*bar, "Bar_Enemy", 940)->color = Color{1, 0.85f, 0.2f, 1};
    auto* spot = root.AddComponent<JQ::RessourceSpot>();
    spot->Name = name;
    spot->startHp = 6;
    spot->goldGainPerHit = gold;
    spot->manaGainPerHit = wood;
    spot->hpSlider = bar;
    spot->gatherSound = engine::AudioClipLibrary::Get("Gather");
}

void BuildShell(SceneObject& root) {
    auto* c = root.AddComponent<engine::CircleCollider2D>();
    c->radius = 0.15f;
    c->isTrigger = true;
    Picture(*Child(root, "Picture", {}, 0.4f), "Shot_Shell", 850);
    auto* b = root.AddComponent<JQ::Bullet>();
    b->speed = 12;
    b->lifeTime = 2;
}

void BuildCanon(SceneObject& root) {
    SceneObject* barrel = Child(root, "Barrel", {});
    // The picture is a child of the barrel, so its skeleton can move it without disturbing the
    // turn applied to the barrel.
    SceneObject* pic = Child(*barrel, "Picture", {}, 1.0f);
    Picture(*pic, "Field_Cannon", 0);
    auto* sk = pic->AddComponent<engine::SkeletonAnimation>();
    sk->skeletonDataId = "canon";
    // Also under the barrel, so the shot point turns with it and stays at the mouth of the gun.
    SceneObject* muzzle = Child(*barrel, "Muzzle", {0.45f, 0.1f, 0});
    auto* canon = root.AddComponent<JQ::Canon>();
    canon->timeBetweenShots = 1.2f;
    canon->turningPart = barrel;
    canon->shotPoint = muzzle;
    canon->turnSpeed = 8;
    canon->cannonSkeleton = sk;
    canon->bullet = Registered("Shell");
    canon->shotEffect = Registered("Fx_Death");
}

void BuildBombObject(SceneObject& root) {
    root.AddComponent<engine::Rigidbody2D>();
    auto* c = root.AddComponent<engine::CircleCollider2D>();
    // The area for contacts only. The blast has its own, larger reach in explosionRadius.
    c->radius = 0.35f;
    c->isTrigger = true;
    Picture(*Child(root, "Picture", {}, 0.8f), "Field_Bomb", 0);
    auto* bomb = root.AddComponent<JQ::Bomb>();
    bomb->co = c;
    bomb->explosionRadius = 2;
    // A mask made from the layer's index. It has to name the layer BuildUnit puts the units on, so
    // a rename must change both.
    bomb->enemyLayer = engine::LayerMask::Of(engine::LayerMask::NameToLayer("Enemy"));
    bomb->explosionEffect = Registered("Fx_Boom");
    bomb->_fuseClip = engine::AudioClipLibrary::Get("Explosion");
}

void BuildBoom(SceneObject& root) {
    Picture(*Child(root, "Picture", {}, 2.0f), "Fx_Boom", 900);
    root.AddComponent<JQ::Destroyer>()->lifeTime = 0.6f;
}

SceneObject* Anchored(const std::string& name, SceneObject* parent, Vector2 anchor, Vector2 pos,
                      Vector2 size) {
    return Ui::AddElement(parent, name, Ui::Pin(anchor, pos, size));
}

}  // namespace

// Has to run before a unit, cannon or bomb is built and before BuildMonsterSide, since all of them
// look these ids up.
void RegisterBattleMonsterTemplates() {
    using engine::TemplateRegistry;
    // Referenced by the others: registered first.
    TemplateRegistry::Register({"Fx_Death", BuildDeath});
    TemplateRegistry::Register({"Fx_Boom", BuildBoom});
    TemplateRegistry::Register({"Shell", BuildShell});
    TemplateRegistry::Register(
        {"Shot_Goblin", [](SceneObject& r) { BuildShot(r, "Shot_Goblin", "Shot_Goblin"); }});
    TemplateRegistry::Register({"Shot_Hex", [](SceneObject& r) { BuildShot(r, "Shot_Hex", "Shot_Hex"); }});
    TemplateRegistry::Register({"Attack_Boss1", BuildSplash});
    // Both bosses share the splash builder, so a change to its radius or picture reaches both
    // attacks.
    TemplateRegistry::Register({"Attack_Boss2", BuildSplash});
    TemplateRegistry::Register({"Skill_Boss1", BuildFirePit});
    TemplateRegistry::Register({"Skill_Boss2", BuildCharge});
    TemplateRegistry::Register({"Skill_Boss3", BuildShockWave});
    TemplateRegistry::Register({"Skill_Stun", BuildStun});
    TemplateRegistry::Register({"UnitOnFire", BuildUnitOnFire});
    TemplateRegistry::Register({"FireWall", BuildFireWall});
    TemplateRegistry::Register({"Gold", [](SceneObject& r) { BuildSpot(r, "Gold", "Spot_Gold", 10, 0); }});
    TemplateRegistry::Register({"Wood", [](SceneObject& r) { BuildSpot(r, "Wood", "Spot_Wood", 0, 10); }});
    TemplateRegistry::Register({"canon", BuildCanon});
    TemplateRegistry::Register({"bomb", BuildBombObject});
}

// The lambda holds its own copy of type, so the template can be stored and built long after this
// call. Nothing is registered here: the caller keeps the result.
engine::Template MonsterGroupTemplate(MonsterGroupType type) {
    return {std::string(engine::EnumName(type)), [type](SceneObject& root) { BuildGroup(root, type); }, true};
}

// Turns an object the caller already has into a beacon. No body is added, because the cursor
// brings the one that makes the contact register.
void MakeFireStarter(SceneObject& beacon, float radius) {
    auto* c = beacon.AddComponent<engine::CircleCollider2D>();
    c->radius = radius;
    c->isTrigger = true;
    beacon.AddComponent<JQ::FireStarter>();
}

// The pointers in the result are borrowed: the components belong to objects under field and go
// with them. A null canvas leaves out the buttons, and the spawner's button, ad and count lists
// get no entries here.
MonsterSide BuildMonsterSide(SceneObject& field, Vector3 castleAt, SceneObject* canvas) {
    MonsterSide side;

    SceneObject* fireObj = Child(field, "FireManager", {});
    side.fire = fireObj->AddComponent<JQ::FireManager>();
    side.fire->_fireWallPrefab = Registered("FireWall");
    side.fire->_unitOnFirePrefab = Registered("UnitOnFire");
    auto* loop = fireObj->AddComponent<engine::AudioSource>();
    loop->clip = engine::AudioClipLibrary::Get("BurnLoop");
    loop->loop = true;
    // The loop plays from the start but silently. It is heard once the volume is raised on the
    // source that FireManager receives below.
    loop->volume = 0;
    loop->playOnAwake = true;
    side.fire->_burnLoopSource = loop;

    SceneObject* cursorObj = Child(field, "Cursor", {});
    cursorObj->AddComponent<engine::Rigidbody2D>();  // so resting beacons and bombs report it
    auto* cc = cursorObj->AddComponent<engine::CircleCollider2D>();
    cc->radius = 0.2f;
    cc->isTrigger = true;
    cursorObj->GetTransform().localScale = {0.5f, 0.5f, 1};
    auto* renderer = Picture(*cursorObj, "Cursor_Idle", 2000);
    // Copies the sprite, and gives an empty one if the lookup finds nothing, so a missing picture
    // does not end in a null dereference.
    auto look = [](const char* name) {
        const engine::Sprite* s = AtlasSprite(name);
        return s ? *s : engine::Sprite{};
    };
    // Looks are set before the cursor wakes, so its first frame shows the idle one.
    cursorObj->SetActive(false);
    side.cursor = cursorObj->AddComponent<JQ::CursorFollow>();
    side.cursor->_renderer = renderer;
    side.cursor->_idle = look("Cursor_Idle");
    side.cursor->_fire = look("Cursor_Fire");
    side.cursor->_flick = look("Cursor_Flick");
    side.cursor->_ready = look("Cursor_Ready");
    side.cursor->_hold = look("Cursor_Hold");
    side.cursor->_flickReady = look("Cursor_FlickReady");
    side.cursor->_igniteClip = engine::AudioClipLibrary::Get("Ignite");
    cursorObj->SetActive(true);

    SceneObject* spawnerObj = Child(field, "RessourceSpawner", {});
    side.spawner = spawnerObj->AddComponent<JQ::RessourceSpawner>();
    side.spawner->spawnRessourceEvery = 25;
    side.spawner->ressources = {Registered("Gold"), Registered("Wood")};
    // Cannon first, then bomb, the same order as faces below.
    side.spawner->_interactionObjects = {Registered("canon"), Registered("bomb")};
    // Spots in an arc in front of the castle, where squads stand and villagers can reach them.
    const Vector2 offsets[] = {{1.8f, 1.6f}, {2.4f, -1.4f}, {1.2f, -2.4f},
                               {3.0f, 0.4f}, {1.0f, 2.6f},  {2.8f, -2.6f}};
    int i = 0;
    // The spawner object sits unscaled at the field's origin, so castleAt must be in the field's
    // own coordinates. A castle at (-5, 0) puts Spot0 at (-3.2, 1.6) and Spot1 at (-2.6, -1.4).
    for (Vector2 off : offsets) {
        SceneObject* s =
            Child(*spawnerObj, "Spot" + std::to_string(i++), {castleAt.x + off.x, castleAt.y + off.y, 0});
        side.spawner->startSpawnSpots.emplace_back(s);
    }

    if (canvas) {
        const char* faces[] = {"Cannon", "Bomb"};
        for (int b = 0; b < 2; ++b) {
            // Measured from the bottom right corner: Cannon gets x = -152 and Bomb x = -24. The
            // step of 128 less the width of 112 leaves a gap of 16.
            SceneObject* anchor = Anchored(std::string("Interaction") + faces[b], canvas, {1, 0},
                                           {-24.0f - 128.0f * (1 - b), 150}, {112, 112});
            engine::Button* btn =
                Ui::AddButton(anchor, std::string("Btn_") + faces[b], Ui::At({0, 0}, {112, 112}),
                              {.sprite = "Panel", .withLabel = false})
                    .button;
            Ui::AddImage(btn->GetSceneObject(), "Icon", Ui::At({0, 6}, {84, 84}), {.sprite = faces[b]});
            SceneObject* ad = Ui::AddElement(btn->GetSceneObject(), "Ad", Ui::At({34, 34}, {40, 40}));
            Ui::MakeImage(ad, {.sprite = "Energy"});
            SceneObject* count = Ui::AddElement(btn->GetSceneObject(), "Count", Ui::At({30, -34}, {56, 36}));
            engine::Text* text = Ui::MakeText(count, {.size = 26, .outline = true});
            // Four parallel lists that grow together: index 0 is Cannon and index 1 is Bomb in
            // each, so a new button must add to all of them.
            side.spawner->interactionBtns.emplace_back(btn);
            side.spawner->adObjs.emplace_back(ad);
            side.spawner->countObjs.emplace_back(count);
            side.spawner->counts.emplace_back(text);
        }
    }
    return side;
}

}  // namespace Content
