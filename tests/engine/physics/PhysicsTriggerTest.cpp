/*
 * Pins down which trigger events are raised, for whom, in what order and at what moment. Recorder
 * components write each callback to a shared log, which the fixture connects before a test and
 * disconnects after it. Tests place colliders, step by an eighth of a second and compare the
 * lines. StepLog shows what a step raised, while Take, called without a step, shows what a change
 * raised on the spot.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Runtime.h"

using namespace engine;

namespace {

// Shared by the recorders of every Runtime a test creates, so worlds local to a test write to the
// fixture's log too.
std::vector<std::string>* g_log = nullptr;

// Writes "<object>:<Enter|Stay|Exit>:<other object>" and runs an optional action on enter.
class Recorder : public Component {
public:
    std::function<void(Collider*)> onEnter;
    void Note(const char* what, Collider* other) {
        if (g_log)
            g_log->push_back(GetSceneObject()->name + ":" + what + ":" + other->GetSceneObject()->name);
    }
    void OnTriggerEnter(Collider* other) override {
        // Logged before the action runs, since the action may destroy either object.
        Note("Enter", other);
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider* other) override { Note("Stay", other); }
    void OnTriggerExit(Collider* other) override { Note("Exit", other); }
};

// Steps of 1/8 s so positions stay exact.
class PhysicsTriggerTest : public ::testing::Test {
protected:
    void SetUp() override { g_log = &log; }
    // Members are destroyed in reverse order, so log goes before rt; clearing the pointer first
    // keeps late callbacks from writing to a dead vector.
    void TearDown() override { g_log = nullptr; }

    // A unit circle (radius 0.5) with a recorder, a trigger by default.
    CircleCollider2D* Unit(const std::string& name, Vector2 at, std::optional<RigidbodyType2D> body,
                           bool trigger = true) {
        auto* o = rt.CreateObject(name);
        o->GetTransform().localPosition = {at.x, at.y, 0};
        o->AddComponent<Recorder>();
        // Without a type the object gets no body at all, which makes its collider static.
        if (body) o->AddComponent<Rigidbody2D>()->SetBodyType(*body);
        auto* c = o->AddComponent<CircleCollider2D>();
        c->isTrigger = trigger;
        return c;
    }
    std::vector<std::string> StepLog() {
        // Drops what was raised since the last look. A test that cares about events between steps
        // must call Take before this.
        log.clear();
        rt.Step();
        return Take();
    }
    std::vector<std::string> Take() {
        auto out = log;
        log.clear();
        return out;
    }

    Runtime rt{RuntimeOptions{0.125}};
    std::vector<std::string> log;
    using Lines = std::vector<std::string>;
};

TEST_F(PhysicsTriggerTest, AMovingTriggerEntersStaysAndLeaves) {
    // The radius is 0.5 and the box reaches from -0.5 to 0.5, so contact lasts from x = -1 to x =
    // 1, both ends included.
    auto* mover = Unit("m", {-2, 0}, RigidbodyType2D::Dynamic);
    mover->AttachedRigidbody()->SetVelocity({4, 0});  // half a unit per step
    auto* wall = rt.CreateObject("w");
    wall->AddComponent<Recorder>();
    wall->AddComponent<BoxCollider2D>();  // static, no body, not a trigger

    std::vector<Lines> steps;
    for (int i = 0; i < 7; ++i) steps.push_back(StepLog());
    const std::vector<Lines> expected = {
        {},                          // x -1.5
        {"m:Enter:w", "w:Enter:m"},  // x -1: touching counts
        {"m:Stay:w", "w:Stay:m"},    // -0.5
        {"m:Stay:w", "w:Stay:m"},    // 0
        {"m:Stay:w", "w:Stay:m"},    // 0.5
        {"m:Stay:w", "w:Stay:m"},    // 1
        {"m:Exit:w", "w:Exit:m"},    // 1.5
    };
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(mover->GetTransform().Position().x, 1.5f);
    EXPECT_EQ(mover->AttachedRigidbody()->Velocity(), (Vector2{4, 0}));  // kept across steps
}

TEST_F(PhysicsTriggerTest, APairNeedsADynamicBodyAndATrigger) {
    using T = RigidbodyType2D;
    struct Case {
        const char* name;
        std::optional<T> a, b;
        bool triggerA, triggerB, contact;
    };
    // The first four rows have a dynamic body and a trigger on one side or on both. The next three
    // have two triggers but nothing dynamic, and the last has two dynamic bodies but no trigger.
    const Case cases[] = {
        {"dynamic-none", T::Dynamic, std::nullopt, true, false, true},
        {"dynamic-static", T::Dynamic, T::Static, false, true, true},
        {"dynamic-kinematic", T::Dynamic, T::Kinematic, true, false, true},
        {"dynamic-dynamic", T::Dynamic, T::Dynamic, true, true, true},
        {"kinematic-none", T::Kinematic, std::nullopt, true, true, false},
        {"kinematic-kinematic", T::Kinematic, T::Kinematic, true, true, false},
        {"static-none", T::Static, std::nullopt, true, true, false},
        {"no trigger", T::Dynamic, T::Dynamic, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime world{RuntimeOptions{0.125}};
        auto make = [&](const char* name, std::optional<T> body, bool trigger, float x) {
            auto* o = world.CreateObject(name);
            o->GetTransform().localPosition = {x, 0, 0};
            o->AddComponent<Recorder>();
            if (body) o->AddComponent<Rigidbody2D>()->SetBodyType(*body);
            o->AddComponent<CircleCollider2D>()->isTrigger = trigger;
        };
        make("a", c.a, c.triggerA, 0);
        // Half a unit apart with radii of 0.5, so the shapes overlap in each row and only body
        // types and triggers decide.
        make("b", c.b, c.triggerB, 0.5f);
        log.clear();
        world.Step();
        EXPECT_EQ(log, (c.contact ? Lines{"a:Enter:b", "b:Enter:a"} : Lines{}));
    }

    // Two colliders of one body never pair.
    auto* o = rt.CreateObject("one");
    o->AddComponent<Recorder>();
    o->AddComponent<Rigidbody2D>();
    o->AddComponent<CircleCollider2D>()->isTrigger = true;
    // The child has no body of its own and belongs to its parent's, so this overlap lies within
    // one body.
    rt.CreateObject("part", o)->AddComponent<CircleCollider2D>();
    EXPECT_EQ(StepLog(), Lines{});
}

TEST_F(PhysicsTriggerTest, ABodyTypeChangeEndsItsPairsAndTheyEnterAgain) {
    auto* monster = Unit("m", {0, 0}, RigidbodyType2D::Dynamic);
    auto* soldier = Unit("s", {0.5f, 0}, RigidbodyType2D::Dynamic);
    EXPECT_EQ(StepLog(), (Lines{"m:Enter:s", "s:Enter:m"}));

    // Static against dynamic still pairs: the change alone makes it leave and come back.
    Rigidbody2D* body = monster->AttachedRigidbody();
    body->SetBodyType(RigidbodyType2D::Static);
    // No step in between: the exits are raised inside SetBodyType itself.
    EXPECT_EQ(Take(), (Lines{"m:Exit:s", "s:Exit:m"}));
    EXPECT_EQ(StepLog(), (Lines{"m:Enter:s", "s:Enter:m"}));
    body->SetBodyType(RigidbodyType2D::Dynamic);
    EXPECT_EQ(Take(), (Lines{"m:Exit:s", "s:Exit:m"}));
    EXPECT_EQ(StepLog(), (Lines{"m:Enter:s", "s:Enter:m"}));
    body->SetBodyType(RigidbodyType2D::Dynamic);  // no change, no events
    // Stays, not a new enter, show that the pair survived setting the same type.
    EXPECT_EQ(StepLog(), (Lines{"m:Stay:s", "s:Stay:m"}));

    // Both static: nothing until one is dynamic again.
    body->SetBodyType(RigidbodyType2D::Static);
    soldier->AttachedRigidbody()->SetBodyType(RigidbodyType2D::Static);
    // The first change already ended the pair, so the second has nothing left to end and each side
    // hears one exit.
    EXPECT_EQ(Take(), (Lines{"m:Exit:s", "s:Exit:m"}));
    EXPECT_EQ(StepLog(), Lines{});
    soldier->AttachedRigidbody()->SetBodyType(RigidbodyType2D::Dynamic);
    EXPECT_EQ(StepLog(), (Lines{"m:Enter:s", "s:Enter:m"}));

    // A body put under a static collider is a change of type too (m is static: no pair with p).
    auto* post = Unit("p", {0, 0.5f}, std::nullopt);
    // Lets s and p meet; their centers are about 0.71 apart. The returned lines are dropped, so
    // Take below sees the exits alone.
    StepLog();
    post->GetSceneObject()->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    EXPECT_EQ(Take(), (Lines{"s:Exit:p", "p:Exit:s"}));
    // The s-p pair comes before the older m-s pair because enters go out before stays.
    EXPECT_EQ(StepLog(), (Lines{"s:Enter:p", "p:Enter:s", "m:Stay:s", "s:Stay:m"}));

    // A static body has no velocity and is not moved.
    body->SetVelocity({1, 1});
    // The velocity set on a static body reads back as zero.
    EXPECT_EQ(body->Velocity(), Vector2{});
}

TEST_F(PhysicsTriggerTest, LeavingTheWorldEndsContactsAtOnceAndComingBackEntersAgain) {
    struct Case {
        const char* name;
        std::function<void(CircleCollider2D*)> leave, back;
    };
    const Case cases[] = {
        {"deactivate", [](CircleCollider2D* c) { c->GetSceneObject()->SetActive(false); },
         [](CircleCollider2D* c) { c->GetSceneObject()->SetActive(true); }},
        {"disable", [](CircleCollider2D* c) { c->SetEnabled(false); },
         [](CircleCollider2D* c) { c->SetEnabled(true); }},
        {"stop simulating", [](CircleCollider2D* c) { c->AttachedRigidbody()->SetSimulated(false); },
         [](CircleCollider2D* c) { c->GetSceneObject()->GetComponent<Rigidbody2D>()->SetSimulated(true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime world{RuntimeOptions{0.125}};
        auto* a = world.CreateObject("a");
        a->AddComponent<Recorder>();
        // No type is set; the contact relies on a new body being dynamic.
        a->AddComponent<Rigidbody2D>();
        auto* ca = a->AddComponent<CircleCollider2D>();
        ca->isTrigger = true;
        auto* b = world.CreateObject("b");
        b->AddComponent<Recorder>();
        b->AddComponent<CircleCollider2D>();
        world.Step();
        // Discards the enters, so what follows comes from leaving.
        log.clear();

        // The exits must come from this call, before another step.
        c.leave(ca);
        // The leaving side hears it only while its own components are still live.
        Lines expected =
            std::string(c.name) == "deactivate" ? Lines{"b:Exit:a"} : Lines{"a:Exit:b", "b:Exit:a"};
        EXPECT_EQ(Take(), expected);
        // The fixture's own runtime holds no colliders, so the hit comes from the world made here.
        EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}).size(), 1u);  // only b
        world.Step();
        // The exits were already delivered, so the step must not repeat them.
        EXPECT_EQ(Take(), Lines{});
        c.back(ca);
        world.Step();
        // An enter rather than a stay: the old contact was forgotten, although nothing moved.
        EXPECT_EQ(Take(), (Lines{"a:Enter:b", "b:Enter:a"}));
    }
}

TEST_F(PhysicsTriggerTest, NoContactsWhileTimeStandsStill) {
    auto* mover = Unit("m", {-2, 0}, RigidbodyType2D::Dynamic);
    mover->AttachedRigidbody()->SetVelocity({4, 0});
    Unit("w", {0, 0}, std::nullopt);
    Unit("x", {-2, 0}, RigidbodyType2D::Static);  // touching m from the start
    rt.SetTimeScale(0);
    // m and x overlap all along, yet without elapsed time no contact is reported and m does not
    // move.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(StepLog(), Lines{});
    EXPECT_EQ(mover->GetTransform().Position().x, -2.0f);
    rt.SetTimeScale(1);
    EXPECT_EQ(StepLog(), (Lines{"m:Enter:x", "x:Enter:m"}));  // m has moved to -1.5, still touching
    // m is now at -1, exactly 1 from both w and x. Two radii of 0.5 add up to 1, so it enters w
    // and still touches x.
    EXPECT_EQ(StepLog(), (Lines{"m:Enter:w", "w:Enter:m", "m:Stay:x", "x:Stay:m"}));
    rt.SetTimeScale(0);
    // The contacts are held, not ended: stopping time raises no exits.
    EXPECT_EQ(StepLog(), Lines{});  // no stays either
}

TEST_F(PhysicsTriggerTest, DestroyingDuringATriggerCallbackIsSafe) {
    struct Case {
        const char* name;
        // Run from a's enter, with a's collider as self and b's as other.
        std::function<void(Runtime&, Collider* self, Collider* other)> act;
        Lines sameStep, nextStep;
    };
    // a is registered first and hears the enter first, so its action runs before b is told. When
    // that action ends the contact at once, b gets neither an enter nor an exit, even in the rows
    // where b lives on.
    const Case cases[] = {
        // Deferred: the frame ends first, then the other side leaves while it still exists.
        {"destroy other",
         [](Runtime& r, Collider*, Collider* other) { r.Destroy(other->GetSceneObject()); },
         {"a:Enter:b", "b:Enter:a", "a:Exit:b"},
         {}},
        // At once: the exit comes inside the callback, the other side never heard an enter.
        {"destroy other now",
         [](Runtime& r, Collider*, Collider* other) { r.DestroyImmediate(other->GetSceneObject()); },
         {"a:Enter:b", "a:Exit:b"},
         {}},
        {"destroy self now",
         [](Runtime& r, Collider* self, Collider*) { r.DestroyImmediate(self->GetSceneObject()); },
         {"a:Enter:b"},
         {}},
        {"disable other",
         [](Runtime&, Collider*, Collider* other) { other->SetEnabled(false); },
         {"a:Enter:b", "a:Exit:b"},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime world{RuntimeOptions{0.125}};
        auto* a = world.CreateObject("a");
        auto* ra = a->AddComponent<Recorder>();
        a->AddComponent<Rigidbody2D>();
        auto* ca = a->AddComponent<CircleCollider2D>();
        ca->isTrigger = true;
        auto* b = world.CreateObject("b");
        b->AddComponent<Recorder>();
        b->AddComponent<CircleCollider2D>();
        Ref<Collider> self(ca);
        // The world and the row are captured by reference; both outlive the recorder that stores
        // this, which is destroyed with the world.
        ra->onEnter = [&world, &c, self](Collider* other) { c.act(world, self.Get(), other); };
        log.clear();
        world.Step();
        EXPECT_EQ(Take(), c.sameStep);
        world.Step();
        EXPECT_EQ(Take(), c.nextStep);
        // Whichever way the contact ended, the world must not keep a record of it.
        EXPECT_EQ(PhysicsWorld::For(world).ContactCount(), 0u);
    }
}

TEST_F(PhysicsTriggerTest, TheBodysObjectHearsItsChildCollidersAndMovesThem) {
    auto* unit = rt.CreateObject("unit");
    unit->AddComponent<Recorder>();
    auto* body = unit->AddComponent<Rigidbody2D>();
    // Has a collider but no recorder; its events are heard by unit, which carries the body.
    auto* feet = rt.CreateObject("feet", unit);
    feet->AddComponent<CircleCollider2D>()->isTrigger = true;
    auto* post = rt.CreateObject("post");
    post->GetTransform().localPosition = {2, 0, 0};
    post->AddComponent<Recorder>();
    post->AddComponent<CircleCollider2D>();
    body->SetVelocity({8, 0});  // one unit per step
    // After one step feet is at 1 and post at 2, just touching. The post is told of the collider,
    // feet, not of the object with the body.
    EXPECT_EQ(StepLog(), (Lines{"unit:Enter:post", "post:Enter:feet"}));
    // The velocity moved the body's object and the child went with it.
    EXPECT_EQ(feet->GetTransform().Position().x, 1.0f);
}

// Which body a collider moves with follows its place in the tree and the bodies that come and go.
TEST_F(PhysicsTriggerTest, MovingAColliderUnderABodyOrAwayFromItChangesItsContacts) {
    Unit("post", {0, 0}, std::nullopt);
    CircleCollider2D* stone = Unit("stone", {0.5f, 0}, std::nullopt);
    EXPECT_EQ(StepLog(), Lines{});  // two static colliders never meet
    // The cart stands at the origin, as does the crate later, so the stone stays half a unit from
    // the post and only its body changes.
    auto* cart = rt.CreateObject("cart");
    cart->AddComponent<Rigidbody2D>();
    stone->GetSceneObject()->SetParent(cart);
    EXPECT_EQ(StepLog(), (Lines{"post:Enter:stone", "stone:Enter:post"}));
    stone->GetSceneObject()->SetParent(nullptr);
    // A change of parent is noticed by the step: StepLog clears the log first, so these exits were
    // raised during it.
    EXPECT_EQ(StepLog(), (Lines{"post:Exit:stone", "stone:Exit:post"}));
    auto* own = stone->GetSceneObject()->AddComponent<Rigidbody2D>();
    EXPECT_EQ(StepLog(), (Lines{"post:Enter:stone", "stone:Enter:post"}));
    own->SetEnabled(false);  // its pairs end at once
    EXPECT_EQ(Take(), (Lines{"post:Exit:stone", "stone:Exit:post"}));
    EXPECT_EQ(StepLog(), Lines{});
    auto* crate = rt.CreateObject("crate");
    stone->GetSceneObject()->SetParent(crate);
    // A crate without a body changes nothing, and the stone's own body is still disabled.
    EXPECT_EQ(StepLog(), Lines{});
    auto* crateBody = crate->AddComponent<Rigidbody2D>();  // a body joining above the collider
    // The stone now moves with the crate's body, although its own disabled body sits closer.
    EXPECT_EQ(StepLog(), (Lines{"post:Enter:stone", "stone:Enter:post"}));
    rt.Destroy(crateBody);  // goes at the end of this frame; the collider lives on
    // The step still finds the pair in contact and reports stays; the body's removal at the end of
    // the frame then adds the exits.
    EXPECT_EQ(StepLog(), (Lines{"post:Stay:stone", "stone:Stay:post", "post:Exit:stone", "stone:Exit:post"}));
    EXPECT_EQ(StepLog(), Lines{});
}

TEST_F(PhysicsTriggerTest, AThrowingCallbackIsLoggedAndTheOthersStillHear) {
    class Thrower : public Component {
    public:
        void OnTriggerEnter(Collider*) override { throw std::runtime_error("bad contact"); }
    };
    auto* a = Unit("a", {0, 0}, RigidbodyType2D::Dynamic);
    // Added after the recorder on the same object, so a's line is logged before the throw; b's
    // line shows that delivery goes on after it.
    a->GetSceneObject()->AddComponent<Thrower>();
    Unit("b", {0, 0}, std::nullopt);
    // Has to exist before the step in which the error is logged.
    LogCapture capture;
    EXPECT_EQ(StepLog(), (Lines{"a:Enter:b", "b:Enter:a"}));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "bad contact"));
}

TEST_F(PhysicsTriggerTest, StaysReachWhoeverListensWhereverTheyStand) {
    // Only the post's side listens, through the body's object above the post; the unit's own
    // listener comes late and hears the stays from then on.
    auto* unit = rt.CreateObject("unit");
    unit->AddComponent<Rigidbody2D>();
    auto* feet = rt.CreateObject("feet", unit);
    feet->AddComponent<CircleCollider2D>()->isTrigger = true;
    auto* post = rt.CreateObject("post");
    post->AddComponent<CircleCollider2D>();
    auto* postBody = rt.CreateObject("postBody");
    // Kinematic is enough here, because the unit's body is dynamic and feet is a trigger.
    postBody->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    // From here on the post's events go to postBody, the object with the body.
    post->SetParent(postBody);
    postBody->AddComponent<Recorder>();
    EXPECT_EQ(StepLog(), (Lines{"postBody:Enter:feet"}));
    EXPECT_EQ(StepLog(), (Lines{"postBody:Stay:feet"}));
    unit->AddComponent<Recorder>();
    // The pair was already in contact, so the new listener gets a stay and no enter. The unit's
    // line comes first, as feet was created before post.
    EXPECT_EQ(StepLog(), (Lines{"unit:Stay:post", "postBody:Stay:feet"}));
    postBody->GetComponent<Recorder>()->SetEnabled(false);
    // Disabling a listener silences it without ending the contact.
    EXPECT_EQ(StepLog(), (Lines{"unit:Stay:post"}));
}

// Hears only enters, and can act on them.
class EnterOnly : public Component {
public:
    std::function<void()> act;
    void OnTriggerEnter(Collider*) override {
        if (act) act();
    }
};

TEST_F(PhysicsTriggerTest, AListenerAddedByAnEnterHearsTheStaysOfThatStep) {
    // a and b stand in contact with nobody hearing stays; then c enters d, and c's enter gives a
    // a stay listener, which hears the a-b stay of that very step (stays come after enters).
    auto* a = rt.CreateObject("a");
    a->AddComponent<Rigidbody2D>();
    // Overlaps b at the origin from the first step, while c waits at 10, out of reach of the
    // others.
    a->AddComponent<CircleCollider2D>()->isTrigger = true;
    rt.CreateObject("b")->AddComponent<CircleCollider2D>();
    auto* c = rt.CreateObject("c");
    c->GetTransform().localPosition = {10, 0, 0};
    c->AddComponent<Rigidbody2D>();
    c->AddComponent<CircleCollider2D>()->isTrigger = true;
    c->AddComponent<EnterOnly>()->act = [a] {
        // The check keeps a second enter from adding another recorder, which would double the
        // lines.
        if (!a->GetComponent<Recorder>()) a->AddComponent<Recorder>();
    };
    auto* d = rt.CreateObject("d");
    d->GetTransform().localPosition = {20, 0, 0};
    d->AddComponent<CircleCollider2D>();
    // a and b are in contact from this step on, but neither has a listener.
    EXPECT_EQ(StepLog(), Lines{});
    EXPECT_EQ(StepLog(), Lines{});
    // Puts d onto c, so the next step raises c's enter.
    d->GetTransform().localPosition = {10, 0, 0};
    // No enter for a: its contact with b began two steps earlier.
    EXPECT_EQ(StepLog(), (Lines{"a:Stay:b"}));
    EXPECT_EQ(StepLog(), (Lines{"a:Stay:b"}));
}

TEST_F(PhysicsTriggerTest, EventsFollowRegistrationOrder) {
    auto* m = Unit("m", {0, 0}, RigidbodyType2D::Dynamic);
    // Registered before b, so sorting by name would give the wrong order and fail the test.
    Unit("c", {0, 0}, std::nullopt);
    Unit("b", {0, 0}, std::nullopt);
    (void)m;
    for (int i = 0; i < 3; ++i) {
        auto lines = StepLog();
        // Two pairs with two lines each; c and b have no body and do not meet. The first step
        // yields enters and the later ones stays, in the same order.
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lines[0].substr(0, 2), "m:");
        EXPECT_EQ(lines[0].back(), 'c');
        // The third line opens the second pair, so the pair with c is finished before the one with
        // b begins.
        EXPECT_EQ(lines[2].back(), 'b');
    }
}

}  // namespace
