#pragma once
#include <string>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/scene/Component.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace JQ {

// Base of a scene component of which one lives at a time, kept across scene loads. A second one
// is refused with an error line but left in place; Instance stays the first.
// Use as: class Foo : public Singleton_Behaviour<Foo>.
template <class T>
class Singleton_Behaviour : public engine::Component {
public:
    // The living instance, or null.
    static T* Instance() { return _instance.Get(); }

    // Derived classes that wake call this first.
    void Awake() override {
        if (_instance) {
            engine::Log::Error("Singleton object already exists!");
            return;
        }
        static const bool registered =
            engine::World::OnReset(std::string("JQ::Singleton_Behaviour<") + typeid(T).name() + ">",
                                   engine::World::Layer::Game, [] { _instance.Reset(); });
        (void)registered;
        _instance = static_cast<T*>(this);
        GetSceneObject()->GetRuntime()->DontDestroyOnLoad(GetSceneObject());
    }

private:
    // A weak handle: reads empty once the instance is destroyed.
    static inline engine::Ref<T> _instance;
};

}  // namespace JQ
