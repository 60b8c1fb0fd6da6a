/*
 * Turns touches or the mouse into pointer callbacks on scene objects, and drives the canvas
 * layout. Awake adds two systems to the runtime: the input phase runs Process and the late phase
 * runs Canvas::UpdateAll. For each pointer, ProcessPointer finds the topmost graphic and then
 * handles hover, press, drag, long press, release and scroll in that order, on a PointerEventData
 * kept between frames. Only the instance that Current returns does this work.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/FastCast.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayerRaycast.h"

namespace engine {
namespace {
Ref<EventSystem>& CurrentRef() {
    static Ref<EventSystem> r;
    return r;
}

// Runs from the object to its root; null gives an empty chain, so UpdateHover needs no special
// case for entering from or leaving to nothing.
std::vector<SceneObject*> Chain(SceneObject* o) {
    std::vector<SceneObject*> out;
    for (; o; o = o->Parent()) out.push_back(o);
    return out;
}
}  // namespace

void EventSystem::Reset() {
    CurrentRef().Reset();
}

void EventSystem::Guarded(const std::function<void()>& fn) {
    GuardedCall("a pointer handler", fn);
}

void EventSystem::Awake() {
    _runtime = GetSceneObject()->GetRuntime();
    // An instance already registered for this runtime keeps its place; one of another runtime is
    // replaced.
    if (!CurrentRef() || CurrentRef()->_runtime != _runtime) CurrentRef() = Ref<EventSystem>(this);
    Ref<EventSystem> self(this);
    // The callbacks hold a Ref instead of this and ask it at each run, so they do nothing once the
    // object is gone.
    _inputSystem = _runtime->AddSystem(FramePhase::Input, [self] {
        if (EventSystem* es = self.Get(); es && es->IsActiveAndEnabled() && Current() == es) es->Process();
    });
    Runtime* rt = _runtime;
    // Unlike input, layout does not ask whether this component is enabled: switching it off stops
    // the pointers but not the canvases.
    _layoutSystem = _runtime->AddSystem(FramePhase::Late, [self, rt] {
        if (EventSystem* es = self.Get(); es && Current() == es) Canvas::UpdateAll(*rt);
    });
}

void EventSystem::OnDestroy() {
    if (_runtime) {
        _runtime->RemoveSystem(_inputSystem);
        _runtime->RemoveSystem(_layoutSystem);
    }
    // Another instance may be the registered one by now, and it must stay.
    if (CurrentRef().Get() == this) CurrentRef().Reset();
}

EventSystem* EventSystem::Current() {
    EventSystem* es = CurrentRef().Get();
    if (!es || es->IsDestroyRequested()) return nullptr;
    // With no current runtime this check is skipped and the registered instance is returned.
    if (Runtime::Current() && es->_runtime != Runtime::Current()) return nullptr;
    return es;
}

// Called from Canvas::Awake, so an instance that already serves the runtime is returned instead of
// adding one per canvas.
EventSystem* EventSystem::Ensure(Runtime& runtime) {
    if (EventSystem* es = CurrentRef().Get(); es && es->_runtime == &runtime && !es->IsDestroyRequested())
        return es;
    SceneObject* o = runtime.CreateObject("EventSystem");
    runtime.DontDestroyOnLoad(o);
    return o->AddComponent<EventSystem>();
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 point) {
    std::vector<RaycastResult> hits;
    if (!_runtime) return hits;
    auto layers = Canvas::LayersInDrawOrder(*_runtime);
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
        Canvas* layer = *it;
        std::vector<RaycastResult> inLayer;
        CanvasWalker::Walk(*layer, [&](Graphic& g, const UiWalkState& s) {
            if (LayerRaycast::Hits(g, s, point))
                inLayer.push_back({Ref<SceneObject>(g.GetSceneObject()), &g, layer->EffectiveSortingOrder()});
        });
        // Layers come bottom first and Walk goes in drawing order, so both are reversed. Layer A
        // with a1, a2 below layer B with b1, b2 gives b2, b1, a2, a1.
        hits.insert(hits.end(), inLayer.rbegin(), inLayer.rend());
    }
    return hits;
}

SceneObject* EventSystem::RaycastTop(Vector2 point) {
    if (!_runtime) return nullptr;
    // The first of RaycastAll, without walking what lies under it.
    auto layers = Canvas::LayersInDrawOrder(*_runtime);
    for (auto it = layers.rbegin(); it != layers.rend(); ++it)
        if (Graphic* g = LayerRaycast::Topmost(**it, point)) return g->GetSceneObject();
    return nullptr;
}

// The mouse is pointer -1. An id without an entry, such as a lifted finger, gives false.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = _pointers.find(pointerId);
    return it != _pointers.end() && it->second.pointerEnter;
}

// The result points into _pointers, so it must not be kept: a finger's entry is erased when it
// lifts.
const PointerEventData* EventSystem::GetPointer(int pointerId) const {
    auto it = _pointers.find(pointerId);
    return it == _pointers.end() ? nullptr : &it->second;
}

void EventSystem::Process() {
    if (!_runtime) return;
    // Hit tests read world corners, so canvases moved or resized since the last late phase must be
    // brought up to date first.
    Canvas::RefreshAll(*_runtime);
    const auto& touches = Input::Touches();
    // Any touch shuts the mouse out for this frame.
    if (!touches.empty()) {
        for (const Touch& t : touches) {
            bool began = t.beganThisFrame;
            bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
            PointerEventData& p = _pointers[t.fingerId];
            p.pointerId = t.fingerId;
            // Starting at the touch itself makes the first delta zero instead of a jump from the
            // default position.
            if (began) {
                p.position = t.position;
                p.delta = {};
            }
            ProcessPointer(p, t.position, began, ended, {});
            if (ended) {
                // A lifted finger hovers over nothing.
                UpdateHover(p, nullptr);
                // Erased after the exit handlers, which still receive p; an id used again starts
                // from default values.
                _pointers.erase(t.fingerId);
            }
        }
    } else if (Input::MousePresent()) {
        PointerEventData& p = _pointers[-1];
        p.pointerId = -1;
        ProcessPointer(p, Input::MousePosition(), Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0),
                       Input::MouseScrollDelta());
    }
}

void EventSystem::ProcessPointer(PointerEventData& p, Vector2 position, bool pressedNow, bool releasedNow,
                                 Vector2 scroll) {
    p.delta = position - p.position;
    p.position = position;
    p.scrollDelta = scroll;
    SceneObject* hit = RaycastTop(position);
    UpdateHover(p, hit);
    if (pressedNow) Press(p, hit);
    if (p.pressed) Drag(p);
    // Tested after Drag, so a drag that starts in this frame wins. The longPressed flag limits it
    // to one call per press, and clearing eligibleForClick keeps the release from clicking too.
    if (p.pressed && !p.dragging && !p.longPressed &&
        _runtime->UnscaledTime() - p.pressTime >= longPressSeconds) {
        if (SceneObject* h = GetEventHandler<ILongPressHandler>(p.rawPointerPress.Get())) {
            p.longPressed = true;
            p.eligibleForClick = false;
            Execute<ILongPressHandler>(h, [&](ILongPressHandler& x) { x.OnLongPress(p); });
        }
    }
    // The hit is looked up again because the handlers run above may have changed what lies under
    // the pointer.
    if (releasedNow && p.pressed) Release(p, RaycastTop(position));
    if (scroll.x != 0 || scroll.y != 0)
        ExecuteHierarchy<IScrollHandler>(hit, [&](IScrollHandler& x) { x.OnScroll(p); });
}

void EventSystem::UpdateHover(PointerEventData& p, SceneObject* hit) {
    SceneObject* old = p.pointerEnter.Get();
    if (old == hit) return;
    // Moving from x to its sibling y sends an exit to x and an enter to y; their shared parents
    // are in both chains and hear nothing.
    auto oldChain = Chain(old), newChain = Chain(hit);
    auto contains = [](const std::vector<SceneObject*>& v, SceneObject* o) {
        return std::find(v.begin(), v.end(), o) != v.end();
    };
    for (SceneObject* o : oldChain)
        if (!contains(newChain, o))
            Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& x) { x.OnPointerExit(p); });
    // Set between the loops: exit handlers still see the old target, enter handlers the new one.
    p.pointerEnter = Ref<SceneObject>(hit);
    for (SceneObject* o : newChain)
        if (!contains(oldChain, o))
            Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& x) { x.OnPointerEnter(p); });
}

void EventSystem::Press(PointerEventData& p, SceneObject* hit) {
    p.pressed = true;
    p.pressPosition = p.position;
    p.pressTime = _runtime->UnscaledTime();
    p.eligibleForClick = true;
    p.dragging = false;
    p.longPressed = false;
    p.useDragThreshold = true;
    p.rawPointerPress = Ref<SceneObject>(hit);
    SceneObject* pressed =
        ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& x) { x.OnPointerDown(p); });
    // Without a taker for the down event, the click handler becomes the pressed object, so Release
    // can still match it.
    if (!pressed) pressed = GetEventHandler<IPointerClickHandler>(hit);
    p.pointerPress = Ref<SceneObject>(pressed);
    SceneObject* drag = GetEventHandler<IDragHandler>(hit);
    p.pointerDrag = Ref<SceneObject>(drag);
    if (drag)
        Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& x) { x.OnInitializePotentialDrag(p); });
}

void EventSystem::Drag(PointerEventData& p) {
    SceneObject* drag = p.pointerDrag.Get();
    if (!drag) return;
    if (!p.dragging) {
        Vector2 moved = p.position - p.pressPosition;
        // Measured from the press position, not per frame. With a dragThreshold of 10, a move of
        // (6, 8) starts the drag and (6, 7) does not.
        if (p.useDragThreshold && moved.Magnitude() < dragThreshold) return;
        p.dragging = true;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& x) { x.OnBeginDrag(p); });
        // Dragging something else than what was pressed takes the press away: no click.
        if (p.pointerPress.Get() != drag) {
            if (SceneObject* pressed = p.pointerPress.Get())
                Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& x) { x.OnPointerUp(p); });
            // Release then finds no pressed object, so no second pointer-up is sent.
            p.pointerPress.Reset();
            p.eligibleForClick = false;
        }
    }
    // The frame that begins a drag gets this call too if the pointer moved; a pointer held still
    // sends none.
    if (p.delta.x != 0 || p.delta.y != 0) Execute<IDragHandler>(drag, [&](IDragHandler& x) { x.OnDrag(p); });
}

void EventSystem::Release(PointerEventData& p, SceneObject* hit) {
    SceneObject* pressed = p.pointerPress.Get();
    if (pressed) Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& x) { x.OnPointerUp(p); });
    SceneObject* clickHandler = GetEventHandler<IPointerClickHandler>(hit);
    // The release must resolve to the same object as the press: sliding off a button and lifting
    // elsewhere sends the up but no click.
    if (pressed && pressed == clickHandler && p.eligibleForClick) {
        ++p.clickCount;
        Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& x) { x.OnPointerClick(p); });
    }
    if (SceneObject* drag = p.pointerDrag.Get(); drag && p.dragging)
        Execute<IEndDragHandler>(drag, [&](IEndDragHandler& x) { x.OnEndDrag(p); });
    // Cleared last, so the handlers above still see the state and targets of this press.
    p.pressed = false;
    p.dragging = false;
    p.eligibleForClick = false;
    p.pointerPress.Reset();
    p.rawPointerPress.Reset();
    p.pointerDrag.Reset();
}

}  // namespace engine

namespace engine {
namespace {
// The value is not read; initialising it is what registers the reset.
[[maybe_unused]] const bool kResetRegistered =
    World::OnReset("engine::EventSystem::Reset", World::Layer::Engine, [] { EventSystem::Reset(); });
}  // namespace
}  // namespace engine
