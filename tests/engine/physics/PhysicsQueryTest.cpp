/*
 * Compares the physics world's overlap queries and trigger contacts with a plain model that tests
 * each collider in turn. Field fills a Runtime with seeded random colliders and hands them to its
 * Oracle, which works out the expected answers from the same objects. The main test alternates
 * batches of queries with random moves and a step, after which the contacts are compared too. The
 * remaining tests cover shapes that barely touch, the moment at which a change becomes visible,
 * and the effect of scale and offset.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Runtime.h"

using namespace engine;

namespace {

// The brute-force answer, from the colliders' own fields and the transform alone.
struct Oracle {
    // Pointers to colliders owned by the runtime. Disabled and inactive ones stay in the list,
    // because their state can flip back; Live filters them at each query.
    std::vector<Collider*> all;

    // A collider without a body counts as long as it is active and enabled; one with a body also
    // needs that body to be simulating.
    static bool Live(Collider* c) {
        if (!c->IsActiveAndEnabled()) return false;
        Rigidbody2D* body = c->AttachedRigidbody();
        return !body || body->Simulated();
    }
    // Circle or box of a collider: center, and radius or half extents.
    static void Geometry(Collider* c, bool& circle, Vector2& center, float& r, Vector2& half) {
        // Rotation moves the center but does not turn the shape: a box under a rotated parent is
        // still treated as aligned with the axes. Only r is filled in for a circle and only half
        // for a box.
        const Transform& t = c->GetTransform();
        center = t.TransformPoint({c->offset.x, c->offset.y, 0}).xy();
        Vector3 s = t.LossyScale();
        if (auto* cc = dynamic_cast<CircleCollider2D*>(c)) {
            circle = true;
            // Absolute values, because a mirrored group has a negative scale.
            r = cc->radius * std::max(std::abs(s.x), std::abs(s.y));
        } else {
            // Field makes circles and boxes, so what is not a circle is a box.
            auto* bc = dynamic_cast<BoxCollider2D*>(c);
            circle = false;
            half = {std::abs(bc->size.x * s.x) / 2, std::abs(bc->size.y * s.y) / 2};
        }
    }
    // Distance from p to the box, by axis excess.
    static float BoxDistanceSq(Vector2 p, Vector2 c, Vector2 h) {
        // Inside the box both excesses are 0. For a box at the origin with half extents (1, 1),
        // the point (4, 5) exceeds it by 3 and 4, which gives 25.
        float ex = std::max(0.0f, std::abs(p.x - c.x) - h.x), ey = std::max(0.0f, std::abs(p.y - c.y) - h.y);
        return ex * ex + ey * ey;
    }
    // Runs the caller's shape test on the live colliders in the mask. The test must look at the
    // circle flag first, since r stays 0 for a box.
    template <class Hit>
    std::vector<Collider*> Select(LayerMask mask, Hit&& hit) const {
        std::vector<Collider*> out;
        for (Collider* c : all) {
            if (!Live(c) || !mask.Contains(c->Layer())) continue;
            bool circle;
            Vector2 center, half;
            float r = 0;
            Geometry(c, circle, center, r, half);
            if (hit(circle, center, r, half)) out.push_back(c);
        }
        // The world answers in ascending serial order, so the lists can be compared element by
        // element.
        std::sort(out.begin(), out.end(), [](Collider* a, Collider* b) { return a->Serial() < b->Serial(); });
        return out;
    }
    std::vector<Collider*> Circle(Vector2 p, float radius, LayerMask mask) const {
        return Select(mask, [&](bool circle, Vector2 c, float r, Vector2 h) {
            // Touching counts: radii 1 and 2 with centers 3 apart give 9 <= 9.
            if (circle) return (p - c).SqrMagnitude() <= (r + radius) * (r + radius);
            return BoxDistanceSq(p, c, h) <= radius * radius;
        });
    }
    std::vector<Collider*> Box(Vector2 p, Vector2 size, LayerMask mask) const {
        Vector2 qh = size * 0.5f;
        return Select(mask, [&](bool circle, Vector2 c, float r, Vector2 h) {
            // The roles swap here: the distance runs from the collider's center to the query box,
            // whose size is given in full and halved above.
            if (circle) return BoxDistanceSq(c, p, qh) <= r * r;
            return std::abs(p.x - c.x) <= qh.x + h.x && std::abs(p.y - c.y) <= qh.y + h.y;
        });
    }
    // Every trigger contact the step should hold, smaller serial first.
    std::vector<std::pair<Collider*, Collider*>> Contacts() const {
        std::vector<std::pair<Collider*, Collider*>> out;
        for (size_t i = 0; i < all.size(); ++i)
            for (size_t j = 0; j < all.size(); ++j) {
                Collider *a = all[i], *b = all[j];
                // The loops visit each pair both ways round; keeping the one with the smaller
                // serial first lists it once and drops a collider paired with itself.
                if (a->Serial() >= b->Serial() || !Live(a) || !Live(b)) continue;
                if (!a->isTrigger && !b->isTrigger) continue;
                Rigidbody2D *ba = a->AttachedRigidbody(), *bb = b->AttachedRigidbody();
                // This also drops two colliders without a body, since both pointers are then null.
                if (ba == bb) continue;
                if (!(ba && ba->IsDynamic()) && !(bb && bb->IsDynamic())) continue;
                bool ca, cb;
                Vector2 pa, pb, ha, hb;
                float ra = 0, rb = 0;
                Geometry(a, ca, pa, ra, ha);
                Geometry(b, cb, pb, rb, hb);
                bool hit;
                // Mixed pairs measure from the circle's center to the box, whichever side the
                // circle is on.
                if (ca && cb)
                    hit = (pa - pb).SqrMagnitude() <= (ra + rb) * (ra + rb);
                else if (ca)
                    hit = BoxDistanceSq(pa, pb, hb) <= ra * ra;
                else if (cb)
                    hit = BoxDistanceSq(pb, pa, ha) <= rb * rb;
                else
                    hit = std::abs(pa.x - pb.x) <= ha.x + hb.x && std::abs(pa.y - pb.y) <= ha.y + hb.y;
                if (hit) out.emplace_back(a, b);
            }
        // Ordered by the first serial, then the second, which is the order the test expects from
        // the world.
        std::sort(out.begin(), out.end(), [](const auto& x, const auto& y) {
            return std::make_pair(x.first->Serial(), x.second->Serial()) <
                   std::make_pair(y.first->Serial(), y.second->Serial());
        });
        return out;
    }
    std::vector<Collider*> Point(Vector2 p, LayerMask mask) const {
        return Select(mask, [&](bool circle, Vector2 c, float r, Vector2 h) {
            if (circle) return (p - c).SqrMagnitude() <= r * r;
            return std::abs(p.x - c.x) <= h.x && std::abs(p.y - c.y) <= h.y;
        });
    }
};

// A battlefield of mixed colliders: nested and scaled objects, offsets, every body kind,
// some inactive, disabled or not simulating.
struct Field {
    Runtime rt;
    Oracle oracle;
    std::vector<SceneObject*> movers;

    // count colliders over a field whose area shrinks with them, so a few still crowd together.
    float spread;
    // The side lengths shrink with the square root of the count, so the density stays about the
    // same: 64 colliders give sqrt(0.16) = 0.4, a field 0.4 times as wide and as high.
    explicit Field(uint64_t seed, int count = 400) : spread(std::sqrt(static_cast<float>(count) / 400.0f)) {
        Random rng(seed);
        std::vector<SceneObject*> parents;
        for (int i = 0; i < 12; ++i) {
            auto* p = rt.CreateObject("group" + std::to_string(i));
            p->GetTransform().localPosition = {rng.Range(-20.0f, 20.0f), rng.Range(-12.0f, 12.0f), 0};
            float s = rng.Range(0.5f, 2.0f);
            // About three in ten groups are mirrored. Both axes keep the same magnitude, so the
            // group's rotation cannot stretch its children.
            p->GetTransform().localScale = {s, rng.NextFloat() < 0.3f ? -s : s, 1};
            p->GetTransform().localRotationZ = rng.Range(0.0f, 360.0f);
            // Children without a body of their own then belong to this one, and two of them must
            // not form a contact.
            if (rng.NextFloat() < 0.2f) p->AddComponent<Rigidbody2D>();
            parents.push_back(p);
        }
        const int layers[] = {0, 1, 5, 8, 9, 31};
        for (int i = 0; i < count; ++i) {
            SceneObject* parent = rng.NextFloat() < 0.4f ? parents[rng.Range(0, 12)] : nullptr;
            auto* o = rt.CreateObject("c" + std::to_string(i), parent);
            o->GetTransform().localPosition =
                Vector3{rng.Range(-20.0f, 20.0f), rng.Range(-12.0f, 12.0f), 0} * (parent ? 1.0f : spread);
            // Children keep within 4 by 2.4 units of their group before its scale applies, so they
            // crowd around it.
            if (parent) o->GetTransform().localPosition = o->GetTransform().localPosition * 0.2f;
            o->layer = layers[rng.Range(0, 6)];
            float kind = rng.NextFloat();
            if (kind < 0.25f) {
                auto* b = o->AddComponent<Rigidbody2D>();
                // The upper end of an integer range is excluded, as the index into the 12 parents
                // requires, so this draws 0, 1 or 2.
                b->SetBodyType(static_cast<RigidbodyType2D>(rng.Range(0, 3)));
                if (rng.NextFloat() < 0.15f) b->SetSimulated(false);
            }
            Collider* c;
            if (rng.NextFloat() < 0.6f) {
                auto* cc = o->AddComponent<CircleCollider2D>();
                cc->radius = rng.Range(0.05f, 1.5f);
                c = cc;
            } else {
                auto* bc = o->AddComponent<BoxCollider2D>();
                bc->size = {rng.Range(0.1f, 3.0f), rng.Range(0.1f, 3.0f)};
                c = bc;
            }
            if (rng.NextFloat() < 0.1f) {  // a huge one, wider than the grid likes
                // Boxes drawn here keep their size, so about 6 in 100 colliders become huge.
                if (auto* cc = dynamic_cast<CircleCollider2D*>(c)) cc->radius = 30;
            }
            c->offset = {rng.Range(-0.5f, 0.5f), rng.Range(-0.5f, 0.5f)};
            c->isTrigger = rng.NextFloat() < 0.5f;
            if (rng.NextFloat() < 0.08f) c->SetEnabled(false);
            if (rng.NextFloat() < 0.08f) o->SetActive(false);
            oracle.all.push_back(c);
            movers.push_back(o);
        }
    }
};

// Mixes the full mask, two fixed pairs of layers and arbitrary bits, which may match few colliders
// or none.
LayerMask RandomMask(Random& rng) {
    switch (rng.Range(0, 4)) {
        case 0:
            return LayerMask::Everything();
        case 1:
            return LayerMask::Of(8) | LayerMask::Of(9);
        case 2:
            return LayerMask(static_cast<int>(rng.NextU64()));
        default:
            return LayerMask::Of(0) | LayerMask::Of(31);
    }
}

// Field numbers its colliders, so names are unique there and equal lists mean equal colliders; a
// mismatch also prints readably.
std::vector<std::string> Names(const std::vector<Collider*>& cs) {
    std::vector<std::string> out;
    for (auto* c : cs) out.push_back(c->GetSceneObject()->name);
    return out;
}

// Strictly rising serials rule out duplicates as well as disorder. A failed ASSERT leaves this
// helper only; the calling test goes on.
void ExpectSortedUnique(const std::vector<Collider*>& cs) {
    for (size_t i = 1; i < cs.size(); ++i) ASSERT_LT(cs[i - 1]->Serial(), cs[i]->Serial());
}

// A crowd finds its contacts on the grid, a few colliders by testing every pair.
TEST(PhysicsQueryTest, GridQueriesAndContactsMatchBruteForceAcrossCellSizes) {
    // The small cells make one collider span many of them, while a cell of 100 is wider than the
    // area the positions are drawn from.
    for (auto [count, cell] : std::vector<std::pair<int, float>>{
             {400, 0.25f}, {400, 1.0f}, {400, 3.0f}, {400, 100.0f}, {60, 1.0f}, {64, 0.25f}}) {
        SCOPED_TRACE("colliders " + std::to_string(count) + ", cell " + std::to_string(cell));
        Field field(20261230, count);
        auto& world = PhysicsWorld::For(field.rt);
        world.SetCellSize(cell);
        Random rng(7);
        size_t hits = 0, contactsSeen = 0;
        for (int round = 0; round < 3; ++round) {
            for (int q = 0; q < 200; ++q) {
                // The range goes past the 20 by 12 from which positions are drawn, so some queries
                // lie beyond the edge.
                Vector2 p = Vector2{rng.Range(-24.0f, 24.0f), rng.Range(-15.0f, 15.0f)} * field.spread;
                LayerMask mask = RandomMask(rng);
                float r = rng.Range(0.0f, 4.0f);
                Vector2 size{rng.Range(0.0f, 6.0f), rng.Range(0.0f, 6.0f)};
                auto circle = world.OverlapCircle(p, r, mask);
                auto box = world.OverlapBox(p, size, mask);
                auto point = world.OverlapPoint(p, mask);
                ExpectSortedUnique(circle);
                ExpectSortedUnique(box);
                ExpectSortedUnique(point);
                ASSERT_EQ(Names(circle), Names(field.oracle.Circle(p, r, mask)));
                ASSERT_EQ(Names(box), Names(field.oracle.Box(p, size, mask)));
                ASSERT_EQ(Names(point), Names(field.oracle.Point(p, mask)));
                hits += circle.size() + box.size() + point.size();
            }
            // Move a third of them and flip some states; the next frame's queries see it.
            for (auto* o : field.movers) {
                if (rng.NextFloat() < 0.33f)
                    o->GetTransform().SetPosition(
                        Vector3{rng.Range(-22.0f, 22.0f), rng.Range(-13.0f, 13.0f), 0} * field.spread);
                // Flips the object's own state, so inactive colliders can return in a later round.
                if (rng.NextFloat() < 0.05f) o->SetActive(!o->ActiveSelf());
            }
            // The step brings the moves into the world and rebuilds the contacts; the next round's
            // queries rely on it.
            field.rt.Step();
            auto contacts = world.Contacts();
            // Compares the pairs themselves, so order and direction must match as well.
            ASSERT_EQ(contacts, field.oracle.Contacts());
            contactsSeen += contacts.size();
        }
        EXPECT_GT(hits, 1000u);  // the table is not vacuous
        // At least 29 contacts for 400 colliders and 5 for 60 or 64, summed over the three rounds.
        EXPECT_GT(contactsSeen, static_cast<size_t>(count) / 14);
    }
}

TEST(PhysicsQueryTest, CirclesFindWhatTheyJustTouchOnAnyGrid) {
    // Small colliders on rings that just touch the query circle, at every angle: the cells a
    // circle query skips must never hold one of them. One cell over everything is the reference.
    Runtime rt;
    auto& world = PhysicsWorld::For(rt);
    struct Query {
        Vector2 center;
        float radius;
    };
    const Query queries[] = {{{0, 0}, 4},         {{0.5f, 0.5f}, 1},  {{2.999f, -3.001f}, 2.5f},
                             {{-9.5f, 0.25f}, 3}, {{0, 9.75f}, 0.3f}, {{14, -14}, 6}};
    int n = 0;
    for (const Query& q : queries)
        for (int k = 0; k < 48; ++k) {
            // 48 steps of 7.5 degrees make one full turn, converted to radians.
            float a = static_cast<float>(k) * 7.5f * 3.14159265f / 180.0f;
            // Touching, just inside and just outside.
            for (float d : {q.radius + 0.05f, q.radius + 0.049f, q.radius + 0.051f}) {
                // The collider's radius is 0.05, so around a query of radius 4 the centers lie at
                // 4.05, 4.049 and 4.051: touching, overlapping by 0.001 and missing by 0.001.
                auto* o = rt.CreateObject("r" + std::to_string(n++));
                o->GetTransform().localPosition = {q.center.x + d * std::cos(a), q.center.y + d * std::sin(a),
                                                   0};
                o->AddComponent<CircleCollider2D>()->radius = 0.05f;
            }
        }
    // And from beyond the field, where the circle's rows are clipped to the grid.
    const Query outside[] = {{{1.3f, -40}, 27}, {{-3, 45}, 36}, {{-40, 1}, 31}};
    // The rings' queries come first and the outside ones last; the check on empty answers below
    // depends on that order.
    auto answers = [&] {
        std::vector<std::vector<std::string>> out;
        for (const Query& q : queries) out.push_back(Names(world.OverlapCircle(q.center, q.radius)));
        for (const Query& q : outside) out.push_back(Names(world.OverlapCircle(q.center, q.radius)));
        return out;
    };
    world.SetCellSize(1000);
    // Whether an exact touch counts can hang on float rounding, so the expected lists come from
    // the world itself rather than from a table.
    const auto reference = answers();
    size_t found = 0;
    for (const auto& r : reference) found += r.size();
    EXPECT_GT(found, 200u);
    // Starts at the first outside query: each of them must reach something, or comparing its
    // answers would prove nothing.
    for (size_t i = std::size(queries); i < reference.size(); ++i) EXPECT_FALSE(reference[i].empty()) << i;
    for (float cell : {0.1f, 0.3f, 1.0f, 2.5f, 7.0f}) {
        SCOPED_TRACE("cell " + std::to_string(cell));
        world.SetCellSize(cell);
        EXPECT_EQ(answers(), reference);
    }
}

TEST(PhysicsQueryTest, ChangesToTheColliderSetShowAtOnceAndMovesAfterASync) {
    Runtime rt;
    auto* o = rt.CreateObject("a");
    o->layer = 8;
    auto* c = o->AddComponent<CircleCollider2D>();
    c->radius = 1;
    // No step has run yet: adding the collider is enough for a query to find it.
    EXPECT_EQ(Physics2D::OverlapPointAll({0.5f, 0}).size(), 1u);
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0}, LayerMask::Of(8)), c);
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0}, LayerMask::Of(9)), nullptr);

    // A move within the frame shows after a sync (or in the next frame).
    o->GetTransform().SetPosition({10, 0, 0});
    // The query still uses the old position, so the new place looks empty until the sync.
    EXPECT_EQ(Physics2D::OverlapCircle({10, 0}, 0.1f), nullptr);
    Physics2D::SyncTransforms();
    EXPECT_EQ(Physics2D::OverlapCircle({10, 0}, 0.1f), c);

    c->SetEnabled(false);
    EXPECT_TRUE(Physics2D::OverlapCircleAll({10, 0}, 5).empty());
    c->SetEnabled(true);
    EXPECT_EQ(Physics2D::OverlapCircleAll({10, 0}, 5).size(), 1u);
    auto* body = o->AddComponent<Rigidbody2D>();
    body->SetSimulated(false);
    // Stopping the body takes the collider out of queries, although the collider itself stays
    // enabled.
    EXPECT_TRUE(Physics2D::OverlapCircleAll({10, 0}, 5).empty());
    body->SetSimulated(true);
    o->SetActive(false);
    EXPECT_TRUE(Physics2D::OverlapCircleAll({10, 0}, 5).empty());
    o->SetActive(true);
    rt.Destroy(o);
    // Destroy is deferred, so the step is needed before the collider is gone.
    rt.Step();
    EXPECT_TRUE(Physics2D::OverlapCircleAll({10, 0}, 5).empty());
    EXPECT_EQ(PhysicsWorld::For(rt).ColliderCount(), 0u);
}

TEST(PhysicsQueryTest, ScaleAndOffsetShapeTheCollider) {
    Runtime rt;
    auto* parent = rt.CreateObject("p");
    parent->GetTransform().localScale = {2, 3, 1};
    auto* o = rt.CreateObject("o", parent);
    o->GetTransform().localPosition = {1, 0, 0};  // world x 2
    auto* circle = o->AddComponent<CircleCollider2D>();
    circle->radius = 0.5f;    // world 1.5: the larger scale
    circle->offset = {0, 1};  // world y 3
    // The parent's scale applies to position and offset alike: x is 2 * 1 and y is 3 * 1.
    EXPECT_EQ(circle->WorldCenter(), (Vector2{2, 3}));
    EXPECT_FLOAT_EQ(circle->WorldRadius(), 1.5f);
    auto* box = rt.CreateObject("b", parent)->AddComponent<BoxCollider2D>();
    box->size = {1, 1};
    EXPECT_EQ(box->WorldSize(), (Vector2{2, 3}));
    // The circle reaches x = 3.5 at this height.
    EXPECT_EQ(Physics2D::OverlapPoint({3.4f, 3}), circle);
    // Only the box, whose half extents are 1 and 1.5, holds this point; the circle's center is
    // about 1.94 away, more than its radius.
    EXPECT_EQ(Physics2D::OverlapPointAll({0.9f, 1.4f}).size(), 1u);
    // Just past the box's right edge at x = 1, and well below the circle.
    EXPECT_TRUE(Physics2D::OverlapPointAll({1.1f, 0}).empty());
}

}  // namespace
