#pragma once

namespace engine {

class Collider;
class PhysicsWorld;
class Rigidbody2D;

// How colliders and bodies join and leave their world; game code never calls it.
struct PhysicsWorldInternal {
    static void AddCollider(PhysicsWorld& world, Collider* c);
    static void RemoveCollider(PhysicsWorld& world, Collider* c);
    // The collider is being freed: its pairs go without events.
    static void ForgetCollider(PhysicsWorld& world, Collider* c);
    static void AddBody(PhysicsWorld& world, Rigidbody2D* b);
    static void RemoveBody(PhysicsWorld& world, Rigidbody2D* b);
    static void ForgetBody(PhysicsWorld& world, Rigidbody2D* b);
    // Ends the contacts the body had at its last step; with attaching, also those of colliders
    // that only now move with it.
    static void DropPairsOf(PhysicsWorld& world, Rigidbody2D* b, bool attaching = false);
    static void MarkDirty(PhysicsWorld& world);
};

}  // namespace engine
