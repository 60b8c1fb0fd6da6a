#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <stdexcept>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorldInternal.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/FastCast.h"
#include "engine/scene/Runtime.h"

namespace engine {

namespace {
// Which of four bounds (edge lists at the pointers) meet b, one bit each: the tests of
// Bounds2D::Overlaps, so a NaN edge meets nothing.
unsigned MeetMask(const Bounds2D& b, const float* minX, const float* minY, const float* maxX,
                  const float* maxY) {
#if defined(__SSE2__)
    __m128 m = _mm_and_ps(_mm_cmple_ps(_mm_set1_ps(b.min.x), _mm_loadu_ps(maxX)),
                          _mm_cmple_ps(_mm_loadu_ps(minX), _mm_set1_ps(b.max.x)));
    m = _mm_and_ps(m, _mm_cmple_ps(_mm_set1_ps(b.min.y), _mm_loadu_ps(maxY)));
    m = _mm_and_ps(m, _mm_cmple_ps(_mm_loadu_ps(minY), _mm_set1_ps(b.max.y)));
    return static_cast<unsigned>(_mm_movemask_ps(m));
#else
    unsigned bits = 0;
    for (unsigned k = 0; k < 4; ++k)
        if (b.min.x <= maxX[k] && minX[k] <= b.max.x && b.min.y <= maxY[k] && minY[k] <= b.max.y)
            bits |= 1u << k;
    return bits;
#endif
}

// The runtime's Physics system owns its world, so the world dies with the runtime's systems;
// this table only finds it again.
std::map<Runtime*, std::weak_ptr<PhysicsWorld>>& Registry() {
    static std::map<Runtime*, std::weak_ptr<PhysicsWorld>> registry;
    return registry;
}

template <class T>
bool InsertBySerial(std::vector<T*>& list, T* item) {
    auto it = std::lower_bound(list.begin(), list.end(), item->Serial(),
                               [](T* x, uint64_t s) { return x->Serial() < s; });
    if (it != list.end() && *it == item) return false;
    list.insert(it, item);
    return true;
}

template <class T>
bool EraseBySerial(std::vector<T*>& list, T* item) {
    auto it = std::lower_bound(list.begin(), list.end(), item->Serial(),
                               [](T* x, uint64_t s) { return x->Serial() < s; });
    if (it == list.end() || *it != item) return false;
    list.erase(it);
    return true;
}

}  // namespace

PhysicsWorld::~PhysicsWorld() {
    for (Collider* c : _colliders) c->_registered = false;
    for (Rigidbody2D* b : _bodies) b->_registered = false;
}

PhysicsWorld& PhysicsWorld::For(Runtime& runtime) {
    Runtime* rt = &runtime;
    if (auto it = Registry().find(rt); it != Registry().end())
        if (auto world = it->second.lock()) return *world;
    std::erase_if(Registry(), [](const auto& entry) { return entry.second.expired(); });
    auto world = std::make_shared<PhysicsWorld>();
    world->_runtime = rt;
    Registry()[rt] = world;
    rt->AddSystem(FramePhase::Input, [world] { world->_pointer.Update(*world); });
    rt->AddSystem(FramePhase::Physics, [world, rt] { world->Step(rt->DeltaTime()); });
    return *world;
}

PhysicsWorld& PhysicsWorld::Current() {
    Runtime* rt = Runtime::Current();
    if (!rt) throw std::logic_error("Physics needs a running Runtime");
    return For(*rt);
}

void PhysicsWorld::SetCellSize(float size) {
    if (!(size > 0)) throw std::invalid_argument("Physics grid cells need a positive size");
    _cellSize = size;
    _dirty = true;
}

// ---- membership -----------------------------------------------------------------------------

void PhysicsWorldInternal::AddCollider(PhysicsWorld& w, Collider* c) {
    if (c->_serial == 0) c->_serial = w._nextSerial++;
    c->_world = w.weak_from_this();
    c->_registered = true;
    c->_bodyStamp = UINT64_MAX;  // an answer of another world means nothing here
    InsertBySerial(w._colliders, c);
    w._dirty = true;
}

void PhysicsWorldInternal::RemoveCollider(PhysicsWorld& w, Collider* c) {
    if (!c->_registered) return;
    c->_registered = false;
    EraseBySerial(w._colliders, c);
    w._dirty = true;
    std::vector<PhysicsWorld::PairKey> keys = w._keyLists.Take();
    for (auto& [key, pair] : w._pairs)
        if (key.first == c->_serial || key.second == c->_serial) keys.push_back(key);
    w.DropPairs(keys);
    w._keyLists.Give(std::move(keys));
}

void PhysicsWorldInternal::ForgetCollider(PhysicsWorld& w, Collider* c) {
    // The collider is being freed: its pairs go without events, as nothing may look at it now.
    c->_registered = false;
    EraseBySerial(w._colliders, c);
    std::erase_if(w._pairs, [c](const auto& entry) {
        return entry.first.first == c->_serial || entry.first.second == c->_serial;
    });
    ++w._pairErasures;
    w._dirty = true;
}

void PhysicsWorldInternal::AddBody(PhysicsWorld& w, Rigidbody2D* b) {
    if (b->_serial == 0) b->_serial = w._nextSerial++;
    b->_world = w.weak_from_this();
    b->_registered = true;
    if (InsertBySerial(w._bodies, b)) w.AddBodyOwner(b);
    w._dirty = true;
    // Colliders below it were static until now: a change of body type.
    DropPairsOf(w, b, true);
}

void PhysicsWorldInternal::RemoveBody(PhysicsWorld& w, Rigidbody2D* b) {
    if (!b->_registered) return;
    b->_registered = false;
    if (EraseBySerial(w._bodies, b)) w.RemoveBodyOwner(b);
    w._dirty = true;
    DropPairsOf(w, b);
}

void PhysicsWorldInternal::ForgetBody(PhysicsWorld& w, Rigidbody2D* b) {
    b->_registered = false;
    if (EraseBySerial(w._bodies, b)) w.RemoveBodyOwner(b);
    w._dirty = true;
}

void PhysicsWorldInternal::DropPairsOf(PhysicsWorld& w, Rigidbody2D* b, bool attaching) {
    // No new sync for this: queries read only shapes and layers, and a change of body type alone
    // moves neither; the step, which tells dynamic from static, syncs anyway. Every other caller
    // has marked the world dirty already.
    std::vector<PhysicsWorld::PairKey> keys = w._keyLists.Take();
    for (auto& [key, pair] : w._pairs) {
        bool hit = pair.bodyA == b || pair.bodyB == b;
        if (!hit && attaching) {
            Collider* a = pair.a.Get();
            Collider* c = pair.b.Get();
            hit = (a && a->AttachedRigidbody() == b) || (c && c->AttachedRigidbody() == b);
        }
        if (hit) keys.push_back(key);
    }
    w.DropPairs(keys);
    w._keyLists.Give(std::move(keys));
}

void PhysicsWorldInternal::MarkDirty(PhysicsWorld& w) {
    w._dirty = true;
}

std::vector<std::pair<PhysicsWorld::PairKey, PhysicsWorld::Pair>>::iterator PhysicsWorld::FindPair(
    const PairKey& key) {
    auto it = std::lower_bound(_pairs.begin(), _pairs.end(), key,
                               [](const auto& entry, const PairKey& k) { return entry.first < k; });
    return it != _pairs.end() && it->first == key ? it : _pairs.end();
}

void PhysicsWorld::DropPairs(const std::vector<PairKey>& keys) {
    if (keys.empty()) return;
    std::vector<Event> events = _eventLists.Take();
    // Ended pairs are marked (no pair has id 0) and swept out in one pass at the end.
    for (const auto& key : keys) {
        auto it = FindPair(key);
        if (it == _pairs.end() || it->second.id == 0) continue;
        events.push_back({EventKind::Exit, key, it->second});
        it->second.id = 0;
    }
    if (!events.empty()) {
        std::erase_if(_pairs, [](const auto& entry) { return entry.second.id == 0; });
        ++_pairErasures;
    }
    // Teardown takes everything down at once; nobody is left to hear about it.
    if (!_runtime || !_runtime->HasShutDown()) Deliver(events);
    _eventLists.Give(std::move(events));
}

// ---- bodies by their objects ----------------------------------------------------------------

void PhysicsWorld::AddBodyOwner(Rigidbody2D* b) {
    SceneObject* o = b->GetSceneObject();
    o->TouchLinkStamp();
    auto it = std::lower_bound(_bodyOwners.begin(), _bodyOwners.end(), std::pair{o, b});
    _bodyOwners.insert(it, {o, b});
}

void PhysicsWorld::RemoveBodyOwner(Rigidbody2D* b) {
    if (SceneObject* o = b->GetSceneObject()) o->TouchLinkStamp();
    std::erase_if(_bodyOwners, [b](const auto& entry) { return entry.second == b; });
}

Rigidbody2D* PhysicsWorld::BodyOf(const Collider* c) const {
    // The answer holds until a body joins or leaves the collider's object or one above it, or one
    // of them changes parent. The stamps come first: a body that left may be freed by now, and
    // only while they hold is the kept pointer known to be alive. A body's liveness flips only
    // right before it joins or leaves, so one read as live still is.
    if (c->_bodyStamp != UINT64_MAX) {
        bool holds = true;
        for (const SceneObject* o = c->GetSceneObject(); o && holds; o = o->Parent())
            holds = o->LinkStamp() <= c->_bodyStamp;
        if (holds && (!c->_body || c->_body->IsActiveAndEnabled())) return c->_body;
    }
    c->_body = FindBodyOf(c);
    c->_bodyStamp = SceneObject::LinkClock();
    return c->_body;
}

Rigidbody2D* PhysicsWorld::FindBodyOf(const Collider* c) const {
    // The same answer as Collider::AttachedRigidbody, but only objects that carry a body of this
    // world are searched: the walk up the hierarchy skips the others without a look at their
    // components.
    for (SceneObject* o = c->GetSceneObject(); o; o = o->Parent()) {
        auto it = std::lower_bound(_bodyOwners.begin(), _bodyOwners.end(), o,
                                   [](const auto& entry, SceneObject* x) { return entry.first < x; });
        if (it == _bodyOwners.end() || it->first != o) continue;
        // One body on the object, as nearly always: that is the one.
        if (auto next = std::next(it); next == _bodyOwners.end() || next->first != o)
            if (it->second->IsActiveAndEnabled()) return it->second;
        for (auto& comp : o->Components())
            if (auto* body = FastCast<Rigidbody2D>(comp.get()); body && body->IsActiveAndEnabled())
                return body;
    }
    return nullptr;
}

// ---- sync and queries -----------------------------------------------------------------------

void PhysicsWorld::SyncTransforms() {
    _entries.clear();
    _entryBounds.clear();
    for (Collider* c : _colliders) {
        Rigidbody2D* body = BodyOf(c);
        if (body && !body->Simulated()) continue;
        Shape2D shape = c->WorldShape();
        if (!shape.IsFinite()) continue;  // a broken transform must not poison the grid
        Bounds2D bounds = shape.Bounds();
        _entries.push_back({c, body, shape, bounds, c->Layer(), c->isTrigger, body && body->IsDynamic()});
        _entryBounds.push_back(bounds);
    }
    // A few colliders are searched one by one; the grid is built when a larger world first needs it.
    _gridBuilt = false;
    _dirty = false;
    _syncedFrame = _runtime ? _runtime->FrameCount() : 0;
}

void PhysicsWorld::BuildGridIfStale() {
    if (_gridBuilt) return;
    _grid.Build(_entryBounds, _cellSize);
    _hitBits.assign((_entries.size() + 63) / 64, 0);  // only grid answers need sorting
    _gridBuilt = true;
}

void PhysicsWorld::SyncIfStale() {
    if (_dirty || !_runtime || _syncedFrame != _runtime->FrameCount()) SyncTransforms();
}

void PhysicsWorld::SyncIfOlderThanLastFrame() {
    if (_dirty || !_runtime || _syncedFrame < _runtime->FrameCount() - 1) SyncTransforms();
}

template <class Test>
std::vector<Collider*> PhysicsWorld::Query(const Bounds2D& area, LayerMask mask, Test&& test) {
    std::vector<Collider*> out;
    QueryInto(area, mask, std::forward<Test>(test), out);
    return out;
}

template <class Test>
void PhysicsWorld::QueryInto(const Bounds2D& area, LayerMask mask, Test&& test, std::vector<Collider*>& out,
                             const Shape2D* circle) {
    out.clear();
    _hits.clear();
    auto visit = [&](uint32_t i) {
        const Entry& e = _entries[i];
        if (mask.Contains(e.layer) && e.bounds.Overlaps(area) && test(e.shape)) _hits.push_back(i);
    };
    const uint32_t n = static_cast<uint32_t>(_entries.size());
    if (n <= kAllPairsEntries) {
        for (uint32_t i = 0; i < n; ++i) visit(i);  // in order already
    } else {
        BuildGridIfStale();
        if (circle)
            _grid.ForEachCandidateInCircle(circle->center, circle->radius, area, visit);
        else
            _grid.ForEachCandidate(area, visit);
        SortHits();
    }
    // A fresh list takes one allocation; a caller's reused list grows as it would by itself.
    if (out.capacity() == 0) out.reserve(_hits.size());
    for (uint32_t i : _hits) out.push_back(_entries[i].collider);
}

void PhysicsWorld::SortHits() {
    // Crowds answer with many hits: setting bits and reading them back in order costs a word per
    // 64 colliders between the lowest and highest hit, where a sort costs log n per hit.
    if (_hits.size() < 32) {
        std::sort(_hits.begin(), _hits.end());
        return;
    }
    uint32_t lo = UINT32_MAX, hi = 0;
    for (uint32_t i : _hits) {
        _hitBits[i >> 6] |= uint64_t{1} << (i & 63);
        lo = std::min(lo, i >> 6);
        hi = std::max(hi, i >> 6);
    }
    _hits.clear();
    for (uint32_t w = lo; w <= hi; ++w) {
        for (uint64_t bits = _hitBits[w]; bits; bits &= bits - 1)
            _hits.push_back((w << 6) | static_cast<uint32_t>(std::countr_zero(bits)));
        _hitBits[w] = 0;
    }
}

void PhysicsWorld::OverlapCircle(Vector2 center, float radius, LayerMask mask, std::vector<Collider*>& out) {
    Shape2D probe = Shape2D::Circle(center, std::abs(radius));
    if (!probe.IsFinite()) {
        out.clear();
        return;
    }
    SyncIfStale();
    QueryInto(
        probe.Bounds(), mask, [&](const Shape2D& s) { return ShapesOverlap(probe, s); }, out, &probe);
}

std::vector<Collider*> PhysicsWorld::OverlapCircle(Vector2 center, float radius, LayerMask mask) {
    std::vector<Collider*> out;
    OverlapCircle(center, radius, mask, out);
    return out;
}

std::vector<Collider*> PhysicsWorld::OverlapBox(Vector2 center, Vector2 size, LayerMask mask) {
    Shape2D probe = Shape2D::Box(center, {std::abs(size.x) * 0.5f, std::abs(size.y) * 0.5f});
    if (!probe.IsFinite()) return {};
    SyncIfStale();
    return Query(probe.Bounds(), mask, [&](const Shape2D& s) { return ShapesOverlap(probe, s); });
}

std::vector<Collider*> PhysicsWorld::OverlapPoint(Vector2 point, LayerMask mask) {
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return {};
    SyncIfStale();
    return Query(Bounds2D{point, point}, mask, [&](const Shape2D& s) { return ShapeContains(s, point); });
}

std::vector<Collider*> PhysicsWorld::OverlapPointAsLastStepLeft(Vector2 point, LayerMask mask) {
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return {};
    SyncIfOlderThanLastFrame();
    return Query(Bounds2D{point, point}, mask, [&](const Shape2D& s) { return ShapeContains(s, point); });
}

// ---- step -----------------------------------------------------------------------------------

void PhysicsWorld::FindPairs(std::vector<std::pair<PairKey, std::pair<uint32_t, uint32_t>>>& out) {
    out.clear();
    // The bounds are known to meet; the rest of what makes a contact.
    auto consider = [&](uint32_t i, uint32_t j) {
        const Entry& ei = _entries[i];
        const Entry& ej = _entries[j];
        if (!ei.dynamic && !ej.dynamic) return;  // a pair needs a dynamic body
        if (!ei.trigger && !ej.trigger) return;
        if (ei.body == ej.body) return;  // parts of one body never touch each other
        if (!ShapesOverlap(ei.shape, ej.shape)) return;
        uint64_t si = ei.collider->Serial(), sj = ej.collider->Serial();
        if (si < sj)
            out.push_back({{si, sj}, {i, j}});
        else
            out.push_back({{sj, si}, {j, i}});
    };
    const uint32_t n = static_cast<uint32_t>(_entries.size());
    if (n <= kAllPairsEntries) {
        // A few colliders: testing every pair's bounds four at a time costs less than walking
        // their cells one candidate at a time. Entries stand by serial, so the pairs come out
        // sorted already. The edge lists are padded to whole blocks with NaN, which meets nothing.
        const uint32_t padded = (n + 3) & ~3u;
        _minX.assign(padded, NAN);
        _minY.assign(padded, NAN);
        _maxX.assign(padded, NAN);
        _maxY.assign(padded, NAN);
        for (uint32_t k = 0; k < n; ++k) {
            _minX[k] = _entryBounds[k].min.x;
            _minY[k] = _entryBounds[k].min.y;
            _maxX[k] = _entryBounds[k].max.x;
            _maxY[k] = _entryBounds[k].max.y;
        }
        const float *minX = _minX.data(), *minY = _minY.data(), *maxX = _maxX.data(), *maxY = _maxY.data();
        for (uint32_t i = 0; i + 1 < n; ++i) {
            const Bounds2D b = _entryBounds[i];
            // From the block holding i + 1 on; the lanes up to i in that block are left out.
            const uint32_t first = (i + 1) & ~3u;
            unsigned skip = (1u << ((i + 1) & 3u)) - 1u;
            for (uint32_t j = first; j < n; j += 4, skip = 0) {
                unsigned meets = MeetMask(b, minX + j, minY + j, maxX + j, maxY + j) & ~skip;
                for (; meets; meets &= meets - 1)
                    consider(i, j + static_cast<uint32_t>(std::countr_zero(meets)));
            }
        }
    } else {
        BuildGridIfStale();
        for (uint32_t i = 0; i < n; ++i) {
            if (!_entries[i].dynamic) continue;  // a pair needs a dynamic body; find it from that side
            _grid.ForEachCandidateOfItem(i, _entries[i].bounds, [&](uint32_t j) {
                if (j == i) return;
                if (_entries[j].dynamic && j < i) return;  // found from j's side
                if (_entries[i].bounds.Overlaps(_entries[j].bounds)) consider(i, j);
            });
        }
        std::sort(out.begin(), out.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    }
}

void PhysicsWorld::Step(float dt) {
    if (_runtime && _runtime->HasShutDown()) return;
    if (dt > 0) {
        for (Rigidbody2D* b : _bodies) {
            if (!b->_simulated || b->_bodyType == RigidbodyType2D::Static) continue;
            if (b->_velocity.x == 0 && b->_velocity.y == 0) continue;
            Transform& t = b->GetTransform();
            Vector3 p = t.Position();
            p.x += b->_velocity.x * dt;
            p.y += b->_velocity.y * dt;
            t.SetPosition(p);
        }
    }
    SyncTransforms();
    auto& found = _found;
    FindPairs(found);

    // Merge the pairs found with the standing ones: exits, then enters, then stays.
    auto &exits = _exits, &enters = _enters, &stays = _stays;
    exits.clear();
    enters.clear();
    stays.clear();
    auto& next = _pairsNext;
    next.clear();
    size_t old = 0, k = 0;
    while (old < _pairs.size() || k < found.size()) {
        if (k == found.size() || (old < _pairs.size() && _pairs[old].first < found[k].first)) {
            exits.push_back({EventKind::Exit, _pairs[old].first, _pairs[old].second});
            ++old;
            ++_pairErasures;
            continue;
        }
        const auto& [key, idx] = found[k];
        const Entry& ea = _entries[idx.first];
        const Entry& eb = _entries[idx.second];
        if (old < _pairs.size() && _pairs[old].first == key) {
            Pair& standing = _pairs[old].second;
            standing.bodyA = ea.body;
            standing.bodyB = eb.body;
            // Who listens is read here, through the colliders synced just now, rather than through
            // the pair's references at delivery.
            stays.push_back(
                {EventKind::Stay, key, standing, StayHeard(ea.collider, eb.collider, ea.body, eb.body)});
            next.emplace_back(key, standing);
            ++old;
        } else {
            Pair p{ea.collider, eb.collider, ea.body, eb.body, _nextPairId++, false, false};
            enters.push_back({EventKind::Enter, key, p});
            next.emplace_back(key, p);
        }
        ++k;
    }
    _pairs.swap(next);
    _hooksAtMerge = SceneObject::HooksVersion();
    Deliver(exits);
    Deliver(enters);
    Deliver(stays);
}

std::vector<std::pair<Collider*, Collider*>> PhysicsWorld::Contacts() const {
    std::vector<std::pair<Collider*, Collider*>> out;
    for (const auto& [key, pair] : _pairs)
        if (Collider* a = pair.a.Get(), *b = pair.b.Get(); a && b) out.emplace_back(a, b);
    return out;
}

// ---- events ---------------------------------------------------------------------------------

void PhysicsWorld::Deliver(const std::vector<Event>& events) {
    for (const Event& ev : events) {
        if (ev.kind == EventKind::Exit) {
            // The pair is gone already; each side that heard the enter hears the exit.
            if (ev.pair.enteredA)
                Notify(EventKind::Exit, ev.pair.a.Get(), ev.pair.bodyA.Get(), ev.pair.b.Get());
            if (ev.pair.enteredB)
                Notify(EventKind::Exit, ev.pair.b.Get(), ev.pair.bodyB.Get(), ev.pair.a.Get());
            continue;
        }
        // Nobody hears most stays: skip them before looking the pair up. What the step read holds
        // unless some object has gained a hook since (an enter callback may add a listener).
        if (ev.kind == EventKind::Stay &&
            !(SceneObject::HooksVersion() == _hooksAtMerge ? ev.heard : HearsStay(ev.pair)))
            continue;
        // Enter and stay: a callback may have ended the pair meanwhile. It is looked up again
        // only if some pair was erased since: nothing else moves it.
        auto it = _pairs.end();
        uint64_t erasures = 0;
        for (int side = 0; side < 2; ++side) {
            if (side == 0 || erasures != _pairErasures) {
                it = FindPair(ev.key);
                erasures = _pairErasures;
            }
            if (it == _pairs.end() || it->second.id != ev.pair.id) break;
            Pair& p = it->second;
            bool& entered = side == 0 ? p.enteredA : p.enteredB;
            if (ev.kind == EventKind::Enter)
                entered = true;
            else if (!entered)
                continue;
            Collider* self = (side == 0 ? p.a : p.b).Get();
            Rigidbody2D* body = (side == 0 ? p.bodyA : p.bodyB).Get();
            Collider* other = (side == 0 ? p.b : p.a).Get();
            Notify(ev.kind, self, body, other);
        }
    }
}

bool PhysicsWorld::StayHeard(const Component* a, const Component* b, const Component* bodyA,
                             const Component* bodyB) {
    // The objects Notify would ask, for either side.
    auto hooks = [](const Component* c) -> uint8_t {
        const SceneObject* o = c ? c->GetSceneObject() : nullptr;
        return o ? o->Hooks() : 0;
    };
    return ((hooks(a) | hooks(b) | hooks(bodyA) | hooks(bodyB)) & kHookTriggerStay) != 0;
}

bool PhysicsWorld::HearsStay(const Pair& p) {
    // A pair still standing has these very parts.
    return StayHeard(p.a.Get(), p.b.Get(), p.bodyA.Get(), p.bodyB.Get());
}

void PhysicsWorld::Notify(EventKind kind, Collider* self, Rigidbody2D* body, Collider* other) {
    if (!self || !other) return;
    const uint8_t hook = kind == EventKind::Enter  ? kHookTriggerEnter
                         : kind == EventKind::Stay ? kHookTriggerStay
                                                   : kHookTriggerExit;
    SceneObject* objects[2] = {self->GetSceneObject(), body ? body->GetSceneObject() : nullptr};
    if (objects[1] == objects[0]) objects[1] = nullptr;
    // Most contacts have nobody listening for their kind: stays above all.
    if (!(((objects[0] ? objects[0]->Hooks() : 0) | (objects[1] ? objects[1]->Hooks() : 0)) & hook)) return;
    Ref<Collider> selfRef(self), otherRef(other);
    // The collider's object hears it, and the body's object when the body sits higher up. A
    // callback may end other contacts and so notify again: each depth has its own list.
    if (_notifyDepth == _listenerLists.size())
        _listenerLists.push_back(std::make_unique<std::vector<Ref<Component>>>());
    std::vector<Ref<Component>>& listeners = *_listenerLists[_notifyDepth];
    listeners.clear();
    struct Depth {
        size_t& d;
        explicit Depth(size_t& depth) : d(depth) { ++d; }
        ~Depth() { --d; }
    } depth(_notifyDepth);
    for (SceneObject* o : objects)
        if (o)
            for (auto& c : o->Components())
                if (c->Hooks() & hook) listeners.emplace_back(c.get());
    for (auto& ref : listeners) {
        Component* c = ref.Get();
        Collider* o = otherRef.Get();
        if (!selfRef || !o) return;
        if (!c || !c->IsActiveAndEnabled()) continue;
        GuardedCall("a trigger callback", [&] {
            switch (kind) {
                case EventKind::Enter:
                    c->OnTriggerEnter(o);
                    break;
                case EventKind::Stay:
                    c->OnTriggerStay(o);
                    break;
                case EventKind::Exit:
                    c->OnTriggerExit(o);
                    break;
            }
        });
    }
}

}  // namespace engine

namespace engine {
namespace {
[[maybe_unused]] const bool kResetRegistered =
    World::OnReset("engine::PhysicsWorld registry", World::Layer::Engine, [] {
        // Worlds die with their runtimes; only the entries of ended runtimes go.
        std::erase_if(Registry(), [](const auto& e) { return e.second.expired(); });
    });
}  // namespace
}  // namespace engine
