#include <gtest/gtest.h>

#include "JQ/Managers/Managers.h"

using namespace JQ;

namespace {
class BaseManager : public IManager {};
class ManagerA : public BaseManager {};
class ManagerB : public IManager {};

class ManagersTest : public ::testing::Test {
protected:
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
    EXPECT_EQ(Managers::GetAll(), (std::vector<IManager*>{&a2, &b}));
}

TEST_F(ManagersTest, LookupIsByExactClassOnly) {
    ManagerA a;
    Managers::Add(&a);
    EXPECT_EQ(Managers::Get<BaseManager>(), nullptr);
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
    Managers::Remove(&other);
    EXPECT_EQ(Managers::Get<ManagerA>(), nullptr);
    Managers::Remove(&other);  // absent: no effect
    EXPECT_TRUE(Managers::GetAll().empty());
}
}  // namespace
