/*
 * Checks the collection helpers by calling each with small hand-made inputs and comparing the
 * answer, the handler calls or the thrown error. Several helpers behave differently by the kind of
 * collection passed, so the same weights or references are often given as a vector and again as a
 * span, list or array. Handler-based helpers are observed through a counter or a log string
 * captured by reference. Random helpers draw from the seeded engine streams, so these tests call
 * SeedAll before drawing and either expect the one possible answer or compare measured shares with
 * a tolerance.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <list>
#include <memory>
#include <span>

#include "JQ/Expansion/Expansion_Collection.h"
#include "engine/core/Random.h"

using namespace JQ;

namespace {
enum class Suit { Hearts, Spades, Clubs };
}
// The names stand in the same order as the enumerators; ToEnumList below is expected to return all
// three values in that order.
template <>
struct engine::EnumTraits<Suit> {
    static constexpr std::array<std::string_view, 3> names{"Hearts", "Spades", "Clubs"};
};

namespace {

struct Thing : engine::Object {};

TEST(ExpansionCollection, PresenceOfListsAndElements) {
    auto alive = std::make_unique<Thing>();
    auto doomed = std::make_unique<Thing>();
    std::vector<engine::Ref<Thing>> refs{engine::Ref<Thing>(alive.get()), engine::Ref<Thing>(doomed.get()),
                                         engine::Ref<Thing>()};
    // After this the three references cover each state: refs[0] is alive, refs[1] points to an
    // object that has been destroyed, and refs[2] never had one.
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
    // Wrapping the same vector in a span selects the sequence form, so the same three references
    // now give 2 calls instead of 1.
    std::span<const engine::Ref<Thing>> seq(refs);
    Expansion::CheckNoEmpty(seq, [&](const auto&) { ++calls; });
    EXPECT_EQ(calls, 2);  // sequence form: destroyed but present counts
    calls = 0;
    // The form with an index calls the handler once in these three tries: index 1 is destroyed but
    // present, index 2 holds no object, and index 3 is past the end.
    Expansion::CheckNoEmpty(refs, 1, [&](const auto&) { ++calls; });
    Expansion::CheckNoEmpty(refs, 2, [&](const auto&) { ++calls; });
    volatile int32_t past = 3;  // opaque, so the compiler does not flag the guarded access
    Expansion::CheckNoEmpty(refs, past, [&](const auto&) { ++calls; });
    EXPECT_EQ(calls, 1);
    // An empty std::function throws when called, so this line passes only if the helper checks the
    // handler before using it.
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
    // The pointer starts out non-null so that the nullptr check below proves IsOnIndex wrote the
    // element out even though it returned false.
    int* out = reinterpret_cast<int*>(&calls);
    EXPECT_FALSE(Expansion::IsOnIndex(ptrs, 0, out));
    EXPECT_EQ(out, nullptr);
    std::vector<int> ints{4, 5};
    int v = 0;
    EXPECT_TRUE(Expansion::IsOnIndex(ints, 1, v));
    EXPECT_EQ(v, 5);
}

TEST(ExpansionCollection, RandomWeightFixedAnswers) {
    engine::RandomStreams::SeedAll(11);
    struct Case {
        std::vector<int32_t> weights;
        int32_t list, sequence;
    };
    // The list form answers with the position in the whole list, while the sequence form counts
    // only the positive weights. For {0, 0, 4} the list answer is 2 and the sequence answer is 0,
    // because the two zeros are skipped. With no positive weight both give -1.
    const Case cases[] = {{{}, -1, -1}, {{0, 0}, -1, -1}, {{5}, 0, 0}, {{0, 0, 4}, 2, 0}, {{0, 7, 0}, 1, 0}};
    for (const auto& c : cases) {
        std::list<int32_t> seq(c.weights.begin(), c.weights.end());
        std::vector<float> floats(c.weights.begin(), c.weights.end());
        // Each case has just one possible answer, so repeated draws must all agree whatever the
        // stream yields.
        for (int i = 0; i < 50; ++i) {
            EXPECT_EQ(Expansion::RandomWeight(c.weights), c.list);
            EXPECT_EQ(Expansion::RandomWeight(seq), c.sequence);
            EXPECT_EQ(Expansion::RandomWeight(floats), c.sequence);
        }
    }
    // The total of the weights, INT32_MAX + 1, does not fit in 32 bits; it must throw and not wrap
    // to a negative sum.
    EXPECT_THROW(Expansion::RandomWeight({INT32_MAX, 1}), std::overflow_error);
}

// Shares of each answer over many seeded draws.
template <class F>
std::vector<double> Shares(int answers, F draw) {
    const int n = 60000;
    // One slot more than there are answers: results outside the range, such as -1, land in the
    // last slot. With three answers, -1 is counted in count[3], so a test can demand that this
    // share is exactly zero.
    std::vector<double> count(answers + 1, 0.0);
    for (int i = 0; i < n; ++i) {
        int r = draw();
        count[r < 0 || r >= answers ? answers : r] += 1;
    }
    for (auto& c : count) c /= n;
    return count;
}

TEST(ExpansionCollection, RandomWeightChoosesInProportionToTheWeights) {
    engine::RandomStreams::SeedAll(2024);
    // About 0.002 is one standard deviation at 60000 draws; 0.01 leaves room.
    const double tol = 0.01;
    auto even = Shares(2, [] { return Expansion::RandomWeight({1, 1}); });
    EXPECT_NEAR(even[0], 0.5, tol);
    EXPECT_NEAR(even[1], 0.5, tol);

    // The weights add up to 5, so the shares are 3/5 = 0.6 and 2/5 = 0.4. A weight of zero must
    // never be drawn, hence the exact comparison for gap[1].
    auto gap = Shares(3, [] { return Expansion::RandomWeight({3, 0, 2}); });
    EXPECT_NEAR(gap[0], 0.6, tol);
    EXPECT_EQ(gap[1], 0.0);
    EXPECT_NEAR(gap[2], 0.4, tol);
    EXPECT_EQ(gap[3], 0.0);  // never -1

    // The same weights in an array take the sequence form, so the weight 2 is answer 1 here and
    // not answer 2, and two slots are enough.
    const std::array<int32_t, 3> seqWeights{3, 0, 2};
    auto seq = Shares(2, [&] { return Expansion::RandomWeight(seqWeights); });
    EXPECT_NEAR(seq[0], 0.6, tol);
    EXPECT_NEAR(seq[1], 0.4, tol);

    // A float vector is numbered like a sequence too: skipping the zero leaves 1/4 for answer 0
    // and 3/4 for answer 1.
    const std::vector<float> floats{1.0f, 0.0f, 3.0f};
    auto f = Shares(2, [&] { return Expansion::RandomWeight(floats); });
    EXPECT_NEAR(f[0], 0.25, tol);
    EXPECT_NEAR(f[1], 0.75, tol);
    EXPECT_EQ(f[2], 0.0);
}

TEST(ExpansionCollection, GetRandomDrawsEveryElementFromTheGameplayStream) {
    const std::vector<std::string> names{"a", "b", "c"};
    engine::RandomStreams::SeedAll(5);
    std::vector<std::string> first;
    for (int i = 0; i < 60; ++i) first.push_back(Expansion::GetRandom(names));
    for (const auto& n : names) EXPECT_NE(std::find(first.begin(), first.end(), n), first.end());
    // Seeding again with the same number must replay the same 60 picks, which holds only if
    // GetRandom takes its numbers from the seeded streams.
    engine::RandomStreams::SeedAll(5);
    for (int i = 0; i < 60; ++i) EXPECT_EQ(Expansion::GetRandom(names), first[i]);
    EXPECT_THROW(Expansion::GetRandom(std::vector<int>{}), std::invalid_argument);
}

TEST(ExpansionCollection, SyncListCallsOneHandlerPerIndex) {
    struct Case {
        std::vector<int*> views;
        // Only the number of data items matters here; the items themselves are default values.
        size_t datas;
        std::string calls;
    };
    int v = 0;
    const Case cases[] = {
        {{&v, &v, &v}, 5, "R0 R1 R2 A3 A4 "},
        {{&v, &v, &v, &v, &v}, 3, "R0 R1 R2 H3 H4 "},
        {{&v, nullptr, &v}, 2, "R0 A1 H2 "},  // a missing view asks for a new one
        {{nullptr}, 0, "A0 "},
        {{}, 0, ""},
    };
    for (const auto& c : cases) {
        std::string calls;
        // Makes a handler that appends its letter and index, such as "R0 ". The letter is captured
        // by value because the parameter k is gone once log returns, while the string must be
        // shared by reference.
        auto log = [&](char k) { return [&calls, k](int32_t i) { calls += k + std::to_string(i) + " "; }; };
        // Indexes that have both a view and a data item go to the first handler, data without a
        // view to the second, and views beyond the data to the third. Three views with five items
        // give R for 0 to 2 and A for 3 and 4.
        Expansion::SyncList(c.views, std::vector<int>(c.datas), log('R'), log('A'), log('H'));
        EXPECT_EQ(calls, c.calls);
        calls.clear();
        Expansion::SyncList(c.views, std::vector<int>(c.datas), log('R'));  // optional handlers left out
        EXPECT_EQ(calls.find_first_of("AH"), std::string::npos);
    }
}

TEST(ExpansionCollection, SequencesEnumsAndSearch) {
    std::vector<int> list{1, 2};
    // The view is taken before 3 is added. Both walks must still see it, so each adds 1 + 2 + 3 =
    // 6 and the total is 12; a copy, or a view good for one walk, would fail.
    auto view = Expansion::ToIEnumerable(list);
    list.push_back(3);
    int sum = 0;
    for (int x : view) sum += x;
    for (int x : view) sum += x;
    EXPECT_EQ(sum, 12);  // each walk sees the list as it is

    EXPECT_EQ(Expansion::ToEnumList<Suit>(), (std::vector<Suit>{Suit::Hearts, Suit::Spades, Suit::Clubs}));
    EXPECT_EQ(Expansion::ToEnumList(Suit::Clubs).size(), 3u);

    const int array[] = {4, 6, 8};
    auto even = [](int x) { return x % 2 == 0; };
    EXPECT_EQ(Expansion::FindIndex(array, [](int x) { return x > 5; }), 1);
    EXPECT_EQ(Expansion::FindIndex(array, [](int x) { return x > 8; }), -1);
    const std::vector<int>* missing = nullptr;
    // A null list counts as having no match. The list now holds 1, 2, 3, so its first even number
    // is at index 1.
    EXPECT_EQ(Expansion::FindIndex(missing, even), -1);
    EXPECT_EQ(Expansion::FindIndex(&list, even), 1);
}

}  // namespace
