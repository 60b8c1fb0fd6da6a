#pragma once
#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

class SceneObject;
class Transform;
class Runtime;
class Collider;

// Which per-frame and contact hooks a component type overrides, so the runtime and contacts skip
// the components that would only run the empty default.
enum ComponentHook : uint8_t {
    kHookTriggerEnter = 1,
    kHookTriggerStay = 2,
    kHookTriggerExit = 4,
    kHookFixedUpdate = 8,
    kHookUpdate = 16,
    kHookLateUpdate = 32,
    kHookAll = 63,
    // Not a hook: the type declares kWatchesTree, so a change of its object's place, activity or
    // components (or of an object below) counts in Runtime::TreeVersion.
    kHookTreeWatch = 64,
};

// A behaviour attached to a scene object. The runtime calls the hooks; a hook that throws is
// logged and the frame goes on.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    SceneObject* GetSceneObject() const { return _object; }
    Transform& GetTransform() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and its enable hook delivered.
    bool IsActiveAndEnabled() const { return _live; }
    bool IsDestroyRequested() const override { return _destroyRequested; }

    // Hooks, in the order the runtime delivers them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerStay(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}

    // The nearest declaration of a hook names the class that overrides it; Component's own is the
    // empty default.
    template <class T>
    static constexpr uint8_t HooksOf() {
        using Contact = void (Component::*)(Collider*);
        using Frame = void (Component::*)();
        return (std::is_same_v<decltype(&T::OnTriggerEnter), Contact> ? 0 : kHookTriggerEnter) |
               (std::is_same_v<decltype(&T::OnTriggerStay), Contact> ? 0 : kHookTriggerStay) |
               (std::is_same_v<decltype(&T::OnTriggerExit), Contact> ? 0 : kHookTriggerExit) |
               (std::is_same_v<decltype(&T::FixedUpdate), Frame> ? 0 : kHookFixedUpdate) |
               (std::is_same_v<decltype(&T::Update), Frame> ? 0 : kHookUpdate) |
               (std::is_same_v<decltype(&T::LateUpdate), Frame> ? 0 : kHookLateUpdate) |
               (requires { T::kWatchesTree; } ? kHookTreeWatch : 0);
    }
    uint8_t Hooks() const { return _hooks; }

private:
    friend class SceneObject;
    friend class Runtime;
    friend struct RuntimeInternal;
    SceneObject* _object = nullptr;
    Runtime* _runtime = nullptr;
    size_t _slot = 0;            // index in the runtime's creation-order list
    size_t _frameSlots[3] = {};  // index in the runtime's list of each per-frame hook it has
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _live = false;
    bool _destroyRequested = false;
    uint8_t _hooks = kHookAll;
};

}  // namespace engine
