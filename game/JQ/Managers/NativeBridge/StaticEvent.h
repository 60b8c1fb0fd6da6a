#pragma once
#include <functional>
#include <map>

namespace JQ {

// A static event with keyed subscribers, called in subscription order.
template <class... Args>
class StaticEvent {
public:
    int Subscribe(std::function<void(Args...)> handler) {
        _handlers.emplace(++_next, std::move(handler));
        return _next;
    }
    void Unsubscribe(int token) { _handlers.erase(token); }
    bool HasSubscribers() const { return !_handlers.empty(); }
    void Invoke(Args... args) const {
        auto copy = _handlers;  // a handler may unsubscribe
        for (auto& [k, h] : copy) h(args...);
    }
    void Clear() { _handlers.clear(); }

private:
    std::map<int, std::function<void(Args...)>> _handlers;
    int _next = 0;
};

}  // namespace JQ
