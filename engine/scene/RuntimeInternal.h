#pragma once
#include <memory>
#include <vector>

namespace engine {

class Component;
class Runtime;
class SceneObject;

// The runtime's bookkeeping of objects and components, for SceneObject, Component and the
// runtime itself; game code never calls it.
struct RuntimeInternal {
    static void RegisterComponent(Runtime& runtime, Component* c);
    static void UnregisterComponent(Runtime& runtime, Component* c);
    static void ApplyActiveChange(Runtime& runtime, SceneObject* object, bool parentActive);
    static void WakeAndEnable(Runtime& runtime, Component* c);
    static void DisableComponent(Runtime& runtime, Component* c);
    static std::vector<std::unique_ptr<SceneObject>>& Roots(Runtime& runtime);
    // Counts a change of the object (or below it) when it or an object above is watched.
    static void NoteTreeChange(const SceneObject* object);
};

}  // namespace engine
