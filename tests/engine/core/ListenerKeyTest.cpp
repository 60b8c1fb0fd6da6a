/*
 * Checks the identity of listeners: a ListenerKey is built from an owner with a method or a name,
 * or from a free function, and a Listener joins such a key to a callback. An owner derived from
 * Object gives the key a handle that tells when the owner has died; another owner is known without
 * one. The tests cover equality and hashing, calls after the owner's death, and an address that is
 * used again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ListenerKey.h"

using namespace engine;

namespace {

// Second base of Owner, so a pointer to it need not hold the same address as the Owner itself.
struct Side {
    virtual ~Side() = default;
    void Ping() {}
};
struct Owner : Object, Side {
    void OnA() {}
    void OnB() {}
};
// Not an Object, so its keys carry no owner handle and its lifetime is up to the caller.
struct Plain {
    void OnA() {}
};
void FreeA() {}
void FreeB() {}

TEST(ListenerKey, EqualityRules) {
    Owner o1, o2;
    Plain p;
    const Side* viaBase = &o1;
    struct Row {
        const char* name;
        ListenerKey a, b;
        bool equal;
    };
    // Default keys are unequal even to each other, so one anonymous listener is not taken for
    // another. A name and a method stay apart even when the name spells the method, as with
    // \"OnA\".
    const std::vector<Row> rows{
        {"same owner and method", ListenerKey::Member(&o1, &Owner::OnA),
         ListenerKey::Member(&o1, &Owner::OnA), true},
        {"other method", ListenerKey::Member(&o1, &Owner::OnA), ListenerKey::Member(&o1, &Owner::OnB), false},
        {"other owner", ListenerKey::Member(&o1, &Owner::OnA), ListenerKey::Member(&o2, &Owner::OnA), false},
        {"base pointer names the same owner", ListenerKey::Member(viaBase, &Side::Ping),
         ListenerKey::Member(static_cast<const Side*>(&o1), &Side::Ping), true},
        {"plain owner", ListenerKey::Member(&p, &Plain::OnA), ListenerKey::Member(&p, &Plain::OnA), true},
        {"same name", ListenerKey::Named(&o1, "close"), ListenerKey::Named(&o1, "close"), true},
        {"other name", ListenerKey::Named(&o1, "close"), ListenerKey::Named(&o1, "open"), false},
        {"name of another owner", ListenerKey::Named(&o1, "close"), ListenerKey::Named(&o2, "close"), false},
        {"name against method", ListenerKey::Named(&o1, "OnA"), ListenerKey::Member(&o1, &Owner::OnA), false},
        {"same function", ListenerKey::Function(&FreeA), ListenerKey::Function(&FreeA), true},
        {"other function", ListenerKey::Function(&FreeA), ListenerKey::Function(&FreeB), false},
        {"two anonymous keys", ListenerKey(), ListenerKey(), false},
        {"anonymous against a set key", ListenerKey(), ListenerKey::Named(&o1, ""), false},
    };
    // Equality must hold in both directions. Hashes are compared for equal keys only, since
    // different keys may share a hash.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.a == r.b, r.equal);
        EXPECT_EQ(r.b == r.a, r.equal);
        if (r.equal) {
            EXPECT_EQ(r.a.Hash(), r.b.Hash());
        }
    }
}

TEST(ListenerKey, AListenerOfADeadOwnerIsSkipped) {
    int calls = 0;
    auto owner = std::make_unique<Owner>();
    Plain plain;
    Listener<> owned(ListenerKey::Named(owner.get(), "tick"), [&] { ++calls; });
    Listener<> unowned(ListenerKey::Named(&plain, "tick"), [&] { ++calls; });
    // Copied while the owner lives, to show that a copy learns of the death as well.
    Listener<> copy = owned;
    EXPECT_TRUE(owned.Key().HasOwnerHandle());
    EXPECT_FALSE(unowned.Key().HasOwnerHandle());
    EXPECT_TRUE(owned.Invoke());
    owner.reset();
    EXPECT_FALSE(owned.Invoke());
    EXPECT_FALSE(copy);
    EXPECT_TRUE(unowned.Invoke());
    EXPECT_FALSE(Listener<>().Invoke());
    // One call came from the owned listener before the reset and one from the unowned; the refused
    // calls must not have reached the callback.
    EXPECT_EQ(calls, 2);
}

// A dead owner's forgotten subscription must not swallow a new owner's at the same address.
TEST(ListenerKey, ALaterOwnerAtTheSameAddressIsAnotherListener) {
    // Placement new puts both owners at one address, so the address alone cannot tell their keys
    // apart. Objects made this way are not destroyed by themselves, hence the explicit destructor
    // calls.
    alignas(Owner) unsigned char storage[sizeof(Owner)];
    auto* first = new (storage) Owner();
    ListenerKey before = ListenerKey::Member(first, &Owner::OnA);
    first->~Owner();
    auto* second = new (storage) Owner();
    EXPECT_FALSE(before == ListenerKey::Member(second, &Owner::OnA));
    second->~Owner();
}

}  // namespace
