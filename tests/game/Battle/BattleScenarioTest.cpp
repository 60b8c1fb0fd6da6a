#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Battle/BattleDigest.h"
#include "Battle/GroupBehaviour.h"
#include "BattleFixture.h"
#include "engine/render/Camera.h"
#include "engine/window/SdlPlatform.h"

namespace JQ::testing {
namespace {

// A headless player who buys squads with the battle gold and puts them in front of the castle.
class BattleScenarioTest : public BattleTest {
protected:
    // Taps the unit button, then the field at a world point.
    bool PlaceSquad(const std::string& kind, engine::Vector3 at) {
        engine::ScriptedInput input(rt());
        if (!input.PressButton("Unit_" + kind)) return false;
        engine::Camera* cam = engine::Camera::Main();
        if (!cam) return false;
        engine::Vector3 s = cam->WorldToScreenPoint(at);
        input.Tap({s.x, s.y});
        return true;
    }

    // Plays up to `seconds` of battle: every second, buys the next squad of the list it can pay
    // for. Stops when the battle is won or lost.
    void Play(const std::vector<std::string>& kinds, double seconds) {
        int placed = 0;
        for (int t = 0; t < static_cast<int>(seconds); ++t) {
            if (Won() || Lost()) return;
            if (!kinds.empty()) {
                const std::string& kind = kinds[static_cast<size_t>(placed) % kinds.size()];
                if (GroupBehaviour::CanAfford(kind)) {
                    const float y = -1.5f + static_cast<float>(placed % 4);
                    if (PlaceSquad(kind, {-2.2f + 0.3f * static_cast<float>(placed % 3), y, 0})) ++placed;
                }
            }
            Seconds(1);
        }
    }
    bool Won() { return Popups().IsShown(PopupKey::Popup_Win); }
    bool Lost() { return Popups().IsShown(PopupKey::Popup_Lose); }

    std::string Digest() { return BattleDigest::Of(Gm().PoolActive.Get()).ToString(); }

    // The same opening with a seed: the battle scene from scratch, the first card, then play.
    std::string RunFor(uint64_t seed, double seconds) {
        engine::RandomStreams::SeedAll(seed);
        StartBattle(1, 1);
        TakeCard(0);
        Play({"warrior", "villager", "warrior"}, seconds);
        return Digest();
    }
};

TEST_F(BattleScenarioTest, WithNoSquadTheCastleFalls) {
    StartBattle(1, 1);
    TakeCard(0);
    Play({}, 600);
    EXPECT_TRUE(Lost());
    EXPECT_FALSE(Won());
}

TEST_F(BattleScenarioTest, TheSameSeedAndInputsGiveTheSameDigestAnotherSeedAnother) {
    const std::string a = RunFor(21, 45);
    const std::string b = RunFor(21, 45);
    const std::string c = RunFor(22, 45);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

// The field mid-battle as the player sees it; CASTLE_KEEP_SCREENSHOT keeps the picture (in the
// temp folder) for a look.
TEST_F(BattleScenarioTest, MidBattleScreenshot) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    engine::WindowOptions opts;
    opts.vsync = false;
    opts.paceFrames = false;
    auto platform = engine::CreateSdlPlatform(opts);
    ASSERT_TRUE(platform);
    Save().Save.SelectedRoleIds = {"villager", "warrior", "archer", "magical", "gunner", "paladin"};
    engine::RandomStreams::SeedAll(9);
    StartBattle(1, 1);
    TakeCard(0);
    Gm().gold = 5000;
    Play({"warrior", "archer", "villager", "magical", "gunner", "paladin", "archer"}, 8);
    Seconds(14);
    platform->Present(rt());
    const std::string file = (std::filesystem::temp_directory_path() / "castle_battle_mid.png").string();
    ASSERT_TRUE(platform->SaveScreenshot(file));
    EXPECT_TRUE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace JQ::testing
