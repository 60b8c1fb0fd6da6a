#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Battle/BattleDigest.h"
#include "Battle/Popup_Win.h"
#include "BattleFixture.h"
#include "BattlePlayer.h"
#include "UI/RewardItem.h"
#include "engine/window/SdlPlatform.h"
#include "tests/engine/core/TempFolder.h"

namespace JQ::testing {
namespace {

// A headless player who buys squads with the battle gold and puts them in front of the castle.
class BattleScenarioTest : public BattleTest {
protected:
    void Play(const std::vector<std::string>& kinds, double seconds) {
        BattlePlayer(rt()).Play(kinds, seconds);
    }
    bool Won() { return Popups().IsShown(PopupKey::Popup_Win); }
    bool Lost() { return Popups().IsShown(PopupKey::Popup_Lose); }

    // From the win popup back home, as the player leaves a won level.
    void GoHome() {
        engine::ScriptedInput input(rt());
        input.Step(30);  // past the show animation
        ASSERT_TRUE(input.PressButton("Btn_Home"));
        for (int guard = 0; guard < 600 && (Won() || rt().ActiveSceneName() != Content::MainScene ||
                                            Popups().IsShown(PopupKey::Popup_Loading));
             ++guard)
            rt().Step();
        ASSERT_FALSE(Won());
        ASSERT_EQ(rt().ActiveSceneName(), Content::MainScene);
        ASSERT_FALSE(Popups().IsShown(PopupKey::Popup_Loading));
    }

    std::string Digest() { return BattleDigest::Of(Gm().PoolActive.Get()).ToString(); }

    // The same opening with a seed: the battle scene from scratch, the first card, then play.
    std::string RunFor(uint64_t seed, double seconds) {
        engine::RandomStreams::SeedAll(seed);
        StartBattle(1, 1);
        TakeCard(0);
        Play({"warrior", "villager", "warrior"}, seconds);
        const std::string digest = Digest();
        if (Won()) GoHome();
        return digest;
    }
};

TEST_F(BattleScenarioTest, WithNoSquadTheCastleFalls) {
    StartBattle(1, 1);
    TakeCard(0);
    Play({}, 600);
    EXPECT_TRUE(Lost());
    EXPECT_FALSE(Won());
}

// The default squad (villagers and warriors) wins the first level: a new player, whose cannon and
// bomb are still locked, and a player further on who replays it with one of each in stock.
TEST_F(BattleScenarioTest, TheDefaultSquadWinsTheFirstLevelWithStarsAndRewards) {
    struct Player {
        const char* who;
        int frontierLevel;
        int64_t cannons, bombs;
    };
    for (const Player& player : {Player{"new", 1, 0, 0}, Player{"returning", 22, 1, 1}}) {
        SCOPED_TRACE(player.who);
        Save().Save.LastChapterIndex = 1;
        Save().Save.LastLevelIndex = player.frontierLevel;
        Save().Save.LevelSaveDatas.clear();
        Save().AddCurrency(CurrencyType::Cannon, player.cannons - Save().GetCurrency(CurrencyType::Cannon),
                           false);
        Save().AddCurrency(CurrencyType::Bomb, player.bombs - Save().GetCurrency(CurrencyType::Bomb), false);
        const int64_t goldBefore = Save().GetCurrency(CurrencyType::Gold);
        engine::RandomStreams::SeedAll(5);
        StartBattle(1, 1);
        TakeCard(0);
        Play({"warrior", "villager", "warrior"}, 600);
        ASSERT_TRUE(Won());
        EXPECT_FALSE(Lost());

        const int stars = Gm().GetStar();
        EXPECT_GE(stars, 1);
        EXPECT_EQ(Save().GetLevelSaveData(1, 1).Star, stars);
        const std::vector<RewardData> rewards = Gm().GetLevelRewardData();
        ASSERT_FALSE(rewards.empty());
        auto* popup = Popups().Show<Popup_Win>(PopupKey::Popup_Win);
        int rows = 0;
        for (auto& row : popup->rewardItems) rows += row && row->GetSceneObject()->ActiveSelf() ? 1 : 0;
        EXPECT_EQ(rows, static_cast<int>(rewards.size()));
        int64_t rewardGold = 0;
        for (const RewardData& r : rewards) rewardGold += r.Currency == CurrencyType::Gold ? r.Amount : 0;
        EXPECT_EQ(Save().GetCurrency(CurrencyType::Gold), goldBefore + rewardGold);
        // What the player had in stock was spent on the field.
        EXPECT_EQ(Save().GetCurrency(CurrencyType::Cannon), 0);
        EXPECT_EQ(Save().GetCurrency(CurrencyType::Bomb), 0);
        EXPECT_EQ(Save().Save.LastLevelIndex, std::max(player.frontierLevel, 2));
        GoHome();
    }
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
    engine::test::TempFolder folder("castle-battle-mid", "CASTLE_KEEP_SCREENSHOT");
    const std::string file = folder.File("battle_mid.png");
    ASSERT_TRUE(platform->SaveScreenshot(file));
    EXPECT_TRUE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace JQ::testing
