#pragma once
#include <cstddef>
#include <cstring>
#include <functional>
#include <typeinfo>

namespace JQ {

// Identity of a subscribed handler: the same method on the same object is the same handler.
// Free functions are keyed by their address; lambdas need an explicit token.
class HandlerToken {
public:
    HandlerToken() = default;
    template <class C, class M>
    static HandlerToken Member(const C* target, M method) {
        static_assert(sizeof(M) <= sizeof(_method));
        HandlerToken t;
        t._target = target;
        std::memcpy(t._method, &method, sizeof(M));
        t._methodSize = sizeof(M);
        t._type = &typeid(M);
        return t;
    }
    template <class F>
    static HandlerToken Function(F* fn) {
        HandlerToken t;
        t._target = reinterpret_cast<const void*>(fn);
        t._type = &typeid(F*);
        return t;
    }
    // A token chosen by the caller, e.g. the owning object plus a small number.
    static HandlerToken Explicit(const void* owner, int key = 0) {
        HandlerToken t;
        t._target = owner;
        std::memcpy(t._method, &key, sizeof(key));
        t._methodSize = sizeof(key);
        t._type = &typeid(HandlerToken);
        return t;
    }
    bool operator==(const HandlerToken& o) const {
        return _target == o._target && _methodSize == o._methodSize &&
               ((_type == nullptr && o._type == nullptr) || (_type && o._type && *_type == *o._type)) &&
               std::memcmp(_method, o._method, _methodSize) == 0;
    }
    size_t Hash() const {
        size_t h = std::hash<const void*>()(_target);
        for (size_t i = 0; i < _methodSize; ++i) h = h * 31 + static_cast<unsigned char>(_method[i]);
        return h;
    }

private:
    const void* _target = nullptr;
    char _method[16] = {};
    size_t _methodSize = 0;
    const std::type_info* _type = nullptr;
};

}  // namespace JQ
