#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class SceneObject;

// One pointer (the mouse or a finger) as the event system tracks it. Positions in screen pixels,
// origin at the lower-left corner.
struct PointerEventData {
    int pointerId = -1;  // -1 the mouse, else a finger id
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    float pressTime = 0;  // unscaled seconds
    int clickCount = 0;
    bool pressed = false;
    bool dragging = false;
    bool eligibleForClick = false;
    bool longPressed = false;
    bool useDragThreshold = true;
    Ref<SceneObject> pointerEnter;     // topmost object under the pointer
    Ref<SceneObject> pointerPress;     // handler of the press
    Ref<SceneObject> rawPointerPress;  // object hit by the press
    Ref<SceneObject> pointerDrag;      // handler of the drag
};

// Interfaces a component implements to hear the pointer; the event system finds the first
// object from the one hit up to the root that has a handler.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& e) = 0;
};
// Held in place for the event system's long-press time; a long press is not also a click.
class ILongPressHandler {
public:
    virtual ~ILongPressHandler() = default;
    virtual void OnLongPress(PointerEventData& e) = 0;
};

}  // namespace engine
