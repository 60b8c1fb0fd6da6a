/*
 * Maps text keys to ordered lists of scene object references. A key is present only while its list
 * has entries, because Add creates the list and Remove erases it once emptied; GetAsync relies on
 * this when it polls for a key.
 */
#include "JQ/Managers/Manager_Tag.h"

#include <algorithm>
#include <stdexcept>

#include "JQ/UI/UITag.h"
#include "engine/scene/Runtime.h"

namespace JQ {

const Manager_Tag::List* Manager_Tag::operator[](const std::string& key) const {
    auto it = _map.find(key);
    return it == _map.end() ? nullptr : &it->second;
}

engine::SceneObject* Manager_Tag::Get(const std::string& key, int index) const {
    const List* list = (*this)[key];
    if (!list || index < 0 || static_cast<size_t>(index) >= list->size()) return nullptr;
    return (*list)[static_cast<size_t>(index)].Get();
}

engine::Task<engine::Ref<engine::SceneObject>> Manager_Tag::GetAsync(std::string key, int index) {
    double waited = 0;
    while (!_map.count(key) && waited < GetAsyncTimeoutSeconds) {
        co_await engine::NextFrame();
        if (auto* rt = engine::Runtime::Current())
            waited += rt->DeltaTime();
        else
            break;
    }
    if (!_map.count(key)) throw std::out_of_range("[JQ] No tagged object under the key " + key);
    // Only the key is waited for: a bad index still gives an empty reference, not an exception.
    co_return engine::Ref<engine::SceneObject>(Get(key, index));
}

void Manager_Tag::Add(const UITag& tag) {
    Add(tag.Key(), tag.GetSceneObject());
}

void Manager_Tag::Remove(const UITag& tag) {
    Remove(tag.Key(), tag.GetSceneObject());
}

void Manager_Tag::Add(const std::string& key, engine::SceneObject* obj) {
    auto& list = _map[key];
    if (std::find(list.begin(), list.end(), engine::Ref<engine::SceneObject>(obj)) == list.end())
        list.emplace_back(obj);
}

void Manager_Tag::Remove(const std::string& key, engine::SceneObject* obj) {
    auto it = _map.find(key);
    if (it == _map.end()) return;
    // Later objects move down one place, so an index kept across a removal may name a different
    // object.
    std::erase(it->second, engine::Ref<engine::SceneObject>(obj));
    if (it->second.empty()) _map.erase(it);
}

}  // namespace JQ
