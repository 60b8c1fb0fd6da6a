/*
 * Keeps named lists of inactive scene objects for reuse. Pop takes the oldest usable entry or
 * instantiates the pool's template, and Push deactivates an object and appends it to the list.
 * Objects handed out are not tracked, so the caller must push them back under the same name.
 */
#include "JQ/Managers/Scene/Manager_Pool.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"

namespace JQ {

engine::SceneObject* Manager_Pool::Pop(const std::string& name, const engine::Template* tmpl,
                                       engine::SceneObject* parent) {
    auto it = _poolMap.find(name);
    if (it == _poolMap.end()) {
        if (!tmpl) {
            engine::Log::Error("[Pool] 首次生成缓冲池的预制体不能为空");
            return nullptr;
        }
        // The pool stores its own copy of the template; a tmpl given on later calls for this name
        // is ignored.
        it = _poolMap.emplace(name, ObjectPool(name, *tmpl)).first;
    }
    ObjectPool& pool = it->second;
    if (!parent) parent = obj_active.Get();

    // A pooled object may have been destroyed with its parent's scene; such entries are dropped.
    engine::SceneObject* obj = nullptr;
    while (!obj && !pool._poolList.empty()) {
        engine::SceneObject* candidate = pool._poolList.front().Get();
        pool._poolList.erase(pool._poolList.begin());
        // Count() reports this copy of the list size, so it must follow each change to the list.
        pool._count = static_cast<int32_t>(pool._poolList.size());
        if (candidate && !candidate->IsDestroyRequested()) obj = candidate;
    }
    if (!obj) obj = GetSceneObject()->GetRuntime()->Instantiate(pool._template, parent);

    obj->SetParent(parent, true);
    obj->SetActive(true);
    return obj;
}

bool Manager_Pool::Push(const std::string& name, engine::SceneObject* obj, engine::SceneObject* parent) {
    auto it = _poolMap.find(name);
    if (it == _poolMap.end()) return false;
    if (!obj) return true;
    ObjectPool& pool = it->second;
    if (!parent) parent = obj_inactive.Get();
    auto& list = pool._poolList;
    // A repeated Push is ignored, since a second entry would let two Pops hand out the same
    // object.
    if (std::find(list.begin(), list.end(), engine::Ref<engine::SceneObject>(obj)) != list.end()) return true;
    obj->SetActive(false);
    obj->SetParent(parent, true);
    list.emplace_back(obj);
    pool._count = static_cast<int32_t>(list.size());
    return true;
}

const Manager_Pool::ObjectPool* Manager_Pool::FindPool(const std::string& name) const {
    auto it = _poolMap.find(name);
    return it == _poolMap.end() ? nullptr : &it->second;
}

}  // namespace JQ
