#pragma once
#include <map>
#include <string>
#include <vector>

#include "JQ/Managers/IManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/Task.h"

namespace JQ {

class UITag;

// Scene objects listed under text keys by the tagged UI elements that carry them.
class Manager_Tag : public engine::Object, public IManager {
public:
    using List = std::vector<engine::Ref<engine::SceneObject>>;

    // The key's list, or nothing when the key is absent.
    const List* operator[](const std::string& key) const;
    // Nothing when the key is absent, the index is out of range or the object is gone.
    engine::SceneObject* Get(const std::string& key, int index) const;
    template <class T>
    T* Get(const std::string& tag, int index) const {
        engine::SceneObject* obj = Get(tag, index);
        return obj ? obj->GetComponent<T>() : nullptr;
    }
    // Waits (once per frame, at most 10 s of scaled time) for the key to appear, then answers as
    // Get does. Fails with std::out_of_range when the key never came.
    engine::Task<engine::Ref<engine::SceneObject>> GetAsync(std::string key, int index);

    // A tagged element lists its own object under its key when it is created and takes it off
    // when it is destroyed. Listing an object twice keeps one entry; an emptied key goes away.
    void Add(const UITag& tag);
    void Remove(const UITag& tag);

    static constexpr double GetAsyncTimeoutSeconds = 10.0;

private:
    void Add(const std::string& key, engine::SceneObject* obj);
    void Remove(const std::string& key, engine::SceneObject* obj);

    std::map<std::string, List> _map;
};

}  // namespace JQ
