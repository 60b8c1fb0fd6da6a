/*
 * Runs the battle cursor one frame at a time in three steps that share the fire state. The first
 * moves the cursor, lights or fades its fire and drives flames and sound; the second spends fire
 * on walls along a pressed pointer; the third picks the sprite. Trigger callbacks feed these steps
 * by recording what the cursor overlaps: a brazier, bombs, flickables and friendly interactions.
 * Fire is a value from 0 to 1, and anything above 0 counts as burning.
 */
#include "Battle/CursorFollow.h"

#include <algorithm>
#include <cmath>

#include "Battle/Bomb.h"
#include "Battle/FireManager.h"
#include "Battle/FireStarter.h"
#include "Battle/Flickable.h"
#include "Battle/GM.h"
#include "Battle/MonsterSupport.h"
#include "Battle/MoveCharacter.h"
#include "Battle/SkillManager.h"
#include "Battle/SoundManager.h"
#include "Battle/SquadPlacement.h"
#include "JQ/Constants/Const.h"
#include "JQ/Managers/Manager_Data.h"
#include "JQ/Managers/Managers.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FastCast.h"
#include "engine/scene/Runtime.h"

namespace JQ {

namespace MS = MonsterSupport;

namespace {
float Now() {
    engine::Runtime* rt = engine::Runtime::Current();
    return rt ? rt->Time() : 0.0f;
}
}  // namespace

// The base cost passes through the skill manager, which may alter it; without a battle or a skill
// manager the base cost stands.
int64_t CursorFollow::beaconIgniteCost() const {
    GM* gm = GM::Instance.Get();
    const SkillManager* sm = gm ? gm->SkillManager() : nullptr;
    return sm ? sm->GetManaCost(fireManaCost) : fireManaCost;
}

void CursorFollow::SetCursor(const engine::Sprite* sprite) {
    _activeSprite = sprite;
}

void CursorFollow::Awake() {
    Instance = this;
    _cam = engine::Camera::Main();
    if (!_renderer) _renderer = GetSceneObject()->GetComponent<engine::SpriteRenderer>();
    // The designed emission rates are kept here because IgniteStep overwrites rateOverTime every
    // frame; scaling the live value instead would compound.
    _particleValues.clear();
    for (auto& p : _cursorFireParticles)
        if (auto* ps = p.Get()) _particleValues.push_back({p, ps->rateOverTime});
    _activeSprite = &_idle;
    auto* data = Managers::Get<Manager_Data>();
    const CommonData* cost = data ? data->GetCommonData(Const::BeaconIgniteCost) : nullptr;
    fireManaCost = cost ? cost->ValueInt : 0;
}

void CursorFollow::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

// The order matters: IgniteStep refreshes the position and _isOnFire that the two later steps
// read.
void CursorFollow::Update() {
    if (MS::Paused()) return;
    IgniteStep();
    FireWallStep();
    LookStep();
}

void CursorFollow::IgniteStep() {
    float dt = MS::Dt();
    auto& t = GetTransform();
    // Read before the move, so the speed below is measured on the position the previous frame
    // left.
    engine::Vector3 p = t.Position();
    engine::Vector3 pointer = SquadPlacement::GetPosition_Limit(0);
    _currentMousePosition = {pointer.x + _offset.x, pointer.y + _offset.y, _offset.z - 1};
    t.SetPosition(_currentMousePosition);

    GM* gm = GM::Instance.Get();
    int64_t price = beaconIgniteCost();
    // Lighting needs an unbroken stay of _fireIgniteTime in the brazier and enough mana. Clearing
    // _canIgnite limits it to one payment per visit, since only leaving the brazier sets it again.
    if (_canIgnite && _inFire && gm && gm->GetMana() >= price && Now() >= _timeInFire + _fireIgniteTime) {
        _timeInFire = Now();
        _currentFireValue = 1;
        if (_igniteClip)
            if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySFX(_igniteClip, 1);
        _canIgnite = false;
        _activeSprite = &_fire;
        gm->ChangeMana(-price);
    }

    float q = 0;
    // Once lit, the fire is held at full strength until the cursor leaves the brazier; from then
    // on it fades, faster the quicker the cursor moves.
    if (_isOnFire && !_canIgnite) {
        _currentFireValue = 1;
    } else {
        engine::Vector3 d = p - _previousCursorPos;
        q = CursorMath::SpeedFactor(d.Magnitude(), dt, _maxMovementLossSpeed);
        _previousCursorPos = p;
        _currentFireValue =
            CursorMath::FadeFire(_currentFireValue, dt, _fireLossSpeed, _maxSpeedLossMultiplier, q);
    }

    for (auto& pv : _particleValues)
        if (auto* ps = pv.System.Get()) {
            // With the multiplier at 4, q = 0.5 gives 1 + 3 * 0.5 = 2.5 times the default rate; a
            // still cursor keeps the default.
            ps->rateOverTime = pv.DefaultSize * (1.0f + (_maxVelocityFireMultiplier - 1.0f) * q);
            if (_isOnFire && !ps->IsPlaying())
                ps->Play();
            else if (!_isOnFire && ps->IsPlaying())
                ps->Stop();
        }

    // Updated after the particle loop, so flames start and stop one frame behind the fire value.
    _isOnFire = _currentFireValue > 0;
    if (auto* src = _constantFireSource.Get())
        src->SetVolume(std::clamp(_currentFireValue, 0.0f, 1.0f) * _maxFireVolume);
}

// A first touch counts once it is Moved or Stationary, so its Began phase alone does not press.
bool CursorFollow::PointerPressed() const {
    if (engine::Input::GetMouseButton(0)) return true;
    if (engine::Input::TouchCount() > 0) {
        auto phase = engine::Input::GetTouch(0).phase;
        return phase == engine::TouchPhase::Moved || phase == engine::TouchPhase::Stationary;
    }
    return false;
}

void CursorFollow::FireWallStep() {
    if (!_isOnFire || !PointerPressed()) return;
    engine::Vector2 here{_currentMousePosition.x, _currentMousePosition.y};
    // Spacing is measured from the last wall, so a resting pointer does not stack walls on one
    // spot.
    if (engine::Vector2::Distance(here, _lastPlacedFireWall) < _distanceBetweenWalls) return;
    if (FireManager* fm = FireManager::Instance.Get()) fm->SpawnFirewall(_currentMousePosition);
    _lastPlacedFireWall = here;
    _currentFireValue = std::max(0.0f, _currentFireValue - _fireFieldCost);
}

void CursorFollow::LookStep() {
    GM* gm = GM::Instance.Get();
    if (gm && gm->IsPlacingCharacter()) return;
    // Objects destroyed while overlapped leave empty references, which would otherwise keep their
    // look on.
    std::erase_if(_flickables, [](const auto& r) { return !r; });
    std::erase_if(_interactions, [](const auto& r) { return !r; });
    const engine::Sprite* look = &_idle;
    // The first match wins: a running flick hides the fire look, and fire hides everything below
    // it.
    if (Now() < _flickLockedUntil)
        look = &_flick;
    else if (_isOnFire)
        look = &_fire;
    else if (MoveCharacter::MovingAUnit)
        look = &_hold;
    else if (_anyFlickables())
        look = &_flickReady;
    else if (_inFire || _anyInteractions())
        look = &_ready;
    _activeSprite = look;
    if (auto* r = _renderer.Get()) r->SetSprite(look);
}

void CursorFollow::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    engine::SceneObject* o = other->GetSceneObject();
    if (o->GetComponent<FireStarter>()) {
        _inFire = true;
        _timeInFire = Now();
        _activeSprite = &_ready;
    }
    if (auto* b = o->GetComponent<Bomb>()) _bombs.emplace_back(b);
    // Several components on one object may be interactions, so each friendly one gets its own
    // entry.
    for (auto& c : o->Components())
        if (auto* i = engine::FastCast<IInteraction>(c.get()); i && i->IsFriendly())
            _interactions.emplace_back(c.get());
    if (auto* f = o->GetComponent<Flickable>()) _flickables.emplace_back(f);
}

void CursorFollow::OnTriggerExit(engine::Collider* other) {
    if (!other) return;
    engine::SceneObject* o = other->GetSceneObject();
    if (o->GetComponent<FireStarter>()) {
        _inFire = false;
        _canIgnite = true;
    }
    // Removes the entries of the leaving object along with any empty references met on the way.
    auto drop = [o](auto& list) {
        std::erase_if(list, [o](const auto& r) { return !r || r->GetSceneObject() == o; });
    };
    drop(_bombs);
    drop(_interactions);
    drop(_flickables);
}

}  // namespace JQ
