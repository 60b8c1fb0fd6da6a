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

// Which contact hooks a component type overrides, so contacts skip the components that would only
// run the empty default.
enum ContactHook : uint8_t {
    kContactEnter = 1,
    kContactStay = 2,
    kContactExit = 4,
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
    static constexpr uint8_t ContactHooksOf() {
        using Hook = void (Component::*)(Collider*);
        return (std::is_same_v<decltype(&T::OnTriggerEnter), Hook> ? 0 : kContactEnter) |
               (std::is_same_v<decltype(&T::OnTriggerStay), Hook> ? 0 : kContactStay) |
               (std::is_same_v<decltype(&T::OnTriggerExit), Hook> ? 0 : kContactExit);
    }
    uint8_t ContactHooks() const { return _contactHooks; }

private:
    friend class SceneObject;
    friend class Runtime;
    friend struct RuntimeInternal;
    SceneObject* _object = nullptr;
    Runtime* _runtime = nullptr;
    size_t _slot = 0;  // index in the runtime's creation-order list
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _live = false;
    bool _destroyRequested = false;
    uint8_t _contactHooks = kContactEnter | kContactStay | kContactExit;
};

}  // namespace engine
