#pragma once
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/ListenerKey.h"

namespace engine {

// A list of callbacks a widget runs (a click, a value change). Listeners added at run time can
// be removed by key or all at once; persistent ones (set up with the template) stay. A listener
// whose owning object is gone is skipped; one that throws is logged and the others still run.
template <class... Args>
class UIEvent {
public:
    using Fn = std::function<void(Args...)>;

    void AddListener(Fn fn) { Add(Listener<Args...>(std::move(fn)), false); }
    void AddListener(ListenerKey key, Fn fn) { Add(Listener<Args...>(std::move(key), std::move(fn)), false); }
    void AddListener(Listener<Args...> listener) { Add(std::move(listener), false); }
    template <class O, class C>
    requires std::is_base_of_v<C, O>
    void AddListener(O* object, void (C::*method)(Args...)) {
        Add(Listener<Args...>::Of(object, method), false);
    }
    void AddPersistentListener(Fn fn) { Add(Listener<Args...>(std::move(fn)), true); }

    void RemoveListener(const ListenerKey& key) {
        std::erase_if(_items, [&](const Item& i) { return !i.persistent && i.listener.Key() == key; });
    }
    template <class O, class C>
    requires std::is_base_of_v<C, O>
    void RemoveListener(O* object, void (C::*method)(Args...)) {
        RemoveListener(ListenerKey::Member(object, method));
    }
    bool HasListener(const ListenerKey& key) const {
        for (auto& i : _items)
            if (i.listener.Key() == key) return true;
        return false;
    }
    // Every listener added at run time.
    void RemoveAllListeners() {
        std::erase_if(_items, [](const Item& i) { return !i.persistent; });
    }
    size_t ListenerCount() const { return _items.size(); }

    void Invoke(Args... args) {
        // A snapshot: listeners added or removed by a listener take effect next time.
        std::vector<Item> snapshot = _items;
        for (auto& i : snapshot) GuardedCall("a UI callback", [&] { i.listener.Invoke(args...); });
    }

private:
    struct Item {
        Listener<Args...> listener;
        bool persistent = false;
    };
    void Add(Listener<Args...> listener, bool persistent) {
        if (!listener.IsLive()) return;
        _items.push_back({std::move(listener), persistent});
    }
    std::vector<Item> _items;
};

}  // namespace engine
