/*
 * Pins down the rules of the static manager registry: one entry per exact class, kept in the order
 * of adding, held weakly, and open only to engine objects. Each test adds managers that it owns
 * itself and checks the result through Get, TryGet or the list of handles.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "JQ/Managers/Managers.h"

using namespace JQ;

namespace {
class BaseManager : public engine::Object, public IManager {};
// Derives from BaseManager so that a lookup by base class has something it could wrongly match.
class ManagerA : public BaseManager {};
class ManagerB : public engine::Object, public IManager {};

std::vector<IManager*> Live() {
    std::vector<IManager*> out;
    for (const ManagerHandle& h : Managers::GetAll()) out.push_back(h.Get());
    return out;
}

class ManagersTest : public ::testing::Test {
protected:
    // The registry is static, so it is emptied on both sides of each test to keep entries from
    // leaking into the next.
    void SetUp() override { Managers::RemoveAll(); }
    void TearDown() override { Managers::RemoveAll(); }
};

TEST_F(ManagersTest, SecondOfAClassReplacesTheFirstAndKeepsItsPlace) {
    ManagerA a1, a2;
    ManagerB b;
    Managers::Add(&a1);
    Managers::Add(&b);
    Managers::Add(&a2);
    EXPECT_EQ(Managers::Get<ManagerA>(), &a2);
    EXPECT_EQ(Live(), (std::vector<IManager*>{&a2, &b}));
}

TEST_F(ManagersTest, LookupIsByExactClassOnly) {
    ManagerA a;
    Managers::Add(&a);
    EXPECT_EQ(Managers::Get<BaseManager>(), nullptr);
    // Starts out non-null, so the null check below proves that a failed TryGet clears its
    // argument.
    IManager* out = &a;
    EXPECT_FALSE(Managers::TryGet<IManager>(out));
    EXPECT_EQ(out, nullptr);
    ManagerA* found = nullptr;
    EXPECT_TRUE(Managers::TryGet<ManagerA>(found));
    EXPECT_EQ(found, &a);
}

TEST_F(ManagersTest, RemoveDropsTheClassWhicheverInstanceIsStored) {
    ManagerA stored, other;
    Managers::Add(&stored);
    // The entry is found by class, so passing other removes stored although it was never added
    // itself.
    Managers::Remove(&other);
    EXPECT_EQ(Managers::Get<ManagerA>(), nullptr);
    Managers::Remove(&other);  // absent: no effect
    EXPECT_TRUE(Managers::GetAll().empty());
}

// Entries are weak: a destroyed manager is no longer found, nor walked by a list taken before.
TEST_F(ManagersTest, ADestroyedManagerIsNoLongerFound) {
    auto a = std::make_unique<ManagerA>();
    ManagerB b;
    Managers::Add(a.get());
    Managers::Add(&b);
    std::vector<ManagerHandle> taken = Managers::GetAll();
    a.reset();
    EXPECT_EQ(Managers::Get<ManagerA>(), nullptr);
    EXPECT_EQ(Live(), (std::vector<IManager*>{&b}));
    EXPECT_FALSE(taken[0]);
    // Going through a dead handle throws instead of touching freed memory.
    EXPECT_THROW(taken[0]->InUpdate(), engine::MissingReferenceError);
    EXPECT_EQ(taken[1].Get(), &b);
}

TEST_F(ManagersTest, AManagerMustBeAnObject) {
    struct Loose : IManager {
    } loose;
    EXPECT_THROW(Managers::Add(&loose), std::invalid_argument);
    EXPECT_TRUE(Managers::GetAll().empty());
}
}  // namespace
