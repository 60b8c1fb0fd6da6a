/*
 * Boots the game in a test world to check that managers register in a fixed order, that pooled
 * objects outlive a scene change, and that start-up stops at the first unset scene field. The
 * first test compares the root's manager list with the static lookup Managers::Get. The second
 * builds a bare root with a single field filled, so what gets registered depends on the start-up
 * order.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Content/GameScenes.h"
#include "JQ/Managers/JQ_Inspector.h"
#include "JQ/Managers/Manager_Atlas.h"
#include "JQ/Managers/Manager_ResourceAsset.h"
#include "JQ/Managers/Manager_Tag.h"
#include "JQ/Managers/Managers.h"
#include "JQ/Managers/Scene/Manager_BackgroundState.h"
#include "JQ/Managers/Scene/Manager_Pool.h"
#include "engine/core/Log.h"
#include "tests/game/GameTestWorld.h"

using namespace JQ;
using engine::LogCapture;
using engine::LogLevel;

namespace {

TEST(StartupWiringTest, RealRootRegistersTheFrameworkManagersAtTheirPositions) {
    LogCapture log;
    game::test::GameTestWorld world;
    world.Boot();
    auto* root = world.Runtime().FindComponent<JQ_Inspector>();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    ASSERT_TRUE(root->HasManagerList());

    const auto& list = root->GetManagers();
    // Gives the index of m, or list.size() when m is absent, so an absent earlier manager fails
    // the order check below.
    auto pos = [&](IManager* m) { return std::find(list.begin(), list.end(), m) - list.begin(); };
    std::vector<IManager*> order{Managers::Get<Manager_ResourceAsset>(), Managers::Get<Manager_Tag>(),
                                 Managers::Get<Manager_Atlas>(), Managers::Get<Manager_Pool>(),
                                 Managers::Get<Manager_BackgroundState>()};
    for (size_t i = 0; i < order.size(); ++i) {
        ASSERT_NE(order[i], nullptr) << i;
        if (i > 0) {
            EXPECT_LT(pos(order[i - 1]), pos(order[i])) << i;
        }
    }
    EXPECT_EQ(pos(order[0]), 0);
    EXPECT_EQ(pos(order[1]), 1);
    EXPECT_EQ(Managers::Get<Manager_Pool>(), root->pool.Get());

    // Pooled objects survive the loading screen's move to the home scene with the root.
    auto* pool = Managers::Get<Manager_Pool>();
    engine::Template shot{"Shot", {}};
    engine::SceneObject* obj = pool->Pop("Shot", &shot);
    // The object goes into the pool before the wait, so it is idle there while the scene changes.
    pool->Push("Shot", obj);
    ASSERT_TRUE(world.WaitUntil([&] { return world.Runtime().ActiveSceneName() == Content::MainScene; },
                                "the home scene", 10));
    EXPECT_EQ(pool->Pop("Shot", nullptr), obj);
}

TEST(StartupWiringTest, AnEmptySceneFieldEndsStartUpAtThatManager) {
    LogCapture log;
    engine::Runtime rt;
    engine::Template root{
        "JQ_Inspector", [](engine::SceneObject& obj) {
            auto* inspector = obj.AddComponent<JQ_Inspector>();
            // Only backgroundState is filled and pool stays unset, so the later manager is lost
            // because of the earlier one, not for want of its own field.
            inspector->backgroundState =
                obj.GetRuntime()->CreateObject("State", &obj)->AddComponent<Manager_BackgroundState>();
        }};
    auto* inspector = rt.Instantiate(root)->GetComponent<JQ_Inspector>();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[JQ] JQ_Inspector.pool is not set"));
    EXPECT_FALSE(inspector->HasManagerList());
    EXPECT_NE(Managers::Get<Manager_Atlas>(), nullptr);            // 8: built before the failure
    EXPECT_EQ(Managers::Get<Manager_BackgroundState>(), nullptr);  // 15: never reached
}

}  // namespace
