#pragma once
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "JQ/Constants/Signal.h"
#include "JQ/Managers/IManager.h"
#include "engine/core/ListenerKey.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/task/Task.h"

namespace JQ {

// The game's publish-subscribe channel. Handlers of exactly the fired class run in ascending
// priority, each awaited before the next.
class Manager_Signal : public engine::Object, public IManager {
public:
    using Content = std::function<engine::Task<void>(const Signal<>&)>;

    struct SubscriptionItem {
        int priority = 0;
        std::shared_ptr<const Content> content;
        // The subscriber's owner, from its key: a delivery skips the handler once it is gone.
        engine::Ref<engine::Object> owner;
    };

    struct SubscriptionId {
        std::type_index _name;
        engine::ListenerKey _token;
        bool operator==(const SubscriptionId& o) const { return _name == o._name && _token == o._token; }
    };

    // Remembers the thread it is made on (the main thread) and that world's queue, so a fire
    // started on another thread is delivered there.
    Manager_Signal();

    // Member handler taking the signal.
    template <class T, class C>
    void Subscribe(C* target, void (C::*method)(const T&), int priority = 0) {
        SubscribeInternal(typeid(T), Wrap<T>([target, method](const T& s) { (target->*method)(s); }),
                          engine::ListenerKey::Member(target, method), priority);
    }
    // Member handler ignoring the signal's content.
    template <class T, class C>
    void Subscribe(C* target, void (C::*method)(), int priority = 0) {
        SubscribeInternal(typeid(T), Wrap<T>([target, method](const T&) { (target->*method)(); }),
                          engine::ListenerKey::Member(target, method), priority);
    }
    template <class T>
    void Subscribe(void (*fn)(const T&), int priority = 0) {
        SubscribeInternal(typeid(T), Wrap<T>([fn](const T& s) { fn(s); }), engine::ListenerKey::Function(fn),
                          priority);
    }
    // A lambda under a key chosen by its owner (engine::ListenerKey::Named).
    template <class T>
    void Subscribe(engine::ListenerKey token, std::function<void(const T&)> fn, int priority = 0) {
        SubscribeInternal(typeid(T), Wrap<T>(std::move(fn)), std::move(token), priority);
    }
    template <class T, class C>
    void SubscribeAsync(C* target, engine::Task<void> (C::*method)(const T&), int priority = 0) {
        SubscribeInternal(typeid(T),
                          WrapAsync<T>([target, method](const T& s) { return (target->*method)(s); }),
                          engine::ListenerKey::Member(target, method), priority);
    }
    template <class T, class C>
    void SubscribeAsync(C* target, engine::Task<void> (C::*method)(), int priority = 0) {
        SubscribeInternal(typeid(T), WrapAsync<T>([target, method](const T&) { return (target->*method)(); }),
                          engine::ListenerKey::Member(target, method), priority);
    }
    template <class T>
    void SubscribeAsync(engine::ListenerKey token, std::function<engine::Task<void>(const T&)> fn,
                        int priority = 0) {
        SubscribeInternal(typeid(T), WrapAsync<T>(std::move(fn)), std::move(token), priority);
    }

    template <class T, class C>
    void Unsubscribe(C* target, void (C::*method)(const T&)) {
        UnsubscribeInternal(typeid(T), engine::ListenerKey::Member(target, method), TypeName<T>());
    }
    template <class T, class C>
    void Unsubscribe(C* target, void (C::*method)()) {
        UnsubscribeInternal(typeid(T), engine::ListenerKey::Member(target, method), TypeName<T>());
    }
    template <class T>
    void Unsubscribe(void (*fn)(const T&)) {
        UnsubscribeInternal(typeid(T), engine::ListenerKey::Function(fn), TypeName<T>());
    }
    template <class T>
    void Unsubscribe(const engine::ListenerKey& token) {
        UnsubscribeInternal(typeid(T), token, TypeName<T>());
    }
    template <class T, class C>
    void UnsubscribeAsync(C* target, engine::Task<void> (C::*method)(const T&)) {
        UnsubscribeInternal(typeid(T), engine::ListenerKey::Member(target, method), TypeName<T>());
    }
    template <class T, class C>
    void UnsubscribeAsync(C* target, engine::Task<void> (C::*method)()) {
        UnsubscribeInternal(typeid(T), engine::ListenerKey::Member(target, method), TypeName<T>());
    }

    // Deliver and do not wait; a handler's error is logged by the delivery, never thrown here.
    template <class T>
    void Fire(T signal) {
        FireAsync<T>(std::move(signal));
    }
    template <class T>
    engine::Task<void> FireAsync(T signal) {
        static_assert(std::is_base_of_v<Signal<>, T>);
        return FireAsync(typeid(T), std::make_shared<T>(std::move(signal)));
    }

    // Internal operations.
    // An anonymous key matches nothing: its subscription can be neither repeated nor removed.
    void SubscribeInternal(std::type_index type, Content wrapper, engine::ListenerKey token, int priority);
    void UnsubscribeInternal(std::type_index type, const engine::ListenerKey& token,
                             const std::string& typeName);
    engine::Task<void> FireAsync(std::type_index type, std::shared_ptr<const Signal<>> signal);

    // Number of live subscriptions of a class (tests and diagnostics).
    size_t SubscriberCount(std::type_index type) const;

    // Full, namespace-qualified name of a signal class, e.g. "JQ.Signal_PopupHide".
    template <class T>
    static std::string TypeName() {
        return QualifiedName(typeid(T));
    }
    static std::string QualifiedName(const std::type_info& type);

private:
    std::thread::id _mainThread;
    std::shared_ptr<engine::PostQueue> _mainQueue;
    // Read by work posted from other threads: the bus may be gone when it runs.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

    struct IdHash {
        size_t operator()(const SubscriptionId& id) const {
            return (id._name.hash_code() * 397) ^ id._token.Hash();
        }
    };
    // Entries live in slots; a new entry takes the slot freed most recently, so iteration
    // order is insertion order with that one exception.
    struct Table {
        std::vector<std::optional<std::pair<SubscriptionId, SubscriptionItem>>> slots;
        std::vector<size_t> freeSlots;
        std::unordered_map<SubscriptionId, size_t, IdHash> index;
    };

    template <class T>
    static Content Wrap(std::function<void(const T&)> fn) {
        return [fn = std::move(fn)](const Signal<>& s) -> engine::Task<void> {
            try {
                fn(Convert<T>(s));
            } catch (...) {
                return engine::Task<void>::FromException(std::current_exception());
            }
            return engine::Task<void>::CompletedTask();
        };
    }
    template <class T>
    static Content WrapAsync(std::function<engine::Task<void>(const T&)> fn) {
        return [fn = std::move(fn)](const Signal<>& s) -> engine::Task<void> {
            try {
                return fn(Convert<T>(s));
            } catch (...) {
                return engine::Task<void>::FromException(std::current_exception());
            }
        };
    }
    template <class T>
    static const T& Convert(const Signal<>& s) {
        auto* t = dynamic_cast<const T*>(&s);
        if (!t) throw std::bad_cast();
        return *t;
    }
    static engine::Task<void> ContinueDelivery(std::vector<SubscriptionItem> items, size_t next,
                                               engine::Task<void> pending,
                                               std::shared_ptr<const Signal<>> signal);

    std::unordered_map<std::type_index, Table> _subscribeMap;
};

}  // namespace JQ
