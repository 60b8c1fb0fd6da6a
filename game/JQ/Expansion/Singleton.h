#pragma once
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>

#include "engine/core/World.h"

namespace JQ {

// One lazily made T for the process. Safe to reach from several threads: the check is repeated
// under the lock, so only one T is ever made.
template <class T>
class Singleton {
public:
    static T& Instance() {
        T* p = _instance.load(std::memory_order_acquire);
        if (p) return *p;
        std::lock_guard lock(syslock);
        p = _instance.load(std::memory_order_relaxed);
        if (!p) {
            static const bool registered =
                engine::World::OnReset(std::string("JQ::Singleton<") + typeid(T).name() + ">",
                                       engine::World::Layer::Game, &ResetForTests);
            (void)registered;
            _owned = std::make_unique<T>();
            p = _owned.get();
            _instance.store(p, std::memory_order_release);
        }
        return *p;
    }

    // Tests only: drops the instance; no other thread may be using it.
    static void ResetForTests() {
        std::lock_guard lock(syslock);
        _instance.store(nullptr, std::memory_order_release);
        _owned.reset();
    }

private:
    static inline std::atomic<T*> _instance{nullptr};
    static inline std::unique_ptr<T> _owned;
    static inline std::mutex syslock;
};

}  // namespace JQ
