#pragma once
#include <map>
#include <string>
#include <vector>

#include "JQ/Managers/IManager.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace JQ {

// Named pools of inactive scene objects, reused instead of created and destroyed. A pool is made
// by the first Pop of its name, from the template given then.
class Manager_Pool : public engine::Component, public IManager {
public:
    class ObjectPool {
    public:
        ObjectPool(std::string name, engine::Template tmpl)
            : _template(std::move(tmpl)), _name(std::move(name)) {}
        explicit ObjectPool(std::string name) : _name(std::move(name)) {}

        const std::string& Name() const { return _name; }
        int32_t Count() const { return _count; }

    private:
        friend class Manager_Pool;
        engine::Template _template;
        std::vector<engine::Ref<engine::SceneObject>> _poolList;  // oldest first
        std::string _name;
        int32_t _count = 0;
    };

    // Set on the scene: default parents of objects handed out and of pooled objects.
    engine::Ref<engine::SceneObject> obj_active;
    engine::Ref<engine::SceneObject> obj_inactive;

    engine::SceneObject* Active() const { return obj_active.Get(); }
    engine::SceneObject* Inactive() const { return obj_inactive.Get(); }

    // The oldest pooled object of the name, or a new copy of the pool's template, active under
    // parent (obj_active when none). Nothing when the pool does not exist and tmpl is null.
    engine::SceneObject* Pop(const std::string& name, const engine::Template* tmpl,
                             engine::SceneObject* parent = nullptr);
    template <class T>
    T* Pop(const std::string& name, const engine::Template* tmpl, engine::SceneObject* parent = nullptr) {
        engine::SceneObject* obj = Pop(name, tmpl, parent);
        return obj ? obj->GetComponent<T>() : nullptr;
    }
    // Deactivates obj and keeps it under parent (obj_inactive when none). False, leaving obj
    // alone, when there is no pool of the name.
    bool Push(const std::string& name, engine::SceneObject* obj, engine::SceneObject* parent = nullptr);
    bool Constains(const std::string& name) const { return _poolMap.count(name) != 0; }
    // Forgets every pool; no object is destroyed.
    void Clear() { _poolMap.clear(); }

    const ObjectPool* FindPool(const std::string& name) const;

private:
    std::map<std::string, ObjectPool> _poolMap;
};

}  // namespace JQ
