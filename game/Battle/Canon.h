#pragma once
#include <functional>
#include <string>
#include <vector>

#include "Battle/IResourceBroken.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class SkeletonAnimation;
class TrackEntry;
struct SkeletonEvent;
}  // namespace engine

namespace JQ {

class MonsterBehaviour;

// The cannon: for 30 s of running time it turns to a random live monster and fires shells.
class Canon : public engine::Component, public IResourceBroken {
public:
    float timeBetweenShots = 1.5f;
    engine::Ref<engine::SceneObject> shotPoint;
    const engine::Template* bullet = nullptr;  // carries a Bullet
    engine::Ref<engine::SceneObject> turningPart;
    float turnSpeed = 5;
    const engine::Template* shotEffect = nullptr;
    engine::Ref<engine::SkeletonAnimation> cannonSkeleton;
    std::vector<engine::Ref<engine::SceneObject>> enemies;
    float nextShotTime = 0;
    engine::Ref<MonsterBehaviour> target;
    std::function<void()> _onDestroyAction;

    static constexpr float LifeTime = 30;

    const std::string& Id() const override;
    void HandleResourceTick() override {}
    void Refresh() override;
    std::function<void()>& OnDestroyAction() override { return _onDestroyAction; }

    void Update() override;
    void OnDestroy() override;

    // The shell damage at the player's cannon level.
    static int64_t ShellDamage();

private:
    void FindTarget();
    void Turn();
    void ShootShell();
    void FireBullet();
    void OnEvent(engine::TrackEntry& e, const engine::SkeletonEvent& ev);
    void OnComplete(engine::TrackEntry& e);
    void Detach();
    bool _running = false;
    float _age = 0;
    int _eventListener = 0;
    int _completeListener = 0;
    std::vector<MonsterBehaviour*> _candidates;  // reused by the target search
};

}  // namespace JQ
