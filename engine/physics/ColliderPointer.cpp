/*
 * Works out which collider is under the pointer and turns changes of hover and of button 0 into
 * callbacks on the components of that collider's object. Update compares this frame's hit with the
 * remembered hover, then handles press, drag and release. Callbacks may destroy objects, so state
 * between calls is held in Refs and read again before use.
 */
#include "engine/physics/ColliderPointer.h"

#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/IColliderMouseHandler.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/scene/FastCast.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

enum class MouseEvent { Enter, Exit, Down, Drag, Up };

void Send(Collider* target, MouseEvent ev) {
    if (!target || !target->GetSceneObject()) return;
    // The list is copied first, as a callback may add or remove components while the loop runs.
    std::vector<Ref<Component>> listeners;
    for (auto& c : target->GetSceneObject()->Components()) listeners.emplace_back(c.get());
    for (auto& ref : listeners) {
        Component* c = ref.Get();
        if (!c || !c->IsActiveAndEnabled()) continue;
        auto* handler = FastCast<IColliderMouseHandler>(c);
        if (!handler) continue;
        GuardedCall("a mouse callback", [&] {
            switch (ev) {
                case MouseEvent::Enter:
                    handler->OnMouseEnter();
                    break;
                case MouseEvent::Exit:
                    handler->OnMouseExit();
                    break;
                case MouseEvent::Down:
                    handler->OnMouseDown();
                    break;
                case MouseEvent::Drag:
                    handler->OnMouseDrag();
                    break;
                case MouseEvent::Up:
                    handler->OnMouseUp();
                    break;
            }
        });
    }
}

}  // namespace

Collider* ColliderPointer::Hovered() const {
    return _hover.Get();
}

void ColliderPointer::Update(PhysicsWorld& world) {
    Collider* hit = nullptr;
    if (Camera* cam = Camera::Main()) {
        Vector2 screen = Input::MousePosition();
        Vector2 p = cam->ScreenToWorldPoint({screen.x, screen.y, 0}).xy();
        float bestZ = 0;
        for (Collider* c : world.OverlapPointAsLastStepLeft(p, LayerMask(~LayerMask::Of(2).value))) {
            float z = c->GetTransform().Position().z;
            // Hits come in registration order, so <= lets a later one win a tie: z values 1, 0, 0
            // pick the third.
            if (!hit || z <= bestZ) {
                hit = c;
                bestZ = z;
            }
        }
    }
    Ref<Collider> hitRef(hit);
    if (!(_hover == hit)) {
        Collider* old = _hover.Get();
        // Stored before the callbacks, so Hovered() already gives the new collider during
        // OnMouseExit.
        _hover = hitRef;
        Send(old, MouseEvent::Exit);
        Send(hitRef.Get(), MouseEvent::Enter);
    }
    if (Input::GetMouseButtonDown(0) && hitRef) {
        _pressed = hitRef;
        Send(hitRef.Get(), MouseEvent::Down);
    } else if (_pressed && Input::GetMouseButton(0)) {
        Send(_pressed.Get(), MouseEvent::Drag);
    }
    // Not part of the chain above: a press and release in one frame sends Down and then Up.
    if (Input::GetMouseButtonUp(0) && _pressed) {
        Collider* was = _pressed.Get();
        _pressed.Reset();
        Send(was, MouseEvent::Up);
    }
}

}  // namespace engine
