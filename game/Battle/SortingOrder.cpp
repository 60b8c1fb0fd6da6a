/*
 * Turns an object's world height into draw order, so that lower objects cover higher ones, on top
 * of the order its renderer started with. Awake must read that base before the first SetSortOrder
 * overwrites it.
 */
#include "Battle/SortingOrder.h"

#include "JQ/Managers/Manager_Time.h"
#include "engine/render/RendererComponent.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace JQ {

void SortingOrder::Awake() {
    engine::SceneObject* obj = GetSceneObject();
    if (auto* s = obj->GetComponent<engine::SpriteRenderer>()) {
        sprite = s;
        lastSortOrder = s->sortingOrder;
    }
    // If both kinds are present, this renderer's order replaces the sprite's as the shared base.
    for (auto* r : obj->GetComponents<engine::RendererComponent>()) {
        if (r == sprite.Get()) continue;
        skeletonRenderer = r;
        lastSortOrder = r->sortingOrder;
        break;
    }
}

void SortingOrder::Start() {
    SetSortOrder();
}

void SortingOrder::Update() {
    if (Manager_Time::TimeScale() == 0) return;
    SetSortOrder();
}

void SortingOrder::SetSortOrder() {
    // At y 1.5 this is -150; a base of 2 gives -148.
    sortOrder = OrderOf(GetTransform().Position().y);
    if (auto* s = sprite.Get()) s->sortingOrder = sortOrder + lastSortOrder;
    if (auto* m = skeletonRenderer.Get()) m->sortingOrder = sortOrder + lastSortOrder;
}

}  // namespace JQ
