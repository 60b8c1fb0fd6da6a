#pragma once
#include <map>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/FastCast.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Graphic;
class Runtime;

struct RaycastResult {
    Ref<SceneObject> object;
    Graphic* graphic = nullptr;  // valid for the frame of the raycast
    int layerOrder = 0;
};

// Turns the pointer state of each frame into pointer events on UI objects, and keeps the canvases
// laid out. The hit test goes top-down: canvas layers by sorting order, then graphics in reverse
// drawing order; a canvas group that does not block raycasts lets the pointer through.
class EventSystem : public Component {
public:
    float longPressSeconds = 0.5f;  // unscaled
    float dragThreshold = 10;       // pixels

    void Awake() override;
    void OnDestroy() override;

    // The event system of the running world, or null.
    static EventSystem* Current();
    // The current one, created (surviving scene loads) when there is none.
    static EventSystem* Ensure(Runtime& runtime);
    // Forgets the current one (it reads as gone anyway once destroyed).
    static void Reset();

    // Every raycastable graphic under the point, topmost first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
    SceneObject* RaycastTop(Vector2 screenPoint);
    bool IsPointerOverGameObject(int pointerId = -1) const;
    const PointerEventData* GetPointer(int pointerId) const;

    // One frame of pointer handling; the input phase of the world calls it.
    void Process();

    // The first object from start upward with an active handler of type H.
    template <class H>
    static SceneObject* GetEventHandler(SceneObject* start) {
        for (SceneObject* o = start; o; o = o->Parent())
            if (HasHandler<H>(o)) return o;
        return nullptr;
    }
    template <class H>
    static bool HasHandler(SceneObject* o) {
        if (!o || !o->ActiveInHierarchy()) return false;
        for (auto& c : o->Components())
            if (FastCast<H>(c.get()) && c->IsActiveAndEnabled()) return true;
        return false;
    }
    // Calls fn on every active handler of type H on the object; whether there was one.
    template <class H, class F>
    static bool Execute(SceneObject* o, F&& fn) {
        if (!o || !o->ActiveInHierarchy()) return false;
        std::vector<Ref<Component>> targets;
        for (auto& c : o->Components())
            if (FastCast<H>(c.get()) && c->IsActiveAndEnabled()) targets.emplace_back(c.get());
        for (auto& t : targets) {
            Component* c = t.Get();
            if (c && c->IsActiveAndEnabled()) Guarded([&] { fn(*FastCast<H>(c)); });
        }
        return !targets.empty();
    }
    // Walks up from start to the first object with a handler and calls it there.
    template <class H, class F>
    static SceneObject* ExecuteHierarchy(SceneObject* start, F&& fn) {
        SceneObject* h = GetEventHandler<H>(start);
        if (h) Execute<H>(h, std::forward<F>(fn));
        return h;
    }

private:
    static void Guarded(const std::function<void()>& fn);
    void ProcessPointer(PointerEventData& p, Vector2 position, bool pressedNow, bool releasedNow,
                        Vector2 scroll);
    void UpdateHover(PointerEventData& p, SceneObject* hit);
    void Press(PointerEventData& p, SceneObject* hit);
    void Release(PointerEventData& p, SceneObject* hit);
    void Drag(PointerEventData& p);

    std::map<int, PointerEventData> _pointers;
    int _inputSystem = 0;
    int _layoutSystem = 0;
    Runtime* _runtime = nullptr;
};

}  // namespace engine
