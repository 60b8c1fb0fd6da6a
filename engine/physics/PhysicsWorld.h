#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Pools.h"
#include "engine/physics/ColliderPointer.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Shape2D.h"
#include "engine/physics/SpatialGrid.h"

namespace engine {

class Collider;
class Component;
class SceneObject;
class Rigidbody2D;
class Runtime;

// The 2D physics of one runtime, stepped in its Physics phase (skipped at time scale 0):
// bodies move by their velocities, then trigger contacts are found and their enter, stay and
// exit events delivered. Queries and contacts see colliders where they stood at the last sync:
// each step, the first query of a frame, any change to the set of live colliders, or an
// explicit SyncTransforms(). The pointer's hover alone makes do with a sync of the frame before.
// Results and events come in registration order of the colliders.
//
// A collider leaving (disabled, its object deactivated or destroyed, its body no longer
// simulating or changing type) ends its contacts at once: exit events go out while both sides
// still exist, to each side that heard the enter.
class PhysicsWorld : public std::enable_shared_from_this<PhysicsWorld> {
public:
    PhysicsWorld() = default;
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world of a runtime, made on first use and freed with the runtime.
    static PhysicsWorld& For(Runtime& runtime);
    // The world of Runtime::Current(); throws without a runtime.
    static PhysicsWorld& Current();

    // One step of dt seconds: move bodies, sync, find contacts, deliver events.
    void Step(float dt);
    void SyncTransforms();

    // Live colliders meeting the shape, on layers in mask, sorted by Serial(), each once.
    std::vector<Collider*> OverlapCircle(Vector2 center, float radius,
                                         LayerMask mask = LayerMask::Everything());
    // The same into out (cleared first), without allocating once out and the world are warm.
    void OverlapCircle(Vector2 center, float radius, LayerMask mask, std::vector<Collider*>& out);
    // size is the full width and height of an axis-aligned box.
    std::vector<Collider*> OverlapBox(Vector2 center, Vector2 size, LayerMask mask = LayerMask::Everything());
    std::vector<Collider*> OverlapPoint(Vector2 point, LayerMask mask = LayerMask::Everything());

    // Grid cell edge in world units. Battle units are about a unit across.
    void SetCellSize(float size);
    float CellSize() const { return _cellSize; }

    // Mouse events on colliders, run in the Input phase.
    ColliderPointer& Pointer() { return _pointer; }

    size_t ColliderCount() const { return _colliders.size(); }
    size_t ContactCount() const { return _pairs.size(); }
    // The standing trigger contacts, by the serials of their colliders.
    std::vector<std::pair<Collider*, Collider*>> Contacts() const;

private:
    friend struct PhysicsWorldInternal;
    struct Entry {
        Collider* collider;
        Rigidbody2D* body;
        Shape2D shape;
        Bounds2D bounds;
        int layer;
        bool trigger;
        bool dynamic;
    };
    using PairKey = std::pair<uint64_t, uint64_t>;  // serials, smaller first
    struct Pair {
        Ref<Collider> a, b;
        Ref<Rigidbody2D> bodyA, bodyB;
        uint64_t id = 0;
        bool enteredA = false, enteredB = false;
    };
    enum class EventKind { Enter, Stay, Exit };
    struct Event {
        EventKind kind;
        PairKey key;
        Pair pair;          // a copy: exits outlive their map entry
        bool heard = true;  // a stay: whether anyone listened when the step found it
    };

    void SyncIfStale();
    // A sync taken in this frame or the one before will do, unless colliders came or went since.
    void SyncIfOlderThanLastFrame();
    // For the pointer's hover: colliders where the last step (or a query of the frame before) left
    // them. Bodies move a hair per frame, and a full sync per frame for the pointer alone would
    // nearly double the cost of physics in a battle.
    friend class ColliderPointer;
    std::vector<Collider*> OverlapPointAsLastStepLeft(Vector2 point, LayerMask mask);
    void AddBodyOwner(Rigidbody2D* b);
    void RemoveBodyOwner(Rigidbody2D* b);
    Rigidbody2D* BodyOf(const Collider* c) const;  // kept on the collider while it holds
    Rigidbody2D* FindBodyOf(const Collider* c) const;
    // The registered bodies by the object that carries them.
    std::vector<std::pair<SceneObject*, Rigidbody2D*>> _bodyOwners;
    template <class Test>
    std::vector<Collider*> Query(const Bounds2D& area, LayerMask mask, Test&& test);
    template <class Test>
    // With circle, the grid offers only the cells the circle can reach.
    void QueryInto(const Bounds2D& area, LayerMask mask, Test&& test, std::vector<Collider*>& out,
                   const Shape2D* circle = nullptr);
    std::vector<uint32_t> _hits;     // reused by QueryInto
    std::vector<uint64_t> _hitBits;  // one bit per entry, all clear between queries
    void SortHits();
    void FindPairs(std::vector<std::pair<PairKey, std::pair<uint32_t, uint32_t>>>& out);
    // Up to this many synced colliders, contacts and queries test every one, without the grid.
    static constexpr size_t kAllPairsEntries = 64;
    std::vector<float> _minX, _minY, _maxX, _maxY;  // the synced bounds, one list per edge
    void DropPairs(const std::vector<PairKey>& keys);
    void Deliver(const std::vector<Event>& events);
    void Notify(EventKind kind, Collider* self, Rigidbody2D* body, Collider* other);
    // Whether anyone on the objects of these parts listens for stays.
    static bool StayHeard(const Component* a, const Component* b, const Component* bodyA,
                          const Component* bodyB);
    static bool HearsStay(const Pair& p);
    uint64_t _hooksAtMerge = 0;  // SceneObject::HooksVersion() when the step's stays were found
    bool Delivering() const;

    // Buffers of the step and of event delivery, kept warm so a step allocates nothing.
    std::vector<std::pair<PairKey, std::pair<uint32_t, uint32_t>>> _found;
    std::vector<Event> _exits, _enters, _stays;
    std::vector<std::unique_ptr<std::vector<Ref<Component>>>> _listenerLists;
    ScratchLists<PairKey> _keyLists;
    ScratchLists<Event> _eventLists;
    size_t _notifyDepth = 0;

    std::vector<Collider*> _colliders;  // live, by serial
    std::vector<Rigidbody2D*> _bodies;  // live, by serial
    uint64_t _nextSerial = 1;
    uint64_t _nextPairId = 1;
    uint64_t _pairErasures = 0;  // counts every erase from _pairs, so a lookup can be kept
    // The standing contacts, sorted by key. A step merges them with what it found into the
    // other list, and the two swap.
    std::vector<std::pair<PairKey, Pair>> _pairs, _pairsNext;
    std::vector<std::pair<PairKey, Pair>>::iterator FindPair(const PairKey& key);

    std::vector<Entry> _entries;  // synced colliders, by serial
    std::vector<Bounds2D> _entryBounds;
    SpatialGrid _grid;
    bool _gridBuilt = false;  // for the entries of the last sync
    void BuildGridIfStale();
    float _cellSize = 1.0f;
    bool _dirty = true;
    int64_t _syncedFrame = -1;
    Runtime* _runtime = nullptr;
    ColliderPointer _pointer;
};

}  // namespace engine
