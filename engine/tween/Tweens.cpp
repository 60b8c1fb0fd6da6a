/*
 * Builds tweens and finds them again for control calls. Each factory fills a core with accessors,
 * duration and ease, hands it to the current runtime's manager and returns a handle sharing that
 * core. Transform factories go through accessors that look the object up on each call, so they can
 * outlive it. Kill and query calls use the manager only if one already exists, so they never
 * create one and simply report nothing without it.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/World.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {

// Read once when a tween is made, so a later change of the default leaves existing tweens alone.
Ease& DefaultEaseSlot() {
    static Ease ease = Ease::OutQuad;
    return ease;
}

template <class T>
Tween MakeValue(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    // Checked before a core is made or the manager is touched, so a rejected call leaves nothing
    // behind.
    if (!getter || !setter) throw std::invalid_argument("A tween needs a getter and a setter");
    auto core = std::make_shared<detail::ValueTweenCore<T>>();
    core->getter = std::move(getter);
    core->setter = std::move(setter);
    core->endValue = end;
    // A negative duration becomes 0, for example -1 gives 0, so the timeline never has a negative
    // length.
    core->duration = duration < 0 ? 0 : duration;
    core->ease = DefaultEaseSlot();
    TweenManager::Current().Add(core);
    return Tween(core);
}

// Getters and setters reach the transform through its object's handle, so a tween never
// touches a destroyed object.
struct TransformAccess {
    Ref<SceneObject> owner;
    // Null once the owner is gone. Callers use the pointer at once and do not keep it, since the
    // object may be destroyed between two frames.
    Transform* Get() const {
        SceneObject* o = owner.Get();
        return o ? &o->GetTransform() : nullptr;
    }
};

template <class T>
Tween OnTransform(Transform& transform, std::function<T(Transform&)> get,
                  std::function<void(Transform&, T)> set, T end, float duration) {
    TransformAccess access{Ref<SceneObject>(transform.Owner())};
    // Read now, while the transform surely exists, so the getter still has a value to return if
    // the object is gone when the tween starts.
    T fallback = get(transform);
    auto tween = MakeValue<T>(
        [access, get, fallback] {
            Transform* t = access.Get();
            return t ? get(*t) : fallback;
        },
        [access, set](T v) {
            if (Transform* t = access.Get()) set(*t, v);
        },
        end, duration);
    // With the target set, the manager drops the tween once the object is destroyed, and Kill or
    // IsTweening can find it by object.
    tween.SetTarget(transform.Owner());
    return tween;
}

Tween MakeJump(Transform& transform, bool local, Vector3 end, float jumpPower, int numJumps, float duration) {
    TransformAccess access{Ref<SceneObject>(transform.Owner())};
    auto core = std::make_shared<detail::JumpTweenCore>();
    core->getter = [access, local] {
        Transform* t = access.Get();
        if (!t) return Vector3{};
        return local ? t->localPosition : t->Position();
    };
    core->setter = [access, local](Vector3 v) {
        Transform* t = access.Get();
        if (!t) return;
        if (local)
            t->localPosition = v;
        else
            t->SetPosition(v);
    };
    core->endValue = end;
    core->jumpPower = jumpPower;
    // A negative hop count becomes 0, so -2 is stored as 0.
    core->numJumps = numJumps < 0 ? 0 : numJumps;
    core->duration = duration < 0 ? 0 : duration;
    core->ease = DefaultEaseSlot();
    core->target = Ref<Object>(transform.Owner());
    TweenManager::Current().Add(core);
    return Tween(core);
}

}  // namespace

Tween Tweens::To(std::function<float()> g, std::function<void(float)> s, float end, float d) {
    return MakeValue<float>(std::move(g), std::move(s), end, d);
}
Tween Tweens::To(std::function<double()> g, std::function<void(double)> s, double end, float d) {
    return MakeValue<double>(std::move(g), std::move(s), end, d);
}
Tween Tweens::To(std::function<int64_t()> g, std::function<void(int64_t)> s, int64_t end, float d) {
    return MakeValue<int64_t>(std::move(g), std::move(s), end, d);
}
Tween Tweens::To(std::function<Vector2()> g, std::function<void(Vector2)> s, Vector2 end, float d) {
    return MakeValue<Vector2>(std::move(g), std::move(s), end, d);
}
Tween Tweens::To(std::function<Vector3()> g, std::function<void(Vector3)> s, Vector3 end, float d) {
    return MakeValue<Vector3>(std::move(g), std::move(s), end, d);
}
Tween Tweens::To(std::function<Color()> g, std::function<void(Color)> s, Color end, float d) {
    return MakeValue<Color>(std::move(g), std::move(s), end, d);
}

Tween Tweens::Value(float start, float end, float duration, std::function<void(float)> onValue) {
    auto sink = std::move(onValue);
    // The getter always returns start, so the tween begins there whatever its delay. The wrapper
    // around onValue is never empty itself, so an empty onValue passes the setter check and the
    // values are just dropped.
    return MakeValue<float>([start] { return start; },
                            [sink](float v) {
                                if (sink) sink(v);
                            },
                            end, duration);
}

Tween Tweens::Move(Transform& t, Vector3 end, float d) {
    return OnTransform<Vector3>(
        t, [](Transform& x) { return x.Position(); }, [](Transform& x, Vector3 v) { x.SetPosition(v); }, end,
        d);
}
// Each step reads the whole position again and replaces only x. A MoveY running at the same time
// thus keeps its progress: writing x = 4 while y has reached 2 gives (4, 2, z), not the y from
// when this tween began.
Tween Tweens::MoveX(Transform& t, float end, float d) {
    return OnTransform<float>(
        t, [](Transform& x) { return x.Position().x; },
        [](Transform& x, float v) {
            Vector3 p = x.Position();
            p.x = v;
            x.SetPosition(p);
        },
        end, d);
}
Tween Tweens::MoveY(Transform& t, float end, float d) {
    return OnTransform<float>(
        t, [](Transform& x) { return x.Position().y; },
        [](Transform& x, float v) {
            Vector3 p = x.Position();
            p.y = v;
            x.SetPosition(p);
        },
        end, d);
}
Tween Tweens::LocalMove(Transform& t, Vector3 end, float d) {
    return OnTransform<Vector3>(
        t, [](Transform& x) { return x.localPosition; }, [](Transform& x, Vector3 v) { x.localPosition = v; },
        end, d);
}
// Writes the one component in place, so tweens on the other axes are not disturbed.
Tween Tweens::LocalMoveX(Transform& t, float end, float d) {
    return OnTransform<float>(
        t, [](Transform& x) { return x.localPosition.x; },
        [](Transform& x, float v) { x.localPosition.x = v; }, end, d);
}
Tween Tweens::LocalMoveY(Transform& t, float end, float d) {
    return OnTransform<float>(
        t, [](Transform& x) { return x.localPosition.y; },
        [](Transform& x, float v) { x.localPosition.y = v; }, end, d);
}
Tween Tweens::Scale(Transform& t, Vector3 end, float d) {
    return OnTransform<Vector3>(
        t, [](Transform& x) { return x.localScale; }, [](Transform& x, Vector3 v) { x.localScale = v; }, end,
        d);
}
Tween Tweens::Scale(Transform& t, float end, float d) {
    return Scale(t, Vector3{end, end, end}, d);
}
// The angle is treated as a plain number and does not take the shorter way round. From 350 to 10
// the change is -340, so halfway through the eased motion it is at 350 - 170 = 180.
Tween Tweens::LocalRotateZ(Transform& t, float end, float d) {
    return OnTransform<float>(
        t, [](Transform& x) { return x.localRotationZ; }, [](Transform& x, float v) { x.localRotationZ = v; },
        end, d);
}
Tween Tweens::Jump(Transform& t, Vector3 end, float power, int jumps, float d) {
    return MakeJump(t, false, end, power, jumps, d);
}
Tween Tweens::LocalJump(Transform& t, Vector3 end, float power, int jumps, float d) {
    return MakeJump(t, true, end, power, jumps, d);
}

Sequence Tweens::NewSequence() {
    auto core = std::make_shared<detail::SequenceCore>();
    // A new core starts as OutQuad, so Linear must be set here; the configurable default ease does
    // not apply to sequences.
    core->ease = Ease::Linear;
    TweenManager::Current().Add(core);
    return Sequence(core);
}

Tween Tweens::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    auto core = std::make_shared<detail::CallbackCore>();
    core->callback = std::move(callback);
    // The duration stays 0, so the whole timeline is the delay: a delay of 2 with one pass ends at
    // 2 + 0 * 1 = 2 seconds.
    core->delay = delay < 0 ? 0 : delay;
    core->unscaled = ignoreTimeScale;
    TweenManager::Current().Add(core);
    return Tween(core);
}

int Tweens::Kill(const std::string& id, bool complete) {
    auto* m = TweenManager::Existing();
    return m ? m->Kill([&id](const detail::TweenCore& c) { return c.id == id; }, complete) : 0;
}

int Tweens::Kill(const Object* target, bool complete) {
    auto* m = TweenManager::Existing();
    // A null target matches nothing. Without this check it would equal the null handle of every
    // tween whose target was destroyed.
    if (!m || !target) return 0;
    return m->Kill([target](const detail::TweenCore& c) { return c.HasTarget() && c.target.Get() == target; },
                   complete);
}

int Tweens::KillAll(bool complete) {
    auto* m = TweenManager::Existing();
    return m ? m->Kill([](const detail::TweenCore&) { return true; }, complete) : 0;
}

int Tweens::Complete(const std::string& id) {
    auto* m = TweenManager::Existing();
    if (!m) return 0;
    std::vector<Tween> picked;
    // Count serves only as a walk over the live top-level tweens, and its result is ignored.
    // Completing them inside the predicate could run callbacks that change the list being walked,
    // so handles are gathered first; they also keep the cores alive until their turn.
    m->Count([&](const detail::TweenCore& c) {
        if (c.id == id) picked.emplace_back(std::const_pointer_cast<detail::TweenCore>(c.shared_from_this()));
        return false;
    });
    for (auto& t : picked) t.Complete();
    return static_cast<int>(picked.size());
}

// A finished tween with auto-kill off stays in the list but no longer counts here, while a paused
// or still delayed one does.
bool Tweens::IsTweening(const std::string& id) {
    auto* m = TweenManager::Existing();
    return m && m->Count([&id](const detail::TweenCore& c) { return c.id == id && !c.complete; }) > 0;
}

bool Tweens::IsTweening(const Object* target) {
    auto* m = TweenManager::Existing();
    return m && target && m->Count([target](const detail::TweenCore& c) {
        return c.HasTarget() && c.target.Get() == target && !c.complete;
    }) > 0;
}

size_t Tweens::ActiveCount() {
    auto* m = TweenManager::Existing();
    return m ? m->ActiveCount() : 0;
}

void Tweens::SetCapacity(size_t tweens, size_t sequences) {
    // Tweens and sequences share one list, so 200 and 50 reserve 250 places. This call creates the
    // manager if needed and throws without a running runtime.
    TweenManager::Current().Reserve(tweens + sequences);
}

Ease Tweens::DefaultEase() {
    return DefaultEaseSlot();
}
void Tweens::SetDefaultEase(Ease ease) {
    DefaultEaseSlot() = ease;
}
void Tweens::ResetDefaults() {
    DefaultEaseSlot() = Ease::OutQuad;
}

}  // namespace engine

namespace engine {
namespace {
// Registered during static initialization, so a world reset puts the default ease back without
// anyone calling ResetDefaults.
[[maybe_unused]] const bool kResetRegistered =
    World::OnReset("engine::Tweens::ResetDefaults", World::Layer::Engine, [] { Tweens::ResetDefaults(); });
}  // namespace
}  // namespace engine
