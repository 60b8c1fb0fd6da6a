/*
 * Tests the test world itself: that booting reaches the home scene with the clock in step with the
 * frames, that failed waits and presses say what went wrong, and that a seed repeats its random
 * draws. Each test builds its own world, since a world installs process-wide services.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "Content/GameScenes.h"
#include "JQ/Managers/JQ_Inspector.h"
#include "JQ/Managers/Scene/Manager_UI.h"
#include "UI/Popup_Common.h"
#include "engine/core/Random.h"
#include "tests/game/GameTestWorld.h"

using game::test::GameTestWorld;
using JQ::PopupKey;

namespace {

TEST(GameTestWorld, BootsLikeTheGameAndReachesTheHomeSceneOnTheFakeClock) {
    GameTestWorld world;
    const int64_t start = world.Clock().UtcTicks();
    ASSERT_TRUE(world.BootToHome());
    EXPECT_EQ(world.Runtime().ActiveSceneName(), Content::MainScene);
    EXPECT_NE(world.Runtime().FindComponent<JQ::JQ_Inspector>(), nullptr);
    EXPECT_EQ(world.Manager<JQ::Manager_UI>().adProvider.get(), &world.Ads());
    // The root's first frame brought our host up.
    EXPECT_EQ(world.Host().initCount, 1);
    // The wall clock moved with the frames: the loading screen takes about three seconds.
    const double waited = static_cast<double>(world.Clock().UtcTicks() - start) / engine::TicksPerSecond;
    // One frame is a sixtieth of a second, so 180 frames must have moved the clock by 3 s.
    EXPECT_NEAR(waited, static_cast<double>(world.Runtime().FrameCount()) / 60, 0.01);
    EXPECT_GT(waited, 2.9);
    world.AdvanceClock(3600);
    world.Seconds(1);
    // 3600 s of jump plus 1 s of frames. The frames after the jump show that it is not undone by
    // the per-frame update.
    EXPECT_NEAR(static_cast<double>(world.Clock().UtcTicks() - start) / engine::TicksPerSecond, waited + 3601,
                0.01);
}

TEST(GameTestWorld, AWaitThatNeverEndsFailsNamingWhatItWaitedFor) {
    GameTestWorld world;
    world.Boot();
    // The macro expects the failure and looks for the text in it; without a failure the test
    // fails.
    EXPECT_NONFATAL_FAILURE(world.WaitUntilShown(PopupKey::Popup_Reward, 0.2), "Popup_Reward to show");
    EXPECT_NONFATAL_FAILURE(world.PressButton("Btn_Nowhere"), "Could not press Btn_Nowhere");
    world.Popups().Show<JQ::Popup_Common>(PopupKey::Popup_Common);
    EXPECT_NONFATAL_FAILURE(world.WaitUntilHidden(PopupKey::Popup_Common, 0.2), "shown popups: Popup_Common");
}

TEST(GameTestWorld, TheSameSeedDrawsTheSameStreams) {
    uint64_t first = 0;
    {
        // The block ends the first world before the second one seeds the shared streams again.
        GameTestWorld world({.seed = 5});
        first = engine::RandomStreams::Gameplay().NextU64();
    }
    GameTestWorld again({.seed = 5});
    EXPECT_EQ(engine::RandomStreams::Gameplay().NextU64(), first);
}

}  // namespace
