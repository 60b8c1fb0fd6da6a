/*
 * Checks that the two-way dictionary keeps keys and values unique and both directions in step.
 * Adding a taken key or value, or looking up a missing one, throws invalid_argument, while
 * removing a missing one just returns false.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "JQ/Expansion/Dictionary_Bidirectional.h"

using namespace JQ;

namespace {

// Turns the outcome into text to compare. Only invalid_argument is caught; another exception type
// fails the test.
std::string MessageOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return "no error";
}

TEST(DictionaryBidirectional, PairsAreUniqueOnBothSides) {
    Dictionary_Bidirectional<int, std::string> d;
    d.Add(1, "A");
    EXPECT_EQ(MessageOf([&] { d.Add(2, "A"); }), "[Dictionary_Bidirectional]:已经添加了具有相同值的项。");
    EXPECT_EQ(MessageOf([&] { d.Add(1, "B"); }), "[Dictionary_Bidirectional]:已经添加了具有相同键的项。");
    // The refused adds left nothing behind on either side, neither key 2 nor value "B".
    EXPECT_EQ(d.Count(), 1u);
    EXPECT_FALSE(d.ContainsKey(2));
    EXPECT_FALSE(d.ContainsValue("B"));

    d.Add(2, "B");
    std::string value;
    int key = 0;
    EXPECT_TRUE(d.TryGetValue(2, value));
    EXPECT_EQ(value, "B");
    EXPECT_TRUE(d.TryGetKey("A", key));
    EXPECT_EQ(key, 1);
    // A missing key throws here; it is not reported by a false result.
    EXPECT_EQ(MessageOf([&] { d.TryGetValue(9, value); }), "[Dictionary_Bidirectional]:未找到对应键");
    EXPECT_EQ(MessageOf([&] { d.TryGetKey("Z", key); }), "[Dictionary_Bidirectional]:未找到对应值");

    std::vector<std::pair<int, std::string>> pairs(d.begin(), d.end());
    EXPECT_EQ(pairs, (std::vector<std::pair<int, std::string>>{{1, "A"}, {2, "B"}}));
}

TEST(DictionaryBidirectional, RemovingFromEitherSideDropsThePair) {
    Dictionary_Bidirectional<int, std::string> d;
    d.Add(1, "A");
    d.Add(2, "B");
    EXPECT_TRUE(d.Remove(1));
    EXPECT_FALSE(d.ContainsKey(1));
    EXPECT_FALSE(d.ContainsValue("A"));
    // The pair is already gone, so removing it again reports false.
    EXPECT_FALSE(d.Remove(1));
    EXPECT_TRUE(d.RemoveByValue("B"));
    EXPECT_FALSE(d.ContainsKey(2));
    EXPECT_FALSE(d.RemoveByValue("B"));
    EXPECT_EQ(d.Count(), 0u);
    // A freed value can be paired again.
    d.Add(3, "A");
    EXPECT_TRUE(d.ContainsValue("A"));
}

}  // namespace
