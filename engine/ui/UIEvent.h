#pragma once
#include <cstring>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Object.h"

namespace engine {

// Names a listener so it can be found again: the same method on the same owner is the same
// listener; lambdas take an explicit name chosen by their owner.
class ListenerKey {
public:
    ListenerKey() = default;
    template <class C, class M>
    static ListenerKey Member(const C* owner, M method) {
        static_assert(sizeof(M) <= sizeof(_method));
        ListenerKey k;
        k._owner = owner;
        std::memcpy(k._method, &method, sizeof(M));
        k._methodSize = sizeof(M);
        k._type = &typeid(M);
        return k;
    }
    static ListenerKey Named(const void* owner, std::string_view name) {
        ListenerKey k;
        k._owner = owner;
        k._name = std::string(name);
        k._type = &typeid(std::string);
        return k;
    }
    bool IsSet() const { return _type != nullptr; }
    bool operator==(const ListenerKey& o) const {
        if (!_type || !o._type) return false;  // an anonymous listener matches nothing
        return _owner == o._owner && *_type == *o._type && _methodSize == o._methodSize &&
               std::memcmp(_method, o._method, _methodSize) == 0 && _name == o._name;
    }

private:
    const void* _owner = nullptr;
    char _method[16] = {};
    size_t _methodSize = 0;
    std::string _name;
    const std::type_info* _type = nullptr;
};

// A list of callbacks a widget runs (a click, a value change). Listeners added at run time can
// be removed by key or all at once; persistent ones (set up with the template) stay. A listener
// whose owning object is gone is skipped; one that throws is logged and the others still run.
template <class... Args>
class UIEvent {
public:
    using Fn = std::function<void(Args...)>;

    void AddListener(Fn fn) { Add(ListenerKey{}, std::move(fn), {}, false, false); }
    void AddListener(ListenerKey key, Fn fn) { Add(std::move(key), std::move(fn), {}, false, false); }
    template <class O, class C>
    requires std::is_base_of_v<C, O>
    void AddListener(O* object, void (C::*method)(Args...)) {
        C* owner = object;
        Ref<Object> ref;
        bool owned = false;
        if constexpr (std::is_base_of_v<Object, O>) {
            ref = Ref<Object>(static_cast<Object*>(object));
            owned = true;
        }
        Add(
            ListenerKey::Member(owner, method), [owner, method](Args... a) { (owner->*method)(a...); }, ref,
            owned, false);
    }
    void AddPersistentListener(Fn fn) { Add(ListenerKey{}, std::move(fn), {}, false, true); }

    void RemoveListener(const ListenerKey& key) {
        std::erase_if(_items, [&](const Item& i) { return !i.persistent && i.key == key; });
    }
    template <class O, class C>
    requires std::is_base_of_v<C, O>
    void RemoveListener(O* object, void (C::*method)(Args...)) {
        const C* owner = object;
        RemoveListener(ListenerKey::Member(owner, method));
    }
    bool HasListener(const ListenerKey& key) const {
        for (auto& i : _items)
            if (i.key == key) return true;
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
        for (auto& i : snapshot) {
            if (i.owned && !i.owner) continue;
            try {
                i.fn(args...);
            } catch (const std::exception& e) {
                Log::Error(e.what());
            } catch (...) {
                Log::Error("Unknown error in a UI callback");
            }
        }
    }

private:
    struct Item {
        ListenerKey key;
        Fn fn;
        Ref<Object> owner;
        bool owned = false;
        bool persistent = false;
    };
    void Add(ListenerKey key, Fn fn, Ref<Object> owner, bool owned, bool persistent) {
        if (!fn) return;
        _items.push_back({std::move(key), std::move(fn), owner, owned, persistent});
    }
    std::vector<Item> _items;
};

}  // namespace engine
