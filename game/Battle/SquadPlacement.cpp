/*
 * Turns button presses and pointer input into squads on the field. PlaceCharacter and
 * StartLongPressPlacement check the price and arm a mode, and Update later finishes it through
 * Place, which creates the squad and then pays for it. Effects on the battle go through the host
 * callbacks, which are tested before use, so an empty host is valid. Each public call that changes
 * the placement state, and Update too, ends by copying that state to the battle manager.
 */
#include "Battle/SquadPlacement.h"

#include <algorithm>

#include "Battle/BattleServices.h"
#include "Battle/Castle.h"
#include "Battle/GM.h"
#include "Battle/GroupBehaviour.h"
#include "JQ/Constants/Const.h"
#include "JQ/Expansion/Expansion_Term.h"
#include "JQ/Managers/Manager_Data.h"
#include "JQ/Managers/Manager_ResourceAsset.h"
#include "JQ/Managers/Managers.h"
#include "JQ/Managers/Scene/Manager_FloatText.h"
#include "JQ/Managers/Scene/Manager_Pool.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Runtime.h"

namespace JQ {

using engine::Input;
using engine::Vector2;
using engine::Vector3;

// Keeps the point value pixels from each edge: at width 1920 and value 100, x stays in 100 to
// 1820. The upper bound is never let below value, because std::clamp needs ordered bounds; at
// width 150 it would be 50, is raised to 100, and x becomes 100.
Vector2 SquadPlacement::ClampToScreen(Vector2 p, int value, int width, int height) {
    auto v = static_cast<float>(value);
    float maxX = std::max(v, static_cast<float>(width) - v);
    float maxY = std::max(v, static_cast<float>(height) - v);
    return {std::clamp(p.x, v, maxX), std::clamp(p.y, v, maxY)};
}

Vector3 SquadPlacement::GetPosition_Limit(int value) {
    Vector2 p = Input::TouchCount() > 0 ? Input::GetTouch(0).position : Input::MousePosition();
    Vector2 s = ClampToScreen(p, value, engine::Screen::Width(), engine::Screen::Height());
    engine::Camera* cam = engine::Camera::Main();
    // Without a main camera the clamped pixel position itself is returned as the world point.
    Vector3 w = cam ? cam->ScreenToWorldPoint({s.x, s.y, 0}) : Vector3{s.x, s.y, 0};
    w.z = 0;
    return w;
}

bool SquadPlacement::CanAfford(const engine::Template* tmpl) {
    return tmpl && GroupBehaviour::CanAfford(tmpl->name);
}

// Gives null for an index outside the list and for an entry with no build function, so callers
// need only one test.
const engine::Template* SquadPlacement::TemplateAt(int ind) const {
    if (ind < 0 || ind >= static_cast<int>(charactersToPlace.size())) return nullptr;
    const engine::Template& t = charactersToPlace[static_cast<size_t>(ind)];
    return t.build ? &t : nullptr;
}

// Scales a draw from the unit circle by the range around the castle: castle (2, 1), range 3 and
// draw (0.5, -0.5) give (3.5, -0.5).
Vector3 SquadPlacement::MagicalPosition() const {
    Vector3 castle = host.castlePosition ? host.castlePosition() : Vector3{};
    Vector2 r = host.insideUnitCircle ? host.insideUnitCircle() : Vector2{};
    float range = host.magicalRange ? static_cast<float>(host.magicalRange()) : 0.0f;
    return {castle.x + r.x * range, castle.y + r.y * range, 0};
}

// The squad has to exist before it can be paid for, since TakeCost is its own method. Shake and
// sound come only after payment, so a refused squad makes neither.
bool SquadPlacement::Place(const engine::Template& tmpl, Vector3 position) {
    GroupBehaviour* squad = host.instanceCharacter ? host.instanceCharacter(tmpl, position) : nullptr;
    if (!squad) return false;
    if (!squad->TakeCost()) {
        // refused after all (the price moved): the squad never entered the field
        BattleServices::Push(squad->unitName, squad->GetSceneObject());
        return false;
    }
    if (host.shake) host.shake();
    if (host.playSound) host.playSound("Place");
    return true;
}

void SquadPlacement::PlaceCharacter(int ind) {
    // The destructor runs on every way out, early returns included, so the battle manager's copy
    // cannot lag behind this state.
    struct MirrorOnExit {
        const SquadPlacement* p;
        ~MirrorOnExit() { p->Mirror(); }
    } mirror{this};
    // A new tap drops a long press in progress even if the tap itself is then refused.
    CancelLongPressPlacement();
    const engine::Template* tmpl = TemplateAt(ind);
    if (!tmpl) return;
    if (!CanAfford(tmpl)) {
        if (host.floatText) host.floatText("Window_Text_08");
        return;
    }
    // This squad needs no pointer position, so it is placed at once and no mode is armed.
    if (ind == MagicalIndex) {
        Place(*tmpl, MagicalPosition());
        return;
    }
    index = ind;
    isPlacingCharacter = true;
    if (host.setCursor) host.setCursor(tmpl->name);
}

void SquadPlacement::StartLongPressPlacement(int ind) {
    struct MirrorOnExit {
        const SquadPlacement* p;
        ~MirrorOnExit() { p->Mirror(); }
    } mirror{this};
    const engine::Template* tmpl = TemplateAt(ind);
    if (!tmpl) return;
    if (!CanAfford(tmpl)) {
        if (host.floatText) host.floatText("Window_Text_08");
        return;
    }
    longPressCharacterIndex = ind;
    isLongPressPlacing = true;
    // This points into charactersToPlace, so that list must not be resized or replaced while the
    // press lasts.
    longPressCharacterPrefab = tmpl;
    if (host.setCursor) host.setCursor(tmpl->name);
}

void SquadPlacement::EndLongPress() {
    isLongPressPlacing = false;
    longPressCharacterIndex = -1;
    longPressCharacterPrefab = nullptr;
    if (host.setCursor) host.setCursor("");
}

void SquadPlacement::CancelLongPressPlacement() {
    struct MirrorOnExit {
        const SquadPlacement* p;
        ~MirrorOnExit() { p->Mirror(); }
    } mirror{this};
    // The test keeps the cursor of an armed tap placement from being hidden when no long press is
    // on.
    if (isLongPressPlacing) EndLongPress();
}

void SquadPlacement::StopPlacingCharacter() {
    struct MirrorOnExit {
        const SquadPlacement* p;
        ~MirrorOnExit() { p->Mirror(); }
    } mirror{this};
    isPlacingCharacter = false;
    CancelLongPressPlacement();
    // Needed besides the cancel above, which touches the cursor only if a long press was on.
    if (host.setCursor) host.setCursor("");
}

void SquadPlacement::Update() {
    struct MirrorOnExit {
        const SquadPlacement* p;
        ~MirrorOnExit() { p->Mirror(); }
    } mirror{this};
    if (GetSceneObject()->GetRuntime()->TimeScale() == 0) return;
    // An armed tap waits while a long press is on, so one touch cannot serve both modes.
    if (isPlacingCharacter && !isLongPressPlacing) {
        bool began = Input::GetMouseButtonDown(0) ||
                     (Input::TouchCount() > 0 && (Input::GetTouch(0).phase == engine::TouchPhase::Began ||
                                                  Input::GetTouch(0).beganThisFrame));
        // Cancel is tested before the tap, so a second finger landing in the same frame as the
        // first places nothing.
        bool cancel = Input::GetMouseButtonDown(1) || Input::TouchCount() >= 2;
        if (cancel) {
            isPlacingCharacter = false;
            CancelLongPressPlacement();
            if (host.setCursor) host.setCursor("");
        } else if (began) {
            // Disarmed before placing, so one arming gives one attempt, even if the squad is then
            // refused.
            isPlacingCharacter = false;
            if (host.setCursor) host.setCursor("");
            if (const engine::Template* tmpl = TemplateAt(index)) {
                Vector3 at = host.getPositionLimit ? host.getPositionLimit(100) : Vector3{};
                Place(*tmpl, at);
            }
        }
    }
    if (isLongPressPlacing) {
        bool released = Input::GetMouseButtonUp(0);
        if (Input::TouchCount() > 0) {
            // A touch the system cancels counts as a release too; otherwise the long press would
            // stay on after the finger is gone.
            auto phase = Input::GetTouch(0).phase;
            released =
                released || phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled;
        }
        if (released) {
            const engine::Template* tmpl = longPressCharacterPrefab;
            int ind = longPressCharacterIndex;
            // The price is checked again because funds may have changed between press and release.
            // If it fails, the press just ends, without the refusal text.
            if (tmpl && CanAfford(tmpl)) {
                // The magical squad ignores where the finger was lifted. Others use an 80 pixel
                // margin here, against 100 for a tap.
                Vector3 at = ind == MagicalIndex
                                 ? MagicalPosition()
                                 : (host.getPositionLimit ? host.getPositionLimit(80) : Vector3{});
                Place(*tmpl, at);
            }
            EndLongPress();
        }
    }
}

// Copies one way only: values written to these fields on the battle manager are overwritten by the
// next call and are not read back here.
void SquadPlacement::Mirror() const {
    GM* gm = BattleServices::Gm();
    if (!gm) return;
    gm->isPlacingCharacter = isPlacingCharacter;
    gm->index = index;
    gm->isLongPressPlacing = isLongPressPlacing;
    gm->longPressCharacterIndex = longPressCharacterIndex;
    gm->longPressCharacterPrefab = longPressCharacterPrefab;
}

// The callbacks capture nothing and look up the battle manager, castle and managers when called,
// so the host can be built before those exist. Each one does nothing or returns a null or zero
// value when its target is absent.
PlacementHost SquadPlacement::BattleHost() {
    PlacementHost h;
    h.instanceCharacter = [](const engine::Template& tmpl, Vector3 position) -> GroupBehaviour* {
        engine::SceneObject* obj = BattleServices::PopTemplate(tmpl.name, nullptr, &tmpl);
        if (!obj) return nullptr;
        // A pooled squad may carry the transform of its last use, so position, rotation and scale
        // are all set again.
        obj->GetTransform().SetPosition(position);
        obj->GetTransform().SetRotationZ(0);
        obj->GetTransform().localScale = Vector3::One();
        return obj->GetComponent<GroupBehaviour>();
    };
    h.getPositionLimit = [](int value) { return GetPosition_Limit(value); };
    h.floatText = [](const std::string& key) {
        if (auto* ft = Managers::Get<Manager_FloatText>()) ft->Init(Expansion::TermText(key), {0, 0, 0}, 100);
    };
    h.shake = [] {
        if (GM* gm = BattleServices::Gm())
            if (auto* a = gm->camAnim.Get()) a->SetTrigger("shake");
    };
    h.playSound = [](const std::string& name) { BattleServices::PlaySound(name); };
    h.setCursor = [](const std::string& name) {
        GM* gm = BattleServices::Gm();
        engine::SkeletonAnimation* cursor = gm ? gm->mainCursor.Get() : nullptr;
        if (!cursor) return;
        // An empty name is the signal to hide the cursor, as sent when a placement ends.
        if (name.empty()) {
            cursor->GetSceneObject()->SetActive(false);
            return;
        }
        auto* res = Managers::Get<Manager_ResourceAsset>();
        auto data =
            res ? res->GetByCategory<engine::SkeletonData>(name, ResourceCategory::SkeletonDataRef) : nullptr;
        if (!data) return;  // an unregistered look leaves the cursor as it was
        // The new skeleton is set and initialized before the object is shown, so the previous look
        // does not appear.
        cursor->SetSkeletonData(data);
        cursor->Initialize();
        cursor->GetSceneObject()->SetActive(true);
    };
    h.castlePosition = [] {
        auto* c = Castle::Instance.Get();
        return c ? c->GetTransform().Position() : Vector3{};
    };
    h.magicalRange = [] {
        Manager_Data* d = BattleServices::Data();
        return d ? d->GetCommonValue(Const::MagicalRange) : 0;
    };
    h.insideUnitCircle = [] {
        auto& r = engine::RandomStreams::Gameplay();
        // rejection keeps the draw uniform over the disc
        for (int i = 0; i < 32; ++i) {
            Vector2 p{r.Range(-1.0f, 1.0f), r.Range(-1.0f, 1.0f)};
            // A draw of (0.6, 0.6) has squared length 0.72 and is kept; (0.9, 0.9) has 1.62 and is
            // drawn again.
            if (p.SqrMagnitude() <= 1) return p;
        }
        // The loop is bounded; after 32 misses the centre is used, which puts the squad on the
        // castle's own position.
        return Vector2{};
    };
    return h;
}

}  // namespace JQ
