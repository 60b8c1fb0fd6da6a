#pragma once
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "JQ/Managers/IManager.h"
#include "engine/core/Object.h"

namespace JQ {

// A weak handle to a manager: reads as nothing once the manager is gone.
class ManagerHandle {
public:
    ManagerHandle() = default;
    // The manager must also be an engine::Object (every manager is); throws otherwise.
    explicit ManagerHandle(IManager* manager);

    IManager* Get() const { return _object ? _manager : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    IManager* operator->() const;
    bool operator==(const ManagerHandle& o) const { return _object == o._object; }
    bool operator==(const IManager* m) const { return Get() == m; }

private:
    engine::Ref<engine::Object> _object;
    IManager* _manager = nullptr;
};

// The static registry: one manager per concrete class, in the order classes were first added.
// Entries are weak: a manager that is gone is no longer found, and its entry is dropped.
class Managers {
public:
    static void Add(IManager* manager);
    template <class T>
    static T* Get() {
        T* m = nullptr;
        TryGet<T>(m);
        return m;
    }
    template <class T>
    static bool TryGet(T*& manager) {
        IManager* found = Find(typeid(T));
        manager = found ? dynamic_cast<T*>(found) : nullptr;
        return manager != nullptr;
    }
    // The live managers, in registry order.
    static std::vector<ManagerHandle> GetAll();
    static void Remove(IManager* manager);
    // Drops the entry holding exactly this manager (a root takes back what it registered).
    static void RemoveInstance(const ManagerHandle& manager);
    static void RemoveAll();

private:
    static IManager* Find(const std::type_info& type);
    static void DropGone();
    static std::vector<std::pair<std::type_index, ManagerHandle>>& Map();
};

}  // namespace JQ
