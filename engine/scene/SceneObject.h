#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/FastCast.h"
#include "engine/scene/Transform.h"

namespace engine {

class Runtime;

// A node of the scene tree: name, active flag, children in sibling order, a transform and
// components. Created and destroyed through the runtime; destruction is deferred to the end
// of the frame.
class SceneObject : public Object {
public:
    SceneObject(Runtime* runtime, std::string name);
    ~SceneObject() override;

    std::string name;
    std::string tag;
    int layer = 0;

    Runtime* GetRuntime() const { return _runtime; }
    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    bool IsDestroyRequested() const override { return _destroyRequested; }
    bool SurvivesSceneLoad() const { return _dontDestroyOnLoad; }

    // Hierarchy.
    SceneObject* Parent() const { return _parent; }
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    size_t ChildCount() const { return _children.size(); }
    SceneObject* GetChild(size_t index) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // Direct child by name, or a '/'-separated path of names.
    SceneObject* Find(std::string_view path) const;
    bool IsChildOf(const SceneObject* ancestor) const;
    SceneObject* Root();

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        raw->_hooks = Component::HooksOf<T>();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : _components)
            if (auto* t = FastCast<T>(c.get()); t && !c->IsDestroyRequested()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : _components)
            if (auto* t = FastCast<T>(c.get()); t && !c->IsDestroyRequested()) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : _children)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->_parent)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    // Every hook any component added here has overridden (never cleared: a removed component may
    // leave a bit set, which only costs a look).
    uint8_t Hooks() const { return _hooks; }
    // Grows whenever some object gains a hook bit, so an answer read from Hooks() can be kept.
    static uint64_t HooksVersion();
    // A clock that moves on whenever some object changes parent or is touched below, and the
    // time of this object's last change: caches of what hangs on an object's ancestry compare them.
    static uint64_t LinkClock() { return s_linkClock; }
    uint64_t LinkStamp() const { return _linkStamp; }
    // Marks a change that answers about this object's subtree must see (a body joining it, say).
    void TouchLinkStamp() { _linkStamp = ++s_linkClock; }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return _children; }

private:
    friend class Runtime;
    friend struct RuntimeInternal;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !_activeInHierarchy) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (auto& ch : _children) ch->CollectInChildren<T>(out, includeInactive);
    }
    void Attach(std::unique_ptr<Component> c);
    void RefreshActive(bool parentActive);
    std::unique_ptr<SceneObject> DetachFromParent();
    void LinkParent(SceneObject* parent) {
        _linkStamp = ++s_linkClock;
        _parent = parent;
        _transform._parent = parent ? &parent->_transform : nullptr;
    }

    Runtime* _runtime;
    Transform _transform{this};
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroyRequested = false;
    bool _dontDestroyOnLoad = false;
    uint8_t _hooks = 0;
    uint64_t _linkStamp = 0;
    static inline uint64_t s_linkClock = 0;
};

// A named builder of an object tree with its editor-set fields, standing in for a prefab.
struct Template {
    std::string name;
    std::function<void(SceneObject& root)> build;
    bool active = true;
};

}  // namespace engine
