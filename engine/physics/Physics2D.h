#pragma once
#include <vector>

#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

// Queries on the physics world of the current runtime. Results are live colliders in
// registration order, each once.
class Physics2D {
public:
    static std::vector<Collider*> OverlapCircleAll(Vector2 point, float radius,
                                                   LayerMask mask = LayerMask::Everything()) {
        return PhysicsWorld::Current().OverlapCircle(point, radius, mask);
    }
    // Into a buffer the caller keeps, so a query every frame allocates nothing once warm.
    static void OverlapCircleNonAlloc(Vector2 point, float radius, LayerMask mask,
                                      std::vector<Collider*>& out) {
        PhysicsWorld::Current().OverlapCircle(point, radius, mask, out);
    }
    // size: full width and height of an axis-aligned box.
    static std::vector<Collider*> OverlapBoxAll(Vector2 point, Vector2 size,
                                                LayerMask mask = LayerMask::Everything()) {
        return PhysicsWorld::Current().OverlapBox(point, size, mask);
    }
    static std::vector<Collider*> OverlapPointAll(Vector2 point, LayerMask mask = LayerMask::Everything()) {
        return PhysicsWorld::Current().OverlapPoint(point, mask);
    }
    // The first collider of the matching All query, or none.
    static Collider* OverlapCircle(Vector2 point, float radius, LayerMask mask = LayerMask::Everything()) {
        auto all = OverlapCircleAll(point, radius, mask);
        return all.empty() ? nullptr : all.front();
    }
    static Collider* OverlapPoint(Vector2 point, LayerMask mask = LayerMask::Everything()) {
        auto all = OverlapPointAll(point, mask);
        return all.empty() ? nullptr : all.front();
    }
    // Brings queries up to colliders moved since the last step, e.g. right after a teleport.
    static void SyncTransforms() { PhysicsWorld::Current().SyncTransforms(); }
};

}  // namespace engine
