#pragma once
#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/Object.h"

namespace engine {

// Names a listener so it can be found again, and knows whether its owner still lives.
// The same method on the same owner is the same listener; a lambda takes a name chosen by its
// owner; a free function is keyed by its address. An anonymous key (default) equals nothing,
// not even itself, so it can never be mistaken for another listener. When the owner is an
// Object the key holds its weak handle, and a listener whose owner is gone is skipped.
class ListenerKey {
public:
    ListenerKey() = default;

    template <class O, class M>
    static ListenerKey Member(const O* owner, M method) {
        static_assert(std::is_member_function_pointer_v<M>);
        static_assert(sizeof(M) <= sizeof(_method));
        ListenerKey k = OwnedBy(owner);
        std::memcpy(k._method, &method, sizeof(M));
        k._methodSize = sizeof(M);
        k._type = &typeid(M);
        return k;
    }
    template <class O>
    static ListenerKey Named(const O* owner, std::string_view name) {
        ListenerKey k = OwnedBy(owner);
        k._name = std::string(name);
        k._type = &typeid(std::string);
        return k;
    }
    template <class F>
    requires std::is_function_v<F>
    static ListenerKey Function(F* fn) {
        ListenerKey k;
        k._address = reinterpret_cast<const void*>(fn);
        k._type = &typeid(F*);
        return k;
    }

    bool IsSet() const { return _type != nullptr; }
    // The owner is an Object, so its death can be seen.
    bool HasOwnerHandle() const { return _owner.WasSet(); }
    // False once an Object owner is destroyed; always true for other owners.
    bool OwnerAlive() const { return !_owner.WasSet() || static_cast<bool>(_owner); }
    // The owner's weak handle; unset when the owner is not an Object.
    const Ref<Object>& OwnerHandle() const { return _owner; }

    bool operator==(const ListenerKey& o) const {
        if (!_type || !o._type) return false;
        // The handle tells apart an owner from a later one at the same address.
        return _address == o._address && _owner == o._owner && *_type == *o._type &&
               _methodSize == o._methodSize && std::memcmp(_method, o._method, _methodSize) == 0 &&
               _name == o._name;
    }
    size_t Hash() const {
        size_t h = std::hash<const void*>()(_address);
        for (size_t i = 0; i < _methodSize; ++i) h = h * 31 + static_cast<unsigned char>(_method[i]);
        return h ^ (std::hash<std::string>()(_name) << 1);
    }

private:
    // Identity is the most derived object's address, so a base-class pointer and a derived
    // one name the same owner.
    template <class O>
    static ListenerKey OwnedBy(const O* owner) {
        ListenerKey k;
        if constexpr (std::is_polymorphic_v<O>) {
            k._address = dynamic_cast<const void*>(owner);
            k._owner = Ref<Object>(const_cast<Object*>(dynamic_cast<const Object*>(owner)));
        } else {
            k._address = owner;
            if constexpr (std::is_base_of_v<Object, O>) k._owner = Ref<Object>(const_cast<O*>(owner));
        }
        return k;
    }

    const void* _address = nullptr;
    Ref<Object> _owner;
    char _method[16] = {};
    size_t _methodSize = 0;
    std::string _name;
    const std::type_info* _type = nullptr;
};

// A callable with a listener key. Equal when the keys are equal (the callables are not
// compared). Calling one whose owner is gone does nothing.
template <class... Args>
class Listener {
public:
    using Fn = std::function<void(Args...)>;

    Listener() = default;
    // Anonymous: runs, but matches no other listener.
    Listener(Fn fn) : _fn(std::move(fn)) {}
    Listener(ListenerKey key, Fn fn) : _key(std::move(key)), _fn(std::move(fn)) {}

    template <class O, class C>
    requires std::is_base_of_v<C, O>
    static Listener Of(O* owner, void (C::*method)(Args...)) {
        C* target = owner;
        return Listener(ListenerKey::Member(owner, method),
                        [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); });
    }
    static Listener Of(void (*fn)(Args...)) { return Listener(ListenerKey::Function(fn), fn); }

    const ListenerKey& Key() const { return _key; }
    // Set, and its owner (if any) alive.
    bool IsLive() const { return _fn && _key.OwnerAlive(); }
    explicit operator bool() const { return IsLive(); }
    // False when skipped: nothing to call, or the owner is gone.
    bool Invoke(Args... args) const {
        if (!IsLive()) return false;
        _fn(std::forward<Args>(args)...);
        return true;
    }
    void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

    bool operator==(const Listener& o) const { return _key == o._key; }

private:
    ListenerKey _key;
    Fn _fn;
};

}  // namespace engine
