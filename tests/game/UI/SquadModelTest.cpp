/*
 * Drives the squad picker's model without a scene: loading saved ids, dropping and tapping on
 * slots, and committing the result. Slots are a vector of ids in which an empty string stands for
 * a gap, and a slot past the vector's end counts as empty too. The table writes its start straight
 * into selectedRoles, so its rows bypass the filtering that Load does.
 */
#include <gtest/gtest.h>

#include "UI/SquadModel.h"

using namespace JQ;

namespace {

using Ids = std::vector<std::string>;

TEST(SquadModel, LoadLeavesOutTheVillagerAndLockedSoldiers) {
    SquadModel squad(5);
    // The predicate accepts the villager, so its absence afterwards is Load's own rule, while the
    // giant falls to the predicate. The order of the rest is kept.
    squad.Load({"villager", "archer", "giant", "warrior"},
               [](const std::string& id) { return id != "giant"; });
    EXPECT_EQ(squad.selectedRoles, (Ids{"archer", "warrior"}));
    EXPECT_EQ(squad.At(0), "archer");
    // Slot 4 exists in a squad of five but lies past the two stored ids, and it reads as empty
    // just like a negative index.
    EXPECT_EQ(squad.At(4), "");
    EXPECT_EQ(squad.At(-1), "");
}

TEST(SquadModel, SlotOperations) {
    struct Case {
        const char* what;
        Ids start;
        int op;  // 0 drop, 1 tap
        int slot;
        const char* role;
        Ids after;
        Ids saved;
    };
    // A member holds one slot at a time, so dropping one already in the squad moves it: c dropped
    // on slot 0 of a, b, c sends a to slot 2.
    const Case cases[] = {
        {"drop on an empty slot past the end",
         {"a", "b"},
         0,
         3,
         "n",
         {"a", "b", "", "n"},
         {"villager", "a", "b", "n"}},
        {"drop on a filled slot replaces it", {"a", "b"}, 0, 0, "n", {"n", "b"}, {"villager", "n", "b"}},
        {"a member dropped on another slot swaps",
         {"a", "b", "c"},
         0,
         0,
         "c",
         {"c", "b", "a"},
         {"villager", "c", "b", "a"}},
        {"a member dropped past the end moves",
         {"a", "b"},
         0,
         3,
         "a",
         {"", "b", "", "a"},
         {"villager", "b", "a"}},
        {"drop on no slot changes nothing", {"a"}, 0, 5, "n", {"a"}, {"villager", "a"}},
        {"drop on a negative slot changes nothing", {"a"}, 0, -1, "n", {"a"}, {"villager", "a"}},
        {"tapping a middle slot leaves a gap that OK closes",
         {"a", "b", "c"},
         1,
         1,
         "",
         {"a", "", "c"},
         {"villager", "a", "c"}},
        {"tapping the last slot trims the empty tail", {"a", "", "c"}, 1, 2, "", {"a"}, {"villager", "a"}},
        {"tapping past the end changes nothing", {"a"}, 1, 3, "", {"a"}, {"villager", "a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SquadModel squad(5);
        squad.selectedRoles = c.start;
        bool changed = c.op == 0 ? squad.Replace(c.slot, c.role) : squad.Clear(c.slot);
        // Only an index outside the slots is refused.
        EXPECT_EQ(changed,
                  c.slot >= 0 && (c.op == 0 ? c.slot < 5 : c.slot < static_cast<int>(c.start.size())));
        // Compared before Commit, which closes the gaps in selectedRoles itself.
        EXPECT_EQ(squad.selectedRoles, c.after);
        EXPECT_EQ(squad.Commit(), c.saved);
        // OK keeps only the filled slots in the working squad.
        EXPECT_EQ(squad.selectedRoles, Ids(c.saved.begin() + 1, c.saved.end()));
    }
}

}  // namespace
