/*
 * Lets the player drag a squad with the pointer while gold lasts. A press selects the handle,
 * Update then moves it and charges gold frame by frame, and a release or the object's disabling
 * ends the drag. The selection is kept twice, in the instance and in the static MovingAUnit, and
 * SetSelected writes both. The circle sprite's colour follows the state: default, highlighted or
 * moving.
 */
#include "Battle/MoveCharacter.h"

#include "Battle/BattleServices.h"
#include "Battle/Castle.h"
#include "Battle/GM.h"
#include "Battle/GroupBehaviour.h"
#include "Battle/PatrolTwo.h"
#include "Battle/SquadPlacement.h"
#include "JQ/Constants/Const.h"
#include "JQ/Expansion/Expansion_Term.h"
#include "JQ/Managers/Manager_Data.h"
#include "JQ/Managers/Managers.h"
#include "JQ/Managers/Scene/Manager_FloatText.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Runtime.h"

namespace JQ {

bool MoveCharacter::MovingAUnit = false;

namespace {
bool Paused(const engine::Component* c) {
    return c->GetSceneObject()->GetRuntime()->TimeScale() == 0;
}

// Placement counts as pending if either the battle manager or its SquadPlacement component says
// so; a drag must not start during it.
bool PlacementPending(GM* gm) {
    if (!gm) return false;
    auto* p = gm->GetSceneObject()->GetComponent<SquadPlacement>();
    return gm->IsPlacingCharacter() || (p && p->IsPlacing());
}
}  // namespace

void MoveCharacter::Awake() {
    _initialLocalPosition = GetTransform().localPosition;
}

void MoveCharacter::Start() {
    if (auto* c = _circleSprite.Get()) c->color = _defaultColor;
    if (engine::SceneObject* parent = GetSceneObject()->Parent())
        _groupBehaviour = parent->GetComponentInParent<GroupBehaviour>();
}

void MoveCharacter::OnDisable() {
    // a squad that leaves the field while dragged lets go of the pointer
    if (isSelected) SetSelected(false);
}

void MoveCharacter::SetSelected(bool selected) {
    isSelected = selected;
    MovingAUnit = selected;
}

// Restores the local position recorded in Awake, so the result is relative to the parent's current
// place.
void MoveCharacter::RestInitPosition() {
    GetTransform().localPosition = _initialLocalPosition;
}

void MoveCharacter::OnMouseDown() {
    GM* gm = BattleServices::Gm();
    if (Paused(this) || PlacementPending(gm)) return;
    // A missing battle manager is handled like an empty purse: the message is shown and no drag
    // starts.
    if (!gm || gm->gold <= 0) {
        if (auto* ft = Managers::Get<Manager_FloatText>())
            ft->Init(Expansion::TermText("Window_Text_08"), {0, 0, 0}, 100);
        return;
    }
    SetSelected(true);
    if (auto* c = _circleSprite.Get()) c->color = _moveColor;
}

void MoveCharacter::OnMouseEnter() {
    // During a drag the pointer may cross the collider's edge; the move colour must survive that.
    if (isSelected || Paused(this)) return;
    if (auto* c = _circleSprite.Get()) c->color = _highlightColor;
}

void MoveCharacter::OnMouseExit() {
    if (isSelected || Paused(this)) return;
    if (auto* c = _circleSprite.Get()) c->color = _defaultColor;
}

engine::Vector3 MoveCharacter::GetInputPosition() const {
    engine::Vector3 p = SquadPlacement::GetPosition_Limit(80);
    p.z = GetTransform().Position().z;
    GroupBehaviour* g = _groupBehaviour.Get();
    Castle* castle = Castle::Instance.Get();
    if (g && castle && g->unitName == "magical") {
        Manager_Data* d = BattleServices::Data();
        float range = d ? static_cast<float>(d->GetCommonValue(Const::MagicalRange)) : 0;
        engine::Vector3 c = castle->GetTransform().Position();
        engine::Vector3 off = p - c;
        off.z = 0;
        // Squads named "magical" stay within a circle around the castle. With range 5, the castle
        // at (1, 0) and the pointer at (11, 0), the offset is 10 long, so the squad lands at (6,
        // 0). If the data manager is missing the range is 0, which pins the squad to the castle.
        if (off.Magnitude() > range) {
            p = c + off.Normalized() * range;
            p.z = c.z;
        }
    }
    return p;
}

void MoveCharacter::Update() {
    if (!isSelected || Paused(this)) return;
    GM* gm = BattleServices::Gm();
    if (!gm || gm->gold <= 0) {
        // Out of gold, the squad stops following the pointer but stays selected until the release
        // below.
        if (gm) gm->gold = 0;
    } else {
        if (timeBtwRessourceDecrease <= 0) {
            // Only gold above 25 is charged: at 26 a tick still costs 1, at 25 dragging is free.
            // The timer restarts in both cases, and its remainder carries over to the next drag.
            if (gm->gold > 25) gm->ChangeGold(-1);
            timeBtwRessourceDecrease = gm->StartTimeBtwRessourceDecrease();
        } else {
            timeBtwRessourceDecrease -= GetSceneObject()->GetRuntime()->DeltaTime();
        }
        GetTransform().SetPosition(GetInputPosition());
    }
    bool released =
        engine::Input::GetMouseButtonUp(0) ||
        (engine::Input::TouchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Ended);
    if (released) {
        SetSelected(false);
        if (auto* c = _circleSprite.Get()) c->color = _highlightColor;
        if (isPrincess)
            if (auto* p = GetSceneObject()->GetComponent<PatrolTwo>()) p->ChangeTarget();
    }
}

}  // namespace JQ
