#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <span>

#include "JQ/Expansion/Expansion_Collection.h"

using namespace JQ;

namespace {

struct Thing : engine::Object {};

TEST(ExpansionCollection, PresenceOfListsAndElements) {
    auto alive = std::make_unique<Thing>();
    auto doomed = std::make_unique<Thing>();
    std::vector<engine::Ref<Thing>> refs{engine::Ref<Thing>(alive.get()), engine::Ref<Thing>(doomed.get()),
                                         engine::Ref<Thing>()};
    doomed.reset();

    int calls = 0;
    Expansion::CheckNoEmpty(refs[1], [&](const auto&) { ++calls; });
    EXPECT_EQ(calls, 0);  // value form: destroyed is not alive
    Expansion::CheckNoEmpty(refs[0], [&](const auto&) { ++calls; });
    EXPECT_EQ(calls, 1);

    calls = 0;
    Expansion::CheckNoEmpty(refs, [&](const auto&) { ++calls; });
    EXPECT_EQ(calls, 1);  // list form: alive elements only
    calls = 0;
    std::span<const engine::Ref<Thing>> seq(refs);
    Expansion::CheckNoEmpty(seq, [&](const auto&) { ++calls; });
    EXPECT_EQ(calls, 2);  // sequence form: destroyed but present counts
    calls = 0;
    Expansion::CheckNoEmpty(refs, 1, [&](const auto&) { ++calls; });
    Expansion::CheckNoEmpty(refs, 2, [&](const auto&) { ++calls; });
    volatile int32_t past = 3;  // opaque, so the compiler does not flag the guarded access
    Expansion::CheckNoEmpty(refs, past, [&](const auto&) { ++calls; });
    EXPECT_EQ(calls, 1);
    std::function<void(const engine::Ref<Thing>&)> none;
    Expansion::CheckNoEmpty(refs, none);
    const std::vector<int>* missing = nullptr;
    Expansion::CheckNoEmpty(missing, [&](int) { ++calls; });
    EXPECT_EQ(calls, 1);

    EXPECT_TRUE(Expansion::IsNullOrEmpty(missing));
    EXPECT_TRUE(Expansion::IsNullOrEmpty(std::vector<int>{}));
    EXPECT_FALSE(Expansion::IsNullOrEmpty(refs));

    EXPECT_FALSE(Expansion::IsOnIndex(refs, -1));
    EXPECT_FALSE(Expansion::IsOnIndex(refs, past));
    EXPECT_FALSE(Expansion::IsOnIndex(refs, 2));  // a missing element
    EXPECT_TRUE(Expansion::IsOnIndex(refs, 1));   // destroyed still counts
    std::vector<int*> ptrs{nullptr};
    int* out = reinterpret_cast<int*>(&calls);
    EXPECT_FALSE(Expansion::IsOnIndex(ptrs, 0, out));
    EXPECT_EQ(out, nullptr);
    std::vector<int> ints{4, 5};
    int v = 0;
    EXPECT_TRUE(Expansion::IsOnIndex(ints, 1, v));
    EXPECT_EQ(v, 5);
}

}  // namespace
