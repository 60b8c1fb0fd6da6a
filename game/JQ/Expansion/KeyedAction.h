#pragma once
#include <functional>
#include <utility>

#include "JQ/Expansion/HandlerToken.h"

namespace JQ {

// A callable that knows who it is: two actions made from the same method on the same object
// (or the same free function, or the same explicit token) are equal, so listener lists can
// find and remove them. A bare lambda has no identity of its own and needs an explicit token.
template <class... Args>
class KeyedAction {
public:
    KeyedAction() = default;
    KeyedAction(HandlerToken token, std::function<void(Args...)> fn) : _token(token), _fn(std::move(fn)) {}

    template <class C>
    static KeyedAction Of(C* target, void (C::*method)(Args...)) {
        return KeyedAction(HandlerToken::Member(target, method), [target, method](Args... args) {
            (target->*method)(std::forward<Args>(args)...);
        });
    }
    static KeyedAction Of(void (*fn)(Args...)) { return KeyedAction(HandlerToken::Function(fn), fn); }

    const HandlerToken& Token() const { return _token; }
    explicit operator bool() const { return static_cast<bool>(_fn); }
    void operator()(Args... args) const { _fn(std::forward<Args>(args)...); }

    // Identity only: the wrapped callables are not compared.
    bool operator==(const KeyedAction& o) const { return _token == o._token; }

private:
    HandlerToken _token;
    std::function<void(Args...)> _fn;
};

}  // namespace JQ
