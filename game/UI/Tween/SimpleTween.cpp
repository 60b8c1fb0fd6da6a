/*
 * Keeps one static list of tweens and advances it each frame from a single component. Value and
 * Move make sure that component exists, then reuse a free object from the list or append one.
 * Update steps the tweens and trims surplus free objects, while the Cancel overloads select tweens
 * by scene object or ID and let each one end itself. The list, instance and pass counter are
 * static and outlive a world, so Reset has to clear them.
 */
#include "UI/Tween/SimpleTween.h"

#include <stdexcept>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace JQ {

void SimpleTween::Create() {
    if (Instance) return;
    auto* rt = engine::Runtime::Current();
    if (!rt) throw std::logic_error("SimpleTween needs a running world");
    auto* obj = rt->CreateObject("SimpleTween");
    Instance = obj->AddComponent<SimpleTween>();
    // Tweens left over from an earlier runner must not be stepped or reused by the new one.
    tweenObjects.clear();
    rt->DontDestroyOnLoad(obj);
}

// Takes the first free object in list order and grows the list only when none is free. The
// argument types select the Rebuild overload and the matching constructor.
template <class... Args>
SimpleTweenObject& SimpleTween::CreateTweenObject(Args... args) {
    SimpleTweenObject* made = nullptr;
    for (auto& t : tweenObjects) {
        if (t->IsFree()) {
            t->Rebuild(args...);
            made = t.get();
            break;
        }
    }
    if (!made) {
        tweenObjects.push_back(std::make_shared<SimpleTweenObject>(args...));
        made = tweenObjects.back().get();
    }
    // Set on both paths, since Rebuild leaves the old mark in place. A tween made by a callback in
    // pass 7 is marked 7 and skipped by that pass; -1 matches no pass.
    made->builtInPass = _inPass ? _pass : -1;
    return *made;
}

SimpleTweenObject& SimpleTween::Value(engine::SceneObject* gO, float start, float end, float time) {
    Create();
    return CreateTweenObject(gO, start, end, time);
}

SimpleTweenObject& SimpleTween::Value(engine::SceneObject* gO, engine::Vector3 startPosition,
                                      engine::Vector3 endPosition, float time) {
    Create();
    return CreateTweenObject(gO, startPosition, endPosition, time, false);
}

SimpleTweenObject& SimpleTween::Move(engine::SceneObject* gO, engine::Vector3 startPosition,
                                     engine::Vector3 endPosition, float time) {
    Create();
    return CreateTweenObject(gO, startPosition, endPosition, time, true);
}

void SimpleTween::Update() {
    length = static_cast<int32_t>(tweenObjects.size());
    if (length == 0) return;
    freeInd = -1;
    float dt = GetSceneObject()->GetRuntime()->DeltaTime();
    ++_pass;
    _inPass = true;
    // Tweens started during the pass (appended or reusing a free object further on) wait for
    // the next frame, so none skips its first step.
    for (int32_t i = 0; i < length && i < static_cast<int32_t>(tweenObjects.size()); ++i) {
        // This reference keeps the tween alive even if its callback clears the list.
        auto t = tweenObjects[i];
        // One failing callback must not hold back the other tweens.
        engine::GuardedCall("a tween callback", [&] {
            if (t->builtInPass != _pass) t->Update(dt);
        });
        if (t->IsFree()) freeInd = i;
    }
    _inPass = false;
    // The bounds are checked again because a callback may have shrunk the list. From 53 objects,
    // frames that find a free one erase one each until 50 remain.
    if (length > PoolKeep && freeInd != -1 && freeInd < static_cast<int32_t>(tweenObjects.size()))
        tweenObjects.erase(tweenObjects.begin() + freeInd);
}

template <class Fn>
void SimpleTween::CancelWhere(engine::SceneObject* gO, Fn cancel) {
    if (!gO) return;
    // Collected first: tweens that a completion callback starts meanwhile are left running.
    std::vector<std::shared_ptr<SimpleTweenObject>> found;
    for (auto& t : tweenObjects)
        if (t->gameObject.Get() == gO) found.push_back(t);
    for (auto& t : found) cancel(*t);
}

void SimpleTween::Cancel(engine::SceneObject* gO, bool OnComplete) {
    CancelWhere(gO, [&](SimpleTweenObject& t) { t.Cancel(OnComplete); });
}

void SimpleTween::Cancel(engine::SceneObject* gO, bool OnComplete, CancelCondition cancelCondition) {
    CancelWhere(gO, [&](SimpleTweenObject& t) { t.Cancel(OnComplete, cancelCondition); });
}

void SimpleTween::Cancel(engine::SceneObject* gO, bool OnComplete, float val) {
    CancelWhere(gO, [&](SimpleTweenObject& t) { t.Cancel(OnComplete, val); });
}

void SimpleTween::Cancel(engine::SceneObject* gO, bool OnComplete, engine::Vector3 val) {
    CancelWhere(gO, [&](SimpleTweenObject& t) { t.Cancel(OnComplete, val); });
}

void SimpleTween::Cancel(int32_t id, bool OnComplete) {
    Cancel(id, OnComplete, CancelCondition::AsIs);
}

// An ID stops matching once its object is rebuilt for another tween, so a late cancel by ID does
// not hit the new one.
void SimpleTween::Cancel(int32_t id, bool OnComplete, CancelCondition cancelCondition) {
    std::vector<std::shared_ptr<SimpleTweenObject>> found;
    for (auto& t : tweenObjects)
        if (t->ID() == id) found.push_back(t);
    for (auto& t : found) t->Cancel(OnComplete, cancelCondition);
}

void SimpleTween::ForceCancel(engine::SceneObject* gO) {
    Cancel(gO, false);
}

void SimpleTween::Remove(int32_t id) {
    for (auto it = tweenObjects.rbegin(); it != tweenObjects.rend(); ++it) {
        if ((*it)->ID() == id) {
            // A reverse iterator's base lies one element further on, so stepping once before
            // base() gives the forward iterator to the same element.
            tweenObjects.erase(std::next(it).base());
            return;
        }
    }
}

void SimpleTween::Reset() {
    tweenObjects.clear();
    Instance.Reset();
    SimpleTweenObject::lastID = 1;
    _inPass = false;
    _pass = 0;
}

}  // namespace JQ

namespace JQ {
namespace {
// Initialised for its side effect: it registers the reset during static initialisation.
[[maybe_unused]] const bool kResetRegistered = engine::World::OnReset(
    "JQ::SimpleTween::Reset", engine::World::Layer::Game, [] { SimpleTween::Reset(); });
}  // namespace
}  // namespace JQ
