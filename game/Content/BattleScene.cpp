/*
 * Assembles the battle scene in code: BuildBattleScene instantiates a template whose builder,
 * BuildBattle, creates the objects and links them by pointers. The order carries dependencies.
 * Castle and wave spawner come before the HUD, which stores its health bar and wave title in them,
 * and the HUD comes before the monster side and the placement wiring, which look up its canvas and
 * button bar by name. The battle manager object is the hub that receives the spawner, skill
 * manager, castle, pools and displays.
 */
#include "Content/BattleScene.h"

#include <cctype>
#include <string>

#include "Battle/Castle.h"
#include "Battle/CastlePatrolSpot.h"
#include "Battle/Destroyer.h"
#include "Battle/FireEffect.h"
#include "Battle/GM.h"
#include "Battle/MonsterBehaviour.h"
#include "Battle/MonsterGroupBehaviour.h"
#include "Battle/RessourceSpawner.h"
#include "Battle/SkillManager.h"
#include "Battle/SortingOrder.h"
#include "Battle/Splat.h"
#include "Battle/SplatManager.h"
#include "Battle/WaveSpawner.h"
#include "Content/BattleMonsters.h"
#include "Content/BattleSoldiers.h"
#include "Content/UiKit.h"
#include "JQ/Constants/Const.h"
#include "JQ/Managers/Manager_Atlas.h"
#include "JQ/Managers/Managers.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/EnumNames.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Content {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

namespace {

using Ui::AtlasSprite;

// Position and scale are local to the parent. The order sets what covers what: the background uses
// -1000, splats -900, the castle and beacons 0 and the wave tips 900.
SceneObject* WorldSprite(const std::string& name, SceneObject* parent, const std::string& sprite, Vector3 at,
                         float scale, int order) {
    SceneObject* o = engine::CreateObject(name, parent);
    o->GetTransform().localPosition = at;
    o->GetTransform().localScale = {scale, scale, 1};
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(AtlasSprite(sprite));
    r->sortingOrder = order;
    return o;
}

// A UI element anchored to a point of its parent, placed by its pivot.
SceneObject* Anchored(const std::string& name, SceneObject* parent, Vector2 anchor, Vector2 pivot,
                      Vector2 pos, Vector2 size) {
    // Both anchor corners are the same point, so the element keeps its size when the parent
    // changes. The purse, with anchor and pivot (0, 1) and position (16, -12), has its upper left
    // corner 16 right of and 12 below that of the canvas.
    return Ui::AddElement(parent, name, engine::Placement{anchor, anchor, pivot, pos, size});
}

// Sets a common look for the scene's effects; callers adjust the returned system afterwards. With
// play false the system waits until some code starts it.
engine::ParticleSystem* Particles(const std::string& name, SceneObject* parent, Vector3 at, Color colour,
                                  bool play, float rate, int order) {
    SceneObject* o = engine::CreateObject(name, parent);
    o->GetTransform().localPosition = at;
    auto* p = o->AddComponent<engine::ParticleSystem>();
    p->main.startColor = colour;
    p->main.playOnAwake = play;
    p->main.startLifetime = 0.8f;
    p->main.startSpeed = 1.2f;
    p->main.startSize = 0.18f;
    p->rateOverTime = rate;
    p->shapeAngle = 40;
    p->shapeRadius = 0.3f;
    p->sortingOrder = order;
    return p;
}

void BuildSplat(SceneObject& root) {
    auto* r = root.AddComponent<engine::SpriteRenderer>();
    // Just above the background at -1000 and below the things that stand on the field.
    r->sortingOrder = -900;
    // Squashed in height so the splat looks as if it lies on the ground.
    root.GetTransform().localScale = {0.5f, 0.35f, 1};
    auto* splat = root.AddComponent<JQ::Splat>();
    splat->_renderer = r;
    // A sprite that is not found is skipped, so _variants can hold anything from zero to three
    // entries.
    for (const char* name : {"Splat1", "Splat2", "Splat3"})
        if (const engine::Sprite* s = AtlasSprite(name)) splat->_variants.push_back(*s);
}

// A single blast: the steady rate is 0 and looping is off, so all 40 particles come from the
// burst, which plays as soon as the object appears.
void BuildBomb(SceneObject& root) {
    auto* p = Particles("Boom", &root, {0, 0, 0}, Color{1, 0.55f, 0.15f, 1}, true, 0, 50);
    p->main.loop = false;
    p->main.duration = 0.6f;
    p->burstCount = 40;
    p->main.startSpeed = 3;
    // Has to outlast the effect: a duration of 0.6 plus a particle lifetime of 0.8 gives 1.4 at
    // most, so 1.5 does not cut it short.
    root.AddComponent<JQ::Destroyer>()->lifeTime = 1.5f;
}

// Turns an existing object into a text without a term, for values that code writes, such as
// amounts and counts.
engine::Text* Label(SceneObject* o, int size, Color colour = Ui::Paper) {
    return Ui::MakeText(o, {.size = size, .color = colour, .outline = true});
}

// The names "UIBattle" and "UnitButtons" are looked up again in BuildBattle, so renaming either
// here breaks that lookup. The function also writes into gm, waves and castle, which must exist
// already.
void BuildHud(SceneObject& battle, JQ::GM* gm, JQ::WaveSpawner* waves, JQ::Castle* castle) {
    SceneObject* canvas = engine::CreateCanvasObject("UIBattle", 10, &battle);

    // Purses, top left.
    SceneObject* purse = Anchored("Purse", canvas, {0, 1}, {0, 1}, {16, -12}, {250, 120});
    Ui::MakeImage(purse, {.sprite = "Panel_Dark", .color = Color{1, 1, 1, 0.85f}});
    Ui::MakeImage(Anchored("GoldIcon", purse, {0, 1}, {0, 1}, {10, -6}, {52, 52}), {.sprite = "Gold"});
    gm->goldDisplay = Label(Anchored("Gold", purse, {0, 1}, {0, 1}, {72, -8}, {170, 50}), 34);
    // Left alignment keeps the number next to its icon and lets it grow to the right.
    gm->goldDisplay->alignment = engine::TextAnchor::MiddleLeft;
    Ui::MakeImage(Anchored("WoodIcon", purse, {0, 1}, {0, 1}, {10, -62}, {52, 52}),
                  {.sprite = "Battle_Wood"});
    // The manager's mana is what the player sees as wood: this display stands beside the wood
    // icon.
    gm->manaDisplay = Label(Anchored("Wood", purse, {0, 1}, {0, 1}, {72, -64}, {170, 50}), 34);
    gm->manaDisplay->alignment = engine::TextAnchor::MiddleLeft;

    // Progress to the next skill choice, under the purses.
    SceneObject* skill = Anchored("SkillProgress", canvas, {0, 1}, {0, 1}, {24, -142}, {84, 84});
    Ui::MakeImage(skill, {.color = Color{0.1f, 0.1f, 0.15f, 0.6f}});
    auto* fill = Ui::AddImage(skill, "Fill", Ui::Fill(), {.color = Color{0.61f, 0.35f, 0.82f, 1}});
    // Progress is shown by the fill amount of a radial image and not by its size. It starts empty
    // and is reached through chooseImg.
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Radial360;
    fill->fillOrigin = 2;
    fill->SetFillAmount(0);
    gm->chooseImg = fill;
    Ui::AddImage(skill, "Icon", Ui::At({0, 0}, {64, 64}), {.sprite = "Battle_Skill"});
    // Centred on the lower right corner of the progress box, like a badge, by its middle pivot.
    gm->chooseText = Label(Anchored("Count", skill, {1, 0}, {0.5f, 0.5f}, {-6, 8}, {44, 36}), 28);
    gm->chooseText->SetText("1");

    // Wave title and countdown, top centre; the castle's health under it.
    waves->waveCount = Label(Anchored("WaveCount", canvas, {0.5f, 1}, {0.5f, 1}, {0, -10}, {420, 70}), 48);
    SceneObject* hpFrame = Anchored("CastleHp", canvas, {0.5f, 1}, {0.5f, 1}, {0, -84}, {360, 26});
    Ui::MakeImage(hpFrame, {.color = Ui::Ink});
    // The bar is 352 by 18 in a frame of 360 by 26, which leaves a border of 4 all round. It must
    // be of the filled type for the castle to show health through the fill amount.
    auto* hp =
        Ui::AddImage(hpFrame, "Bar", Ui::At({0, 0}, {352, 18}), {.color = Color{0.3f, 0.8f, 0.35f, 1}});
    hp->type = engine::Image::Type::Filled;
    hp->fillMethod = engine::Image::FillMethod::Horizontal;
    castle->healthbar = hp;
    // Anchored to the frame's left edge by its own right edge, so it stands outside the bar with a
    // gap of 6.
    Ui::MakeImage(Anchored("CastleIcon", hpFrame, {0, 0.5f}, {1, 0.5f}, {-6, 0}, {44, 44}),
                  {.sprite = "Battle_Castle"});

    // Pause, top right.
    gm->pauseButton =
        Ui::AddButton(Anchored("PauseAnchor", canvas, {1, 1}, {1, 1}, {-16, -12}, {84, 84}), "Btn_Pause",
                      Ui::At({0, 0}, {84, 84}), {.sprite = "Battle_Pause", .withLabel = false})
            .button;

    // The unit buttons along the bottom, in key order.
    SceneObject* bar = Anchored("UnitButtons", canvas, {0.5f, 0}, {0.5f, 0}, {0, 10}, {1260, 120});
    const auto& keys = JQ::Const::Role_Keys;
    for (size_t i = 0; i < keys.size(); ++i) {
        std::string face = keys[i];
        // The picture's name is the key with a capital first letter: "abc" becomes "Abc". The cast
        // to unsigned char is needed because toupper is undefined for negative char values.
        face[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(face[0])));
        // 4.5 is the middle of the indices 0 to 9, so the row is centred for ten keys: x runs from
        // -558 to 558. Buttons 112 wide leave gaps of 12 and end at 614, inside the bar's half
        // width of 630. Another number of keys needs another middle.
        const float x = (static_cast<float>(i) - 4.5f) * 124.0f;
        engine::Button* b = Ui::AddButton(bar, "Unit_" + keys[i], Ui::At({x, 0}, {112, 112}),
                                          {.sprite = "Panel", .withLabel = false})
                                .button;
        Ui::AddImage(b->GetSceneObject(), "Icon", Ui::At({0, 8}, {84, 84}), {.sprite = face});
        Label(Anchored("Cost", b->GetSceneObject(), {0.5f, 0}, {0.5f, 0}, {0, 2}, {110, 30}), 24);
    }

    // Input blocker over everything, on only during the end-of-battle transitions.
    SceneObject* block = Ui::AddElement(canvas, "block", Ui::Fill());
    // Fully transparent yet touchable, so it stops touches without being seen. It has to start
    // inactive, or the HUD buttons created before it could not be pressed.
    Ui::MakeImage(block, {.color = Color{0, 0, 0, 0}, .touchable = true});
    block->SetActive(false);
    gm->block = block;
}

void BuildBattle(SceneObject& battle) {
    auto* rt = battle.GetRuntime();
    RegisterBattleMonsterTemplates();

    // Camera with its shake.
    SceneObject* camObj = rt->CreateObject("Main Camera", &battle);
    camObj->tag = "MainCamera";
    auto* cam = camObj->AddComponent<engine::Camera>();
    cam->orthographicSize = BattleCameraSize;
    auto* camAnim = camObj->AddComponent<engine::Animator>();
    camAnim->controllerId = "camera";
    // The bindings hold a checked reference instead of a raw pointer, so a value arriving after
    // the camera object is gone is dropped. They overwrite local x and y rather than adding to
    // them, which makes (0, 0) the camera's rest position.
    engine::Ref<SceneObject> camRef(camObj);
    camAnim->BindProperty("offsetX", [camRef](float v) {
        if (camRef) camRef->GetTransform().localPosition.x = v;
    });
    camAnim->BindProperty("offsetY", [camRef](float v) {
        if (camRef) camRef->GetTransform().localPosition.y = v;
    });

    SceneObject* field = rt->CreateObject("Field", &battle);
    SceneObject* bgObj = WorldSprite("Background", field, "Background1", {0, 0, 0}, 1, -1000);

    // Pools: objects in use, and returned ones (inactive). They stand at the top of the scene
    // rather than below the field: every unit, shot and effect lives below them, and each level
    // of the tree above would cost a step in every walk to a world position.
    SceneObject* poolActive = rt->CreateObject("PoolActive");
    SceneObject* poolInActive = rt->CreateObject("PoolInActive");
    // Switching off the parent is enough to keep whatever is put below it inactive.
    poolInActive->SetActive(false);

    // The castle on the left with its fire and effects.
    SceneObject* castleObj = WorldSprite("Castle", field, "Battle_Castle", {-5.0f, -0.3f, 0}, 0.9f, 0);
    castleObj->AddComponent<JQ::SortingOrder>();
    auto* skeleton = castleObj->AddComponent<engine::SkeletonAnimation>();
    skeleton->skeletonDataId = "castle";
    // What the monsters walk into.
    auto* castleBody = castleObj->AddComponent<engine::CircleCollider2D>();
    castleBody->radius = 1.4f;
    // A trigger reports the contact without pushing the monsters away.
    castleBody->isTrigger = true;
    auto* castle = castleObj->AddComponent<JQ::Castle>();
    castle->castleSkeleton = skeleton;
    castle->health = JQ::Castle::MaxHealth();
    // Fire, smoke and debris are created stopped and wait for the castle's code. Orders 30 to 32
    // stack them in that sequence.
    castle->_fireParticles.emplace_back(
        Particles("Fire", castleObj, {0, 1.3f, 0}, Color{1, 0.5f, 0.1f, 1}, false, 18, 30));
    castle->partLose = Particles("Smoke", castleObj, {0, 0.4f, 0}, Color{0.3f, 0.3f, 0.3f, 1}, false, 30, 31);
    castle->partExplode =
        Particles("Debris", castleObj, {0, 0, 0}, Color{0.55f, 0.5f, 0.45f, 1}, false, 40, 32);
    castle->bombEffect = {"CastleBomb", BuildBomb, true};
    SceneObject* patrol = rt->CreateObject("CastlePatrolSpot", field);
    patrol->AddComponent<JQ::CastlePatrolSpot>()->castle = castleObj;

    // The wave spawner, its beacons, spawn spots, tips and group templates.
    SceneObject* gmObj = rt->CreateObject("GM", &battle);
    auto* waves = rt->CreateObject("WaveSpawner", gmObj)->AddComponent<JQ::WaveSpawner>();
    // Two beacons in front of the castle, each 2 away from its y of -0.3: 1.7 above and -2.3
    // below.
    for (Vector3 at : {Vector3{-3.4f, 1.7f, 0}, Vector3{-3.4f, -2.3f, 0}}) {
        SceneObject* beacon = WorldSprite("Beacon", field, "Battle_Beacon", at, 0.7f, 0);
        beacon->AddComponent<JQ::SortingOrder>();
        waves->fireEffects.emplace_back(beacon->AddComponent<JQ::FireEffect>());
        MakeFireStarter(*beacon, 0.8f);
    }
    for (Vector3 at : {Vector3{6.2f, 2.4f, 0}, Vector3{6.2f, 0, 0}, Vector3{6.2f, -2.4f, 0}}) {
        SceneObject* spot = rt->CreateObject("SpawnSpot", field);
        spot->GetTransform().localPosition = at;
        waves->spawnSpots.emplace_back(spot);
    }
    // Cast before dividing: 1334 / 750 in integers would be 1 instead of about 1.78.
    const float aspect =
        static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
    // On a 1334 by 750 screen the half extents are about 6.67 and 3.75, so the tips stand at x =
    // ±6.22 and y = ±3.30. They are computed once here, from the screen size at build time.
    const auto tips = WaveTipPositions(BattleCameraSize * aspect, BattleCameraSize, 0.45f);
    for (size_t i = 0; i < tips.size(); ++i) {
        SceneObject* tip =
            WorldSprite("WaveTip" + std::to_string(i), field, "Battle_WaveTip", tips[i], 0.6f, 900);
        tip->SetActive(false);
        // waveTips keeps the order of WaveTipPositions, so an index stands for a fixed place on
        // the border.
        waves->waveTips.emplace_back(tip);
    }
    // Casting the index to the enum relies on its values running from 0 without gaps, in the order
    // of the names. A new kind then gets its entry without a change here.
    for (size_t t = 0; t < engine::EnumTraits<JQ::MonsterGroupType>::names.size(); ++t) {
        JQ::GgoblinDatas entry;
        entry.type = static_cast<JQ::MonsterGroupType>(t);
        // Must equal the pool name of the group template, which is also the kind's name.
        entry.poolName = std::string(engine::EnumName(entry.type));
        entry.monsterGroupBehaviour = MonsterGroupTemplate(entry.type);
        waves->goblins.push_back(std::move(entry));
    }

    auto* skills = rt->CreateObject("SkillManager", gmObj)->AddComponent<JQ::SkillManager>();
    auto* splats = rt->CreateObject("SplatManager", gmObj)->AddComponent<JQ::SplatManager>();
    splats->_splatPrefab = {"Splat", BuildSplat, true};

    auto* gm = gmObj->AddComponent<JQ::GM>();
    // The starting purse; the player begins with gold and no wood.
    gm->gold = 300;
    gm->mana = 0;
    gm->startTimeBtwRessourceDecrease = 0.5f;
    gm->waveSpawner = waves;
    gm->skillManager = skills;
    gm->castle = castle;
    gm->PoolActive = poolActive;
    gm->PoolInActive = poolInActive;
    gm->bg = bgObj->GetComponent<engine::SpriteRenderer>();
    BuildHud(battle, gm, waves, castle);
    // Runs after BuildHud because it needs the canvas for the cannon and bomb buttons. It takes
    // the castle's world position, not the local one.
    MonsterSide side =
        BuildMonsterSide(*field, castleObj->GetTransform().Position(), battle.Find("UIBattle"));
    // Manager and wave spawner share one and the same resource spawner.
    gm->resourceSpawner = side.spawner;
    waves->_resourceSpawner = side.spawner;
    // Comes last, since it needs the filled manager and the finished unit buttons. The path must
    // match the names given in BuildHud.
    WirePlacement(*gm, battle.Find("UIBattle/UnitButtons"));
}

}  // namespace

// Callers depend on the order of the points. For half extents 5 and 3.75 with inset 0.45 the first
// one is (-4.55, 3.30). The inset must stay below both half extents, otherwise the signs flip and
// the points change sides.
std::array<Vector3, 8> WaveTipPositions(float halfWidth, float halfHeight, float inset) {
    const float w = halfWidth - inset, h = halfHeight - inset;
    return {Vector3{-w, h, 0}, Vector3{w, h, 0}, Vector3{-w, -h, 0}, Vector3{w, -h, 0},
            Vector3{-w, 0, 0}, Vector3{w, 0, 0}, Vector3{0, h, 0},   Vector3{0, -h, 0}};
}

void BuildBattleScene(engine::Runtime& runtime) {
    engine::Template battle{"Battle", BuildBattle, true};
    SceneObject* root = runtime.Instantiate(battle);
    // Set after instantiation, so the root has this exact name whatever the runtime called the new
    // object.
    root->name = "Battle";
}

}  // namespace Content
