#pragma once
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "JQ/Managers/IManager.h"

namespace JQ {

// The static registry: one manager per concrete class, in the order classes were first added.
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
    static std::vector<IManager*> GetAll();
    static void Remove(IManager* manager);
    // Drops the entry holding exactly this manager, without touching the manager itself (it may
    // already be destroyed).
    static void RemoveInstance(const IManager* manager);
    static void RemoveAll();

private:
    static IManager* Find(const std::type_info& type);
    static std::vector<std::pair<std::type_index, IManager*>>& Map();
};

}  // namespace JQ
