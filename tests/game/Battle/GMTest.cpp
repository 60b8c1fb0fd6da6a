/*
 * Plays whole battles and checks their flow: the opening skill choice, the countdown, waves, kill
 * thresholds, win, loss, revive, pause, retry and the way home. A test that needs other levels
 * calls UseLevels before StartBattle; then TakeCard closes the opening choice, which starts the 10
 * s countdown, and time is moved on in steps just short of or just past each expected moment. The
 * wins are followed through to the popup and, where it matters, into the save data. Waves are
 * emptied with ClearWave(false) so that kills don't open a choice and stop the clock.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "Battle/Popup_Lose.h"
#include "Battle/Popup_Pause.h"
#include "Battle/Popup_Win.h"
#include "JQ/Managers/Manager_Data.h"
#include "JQ/Managers/Scene/Manager_Pool.h"
#include "JQ/Managers/Scene/Manager_UI.h"
#include "engine/ui/Text.h"
#include "game/Battle/BattleFixture.h"

using namespace JQ;
using JQ::testing::BattleTest;

namespace {

TEST(GMThreshold, KRoundsHalvesToEvenOverTheSinglePrecisionBase) {
    // K(1) = 8 and K(2) = 10 are the thresholds the first flow test meets as chooseValue.
    const int expected[] = {8, 10, 13, 16, 21, 26, 33, 43, 55, 71, 92, 118};
    for (int n = 1; n <= 12; ++n) EXPECT_EQ(GM::CalculateK(n), expected[n - 1]) << "K(" << n << ")";
}

class GMFlowTest : public BattleTest {
protected:
    // The configuration with its level list edited, installed in place of the loaded one.
    void UseLevels(const std::function<void(nlohmann::json& levels)>& edit) {
        std::ifstream in(std::string(CASTLE_SOURCE_DIR) + "/assets/data/SpecData.json");
        std::stringstream text;
        text << in.rdbuf();
        auto doc = nlohmann::json::parse(text.str());
        edit(doc["LevelDatas"]);
        // The member keeps the edited configuration alive for the whole test, because Managers is
        // given only a plain pointer to it.
        data = std::make_unique<Manager_Data>(std::optional<std::string>(doc.dump()));
        Managers::Add(data.get());
    }
    // The base is torn down first, so the edited configuration still exists while the battle and
    // its managers are being dismantled.
    void TearDown() override {
        BattleTest::TearDown();
        data.reset();
    }
    std::string WaveText() { return Waves().WaveCount()->GetText(); }

    std::unique_ptr<Manager_Data> data;
};

TEST_F(GMFlowTest, OpeningChoiceStartsTheCountdownAndKillsOpenChoicesAtEachThreshold) {
    StartBattle(1, 1);
    EXPECT_TRUE(ChoiceOpen());
    EXPECT_EQ(Manager_Time::TimeScale(), 1);  // the field runs behind the opening choice
    EXPECT_FALSE(Gm().startedGame);
    EXPECT_EQ(Choice()._skillOptionDatas.size(), 3u);

    TakeCard(0);
    EXPECT_EQ(hidden, (std::vector<std::string>{"Popup_Choose"}));
    EXPECT_TRUE(Gm().startedGame);
    EXPECT_EQ(Gm().chooseValue, 8);
    EXPECT_EQ(Skills().selectedSkills.size(), 1u);
    EXPECT_EQ(Manager_Time::TimeScale(), 1);

    // Dropping what the opening recorded makes the count below exact: 7 kills, the 8th, and one
    // during the choice give 9.
    tasks.clear();
    for (int i = 0; i < 7; ++i) Gm().KillEnemy();
    EXPECT_FALSE(ChoiceOpen());
    EXPECT_NEAR(Gm().chooseImg->FillAmount(), 7.0f / 8.0f, 1e-6);
    Gm().KillEnemy();  // the 8th
    EXPECT_TRUE(ChoiceOpen());
    EXPECT_TRUE(Gm().isChoose);
    // Unlike the opening choice, one reached by kills stops the field.
    EXPECT_EQ(Manager_Time::TimeScale(), 0);
    EXPECT_EQ(Gm().chooseImg->FillAmount(), 1.0f);
    Gm().KillEnemy();  // a kill while choosing opens nothing more
    EXPECT_EQ(std::count(tasks.begin(), tasks.end(), DailyTaskType::KillEnermy), 9);

    TakeCard(1);  // the closing pause runs on unscaled time
    EXPECT_EQ(Manager_Time::TimeScale(), 1);
    EXPECT_EQ(Gm().chooseCount, 2);
    EXPECT_EQ(Gm().chooseValue, 10);
    EXPECT_EQ(Gm().chooseText->GetText(), "2");
    EXPECT_EQ(Gm().chooseImg->FillAmount(), 0.0f);
    // The new threshold is 10 and counting starts from zero. The kill made during the choice isn't
    // carried over: if it were, these nine would already open the next one.
    for (int i = 0; i < 9; ++i) Gm().KillEnemy();
    EXPECT_FALSE(ChoiceOpen());
    Gm().KillEnemy();
    EXPECT_TRUE(ChoiceOpen());
}

TEST_F(GMFlowTest, TakeAllForAnAdvertAtMostThreeTimesAndRefreshDrawsOtherCards) {
    StartBattle(1, 1);
    engine::ScriptedInput input(rt());
    // Round 0 uses the opening choice; the later rounds open their own. Three adverts are
    // accepted, and round 3 tries a fourth.
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        if (round > 0) Gm().OpenChoose();
        input.Step(20);
        const auto offer = Choice()._skillOptionDatas;
        const int64_t goldBefore = Gm().gold;
        // A copy of the levels before the advert, needed because taking the cards changes the map
        // itself.
        std::map<std::string, int> levels = Skills().selectedSkills;
        ASSERT_TRUE(input.PressButton("Btn_Ad"));
        input.Step(2);
        if (round < 3) {
            EXPECT_EQ(Skills().AdSelectCount, round + 1);
            int64_t goldCards = 0;
            for (const SkillOptionData* o : offer) {
                if (SkillManager::IsGoldCard(*o)) {
                    goldCards += o->Values[0];
                } else {
                    // A card not yet owned reads as 0 in the copy and must become 1; one already
                    // at 3 stays at 3.
                    EXPECT_EQ(Skills().selectedSkills[o->Id], std::min(levels[o->Id] + 1, 3)) << o->Id;
                }
            }
            // An offer can hold several gold cards, so their values are summed before the
            // comparison.
            EXPECT_EQ(Gm().gold - goldBefore, goldCards);
            Seconds(1.6);
            EXPECT_FALSE(ChoiceOpen());
        } else {
            // The fourth is ignored: the offer stays open and untaken.
            EXPECT_EQ(Skills().AdSelectCount, 3);
            EXPECT_EQ(Choice().adUseTxt->GetText(), "3/3");
            EXPECT_EQ(Skills().selectedSkills, levels);
            // The same wait that saw the popup close in the earlier rounds shows here that no
            // closing was started.
            Seconds(1.6);
            EXPECT_TRUE(ChoiceOpen());
        }
    }

    // Refresh: none of the shown records comes back.
    const auto shown = Choice()._skillOptionDatas;
    ASSERT_TRUE(input.PressButton("Btn_Refresh"));
    input.Step(2);
    EXPECT_TRUE(ChoiceOpen());
    for (const SkillOptionData* o : Choice()._skillOptionDatas)
        if (!SkillManager::IsGoldCard(*o)) {
            // Records are compared by address, so this asks whether the very same option returns.
            // Gold cards are left out because they may come back.
            EXPECT_EQ(std::count(shown.begin(), shown.end(), o), 0) << o->Id;
        }
    EXPECT_FALSE(Choice().isSelect);
}

TEST_F(GMFlowTest, WavesEnterByMoreBorderPointsCountDownBetweenWavesAndTheLastClearWins) {
    UseLevels([](nlohmann::json& levels) {
        nlohmann::json waves = nlohmann::json::array();
        for (int w = 0; w < 6; ++w)
            waves.push_back(
                {{"WaveMonsterDatas", {{{"Level", 1}, {"Monster", 1}}, {{"Level", 1}, {"Monster", 0}}}}});
        // The declared number and the list are kept equal, as the number alone can ask for more
        // waves than are listed.
        levels[0]["Wave"] = 6;
        levels[0]["WaveDatas"] = waves;
    });
    StartBattle(1, 1);
    TakeCard(0);
    EXPECT_EQ(WaveText(), "10");
    EXPECT_EQ(Waves()._currentWaveSpawnPoints.size(), 1u);  // lit during the opening countdown
    // 9.5 s is still inside the 10 s countdown; the 0.6 s below carries it to 10.1 s, into wave
    // one.
    Seconds(9.5);
    EXPECT_EQ(Waves().WaveNum(), 0);
    EXPECT_EQ(Gm().gold, 300 + 0);  // no income before wave 1
    Seconds(0.6);

    // Border points in use for each wave; the count stops at 8 because there are no more than
    // eight of them.
    const size_t points[] = {1, 2, 4, 6, 8, 8};
    for (int w = 0; w < 6; ++w) {
        SCOPED_TRACE(w);
        ASSERT_EQ(Waves().WaveNum(), w + 1);
        EXPECT_EQ(WaveText(), "Wave " + std::to_string(w + 1));
        EXPECT_EQ(Waves()._currentWaveSpawnPoints.size(), points[w]);
        EXPECT_EQ(Waves().totalEnemiesInCurrentWave, 2);
        // This is long enough for both entries to have come in, so the clear below finds the
        // complete wave.
        Seconds(4.1);  // two entries, 2 s apart
        EXPECT_EQ(Waves().monsterGroupBehaviours.size(), 2u);
        ClearWave(false);  // kills would open skill choices and stop the clock
        // After the sixth wave no countdown follows, so the checks for the next one must not run.
        if (w == 5) break;
        // The next countdown begins 1 s after a clear. From there 1.05 + 9.5 = 10.55 s is short of
        // the 11 s needed, and the last 0.6 s passes it.
        Seconds(1.05);
        EXPECT_EQ(WaveText(), "10");
        Seconds(9.5);
        EXPECT_EQ(Waves().WaveNum(), w + 1);
        Seconds(0.6);
    }
    EXPECT_FALSE(Gm().gameOver);
    Seconds(1.05);  // 1 s after the last clear: the win
    EXPECT_TRUE(Gm().block->ActiveSelf());
    Seconds(1.05);  // then 1 s unscaled to the popup
    EXPECT_TRUE(Popups().IsShown(PopupKey::Popup_Win));
    EXPECT_TRUE(Gm().gameOver);
}

TEST_F(GMFlowTest, LevelWithNoWavesWinsAsSoonAsTheWavesStart) {
    UseLevels([](nlohmann::json& levels) {
        // Both the number and the list are emptied, so the battle has levels but nothing to wait
        // for.
        levels[0]["Wave"] = 0;
        levels[0]["WaveDatas"] = nlohmann::json::array();
    });
    StartBattle(1, 1);
    TakeCard(0);
    Seconds(10.1);
    EXPECT_TRUE(Gm().block->ActiveSelf());
    Seconds(1.1);
    EXPECT_TRUE(Popups().IsShown(PopupKey::Popup_Win));
}

TEST_F(GMFlowTest, EntriesWithoutAGroupTemplateAreSkippedAndExtraWavesAreNotWaitedFor) {
    UseLevels([](nlohmann::json& levels) { levels[0]["Wave"] = 5; });  // only two are listed
    engine::LogCapture log;
    StartBattle(1, 1);
    // Done before the card is taken, so the templates are already gone when the countdown ends and
    // the first wave asks for them.
    std::erase_if(Waves().goblins, [](const GgoblinDatas& g) { return g.type == MonsterGroupType::Goblin; });
    TakeCard(0);
    Seconds(10.1);
    EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Warning, "asks for 5 waves but lists 2"));
    EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Error, "no group template of kind Goblin"));
    // Skipped entries must not count as enemies, or the wave would wait for units that never enter
    // and could not clear.
    EXPECT_EQ(Waves().totalEnemiesInCurrentWave, 0);
    // Both waves clear on their own: 2 s of spawning, 1 s, the 10 s countdown, then the second.
    Seconds(2 + 1 + 10 + 3 + 1);
    EXPECT_TRUE(Popups().IsShown(PopupKey::Popup_Win));
}

TEST_F(GMFlowTest, WithoutLevelDataTheBattleNeverStarts) {
    // An empty level list differs from a level with an empty wave list: the latter is won at once,
    // while this one neither starts nor ends.
    UseLevels([](nlohmann::json& levels) { levels = nlohmann::json::array(); });
    engine::LogCapture log;
    StartBattle(1, 1);
    TakeCard(0);
    // Three times the countdown, so a late start would show.
    Seconds(30);
    EXPECT_EQ(Waves().WaveNum(), 0);
    EXPECT_FALSE(Gm().gameOver);
    EXPECT_FALSE(Popups().IsShown(PopupKey::Popup_Win));
    EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Error, "[WaveSpawner] no level data"));
}

// One win: the share of health the castle has left, and the stars and gold it must earn from a
// reward of 100. The rows sit on either side of the star bounds.
struct WinRow {
    float healthFraction;
    int stars;
    int64_t gold;
};

TEST_F(GMFlowTest, WinRatesStarsCreditsScaledGoldKeepsTheBestAndSavesOnce) {
    // Level 1-3 rewards 100 gold; the frontier stands at 1-3.
    Save().Save.LastChapterIndex = 1;
    Save().Save.LastLevelIndex = 3;
    const WinRow rows[] = {{0.8f, 3, 100}, {0.799f, 2, 70}, {0.45f, 2, 70}, {0.449f, 1, 31}};
    // The save is deliberately carried from row to row. The first row earns 3 stars and moves the
    // frontier from 3 to 4; the weaker wins after it must lower neither.
    for (const WinRow& row : rows) {
        SCOPED_TRACE(row.healthFraction);
        StartBattle(1, 3);
        TakeCard(0);
        const int64_t before = Save().GetCurrency(CurrencyType::Gold);
        // Emptied after the battle has started, so the lists compared below hold only what the win
        // itself reports, once each.
        mainTasks.clear();
        tasks.clear();
        CastleOf().health = 1000 * row.healthFraction;
        EXPECT_EQ(Gm().GetStar(), row.stars);
        Gm().GameWin();
        Gm().GameOver();  // a loss in the second before the popup is a no-op
        // A win sets gameOver only later, with the popup, whereas a loss sets it at once.
        EXPECT_FALSE(Gm().gameOver);
        Seconds(1.05);
        ASSERT_TRUE(Popups().IsShown(PopupKey::Popup_Win));
        EXPECT_FALSE(Popups().IsShown(PopupKey::Popup_Lose));
        EXPECT_EQ(Save().GetCurrency(CurrencyType::Gold) - before, row.gold);
        EXPECT_EQ(Save().GetLevelSaveData(1, 3).Star, 3);  // the best so far
        EXPECT_EQ(tasks, (std::vector<DailyTaskType>{DailyTaskType::Battle}));
        EXPECT_EQ(mainTasks, (std::vector<MainTaskType>{MainTaskType::LevelCompleted}));
        // Only the first win was of the frontier level.
        EXPECT_EQ(Save().Save.LastLevelIndex, 4);

        // What the store holds is the whole result.
        Manager_Save stored(Managers::Get<Manager_Data>(), nullptr);
        EXPECT_EQ(stored.Save.LevelSaveDatas, Save().Save.LevelSaveDatas);
        EXPECT_EQ(stored.GetCurrency(CurrencyType::Gold), Save().GetCurrency(CurrencyType::Gold));
        EXPECT_EQ(stored.Save.LastLevelIndex, 4);
        // Left open, this popup could satisfy the next row's check before that row had won
        // anything.
        Popups().Hide(PopupKey::Popup_Win);
        Seconds(0.5);
    }
}

TEST_F(GMFlowTest, WinningTheLastLevelOfTheFrontierChapterOpensTheNextChapter) {
    Save().Save.LastChapterIndex = 1;
    // Level 23 is the last of chapter 1, so the frontier moves from 1-23 to 2-1 instead of to
    // 1-24.
    Save().Save.LastLevelIndex = 23;
    StartBattle(1, 23);
    TakeCard(0);
    Gm().GameWin();
    Seconds(1.05);
    EXPECT_EQ(Save().Save.LastChapterIndex, 2);
    EXPECT_EQ(Save().Save.LastLevelIndex, 1);

    // Home from the win popup: the level list reopens at the new frontier.
    engine::ScriptedInput input(rt());
    input.Step(30);
    ASSERT_TRUE(input.PressButton("Btn_Next"));
    Seconds(3);
    EXPECT_EQ(Save().Save.CurrentChapterIndex, 2);
    EXPECT_EQ(Save().Save.CurrentLevelIndex, 1);
    EXPECT_TRUE(Managers::Get<Manager_UI>()->IsReturnLevelPopup);
    EXPECT_EQ(rt().ActiveSceneName(), Content::MainScene);
}

TEST_F(GMFlowTest, LossThenReviveThenWin) {
    StartBattle(1, 1);
    OpenWaves();
    Seconds(2.1);
    ASSERT_EQ(Waves().monsterGroupBehaviours.size(), 1u);
    // Kept to show that neither a kill after the end nor the revive changes the count.
    const int kills = Gm()._totalEnemiesKilledThisGame;

    CastleOf().TakeDamage(1000);  // exactly 0 left fells it
    EXPECT_TRUE(CastleOf().dead);
    EXPECT_TRUE(Gm().gameOver);
    EXPECT_EQ(Manager_Time::TimeScale(), 1);  // the field runs on behind the popup
    Gm().KillEnemy();                         // not counted after the end
    EXPECT_EQ(Gm()._totalEnemiesKilledThisGame, kills);
    Seconds(1.05);
    EXPECT_TRUE(Popups().IsShown(PopupKey::Popup_Lose));
    Gm().GameWin();  // a win after the loss does nothing
    Seconds(1.1);
    EXPECT_FALSE(Popups().IsShown(PopupKey::Popup_Win));

    engine::ScriptedInput input(rt());
    input.Step(30);
    const int64_t beforeRevive = Gm().gold;
    ASSERT_TRUE(input.PressButton("Btn_Revive"));
    const int64_t revived = Gm().gold - beforeRevive;
    // One income payment may fall between the two readings of gold, so the 1000 from the revive is
    // accepted with or without it.
    EXPECT_TRUE(revived == 1000 || revived == 1000 + CastleOf().goldIncrease) << revived;
    input.Step(30);
    EXPECT_FALSE(Popups().IsShown(PopupKey::Popup_Lose));
    EXPECT_FALSE(Gm().gameOver);
    EXPECT_FALSE(CastleOf().dead);
    // The castle returns with 100 of its 1000 health. That share of 0.1 is under 0.45, which is
    // why the win at the end rates 1 star.
    EXPECT_FLOAT_EQ(CastleOf().health, 100);
    EXPECT_EQ(Gm()._totalEnemiesKilledThisGame, kills);

    ClearWave(false);
    // 1 s after the clear plus the 10 s countdown brings in wave two.
    Seconds(11.1);
    ASSERT_EQ(Waves().WaveNum(), 2);
    Seconds(2.1);
    ClearWave(false);
    // 1 s from the clear to the win and 1 s more to the popup.
    Seconds(2.2);
    ASSERT_TRUE(Popups().IsShown(PopupKey::Popup_Win));
    EXPECT_EQ(Gm().GetStar(), 1);
    EXPECT_EQ(Save().GetLevelSaveData(1, 1).Star, 1);
}

TEST_F(GMFlowTest, PauseFreezesTheCountdownThenRetryAndHome) {
    StartBattle(1, 2);
    TakeCard(0);
    engine::ScriptedInput input(rt());
    ASSERT_TRUE(input.PressButton("Btn_Pause"));
    EXPECT_EQ(Manager_Time::TimeScale(), 0);
    input.Step(30);
    // Called for the pointer it returns, which gives access to the level label.
    auto* pause = Popups().Show<Popup_Pause>(PopupKey::Popup_Pause);
    EXPECT_EQ(pause->levelTxt->GetText(), "1-2");
    const std::string countdown = WaveText();
    // Three seconds would change a running countdown, so an equal text means it stands still.
    Seconds(3);
    EXPECT_EQ(WaveText(), countdown);
    ASSERT_TRUE(input.PressButton("Btn_Close"));
    input.Step(30);
    EXPECT_EQ(Manager_Time::TimeScale(), 1);

    // A pause closed over an open choice keeps the battle frozen for the choice.
    Gm().isChoose = true;
    // The open choice is imitated by its flag and the stopped clock, without a popup. The flag has
    // to be taken back afterwards, or the later resumes would stay frozen too.
    Manager_Time::SetTimeScale(0);
    Popups().Show(PopupKey::Popup_Pause);
    input.Step(30);
    ASSERT_TRUE(input.PressButton("Btn_Close"));
    input.Step(30);
    EXPECT_EQ(Manager_Time::TimeScale(), 0);
    Gm().isChoose = false;

    // The reference turns empty when its object is destroyed, which proves that retry builds a new
    // GM instead of resetting the old one.
    engine::Ref<GM> first(&Gm());
    ASSERT_TRUE(input.PressButton("Btn_Pause"));
    input.Step(30);
    ASSERT_TRUE(input.PressButton("Btn_Retry"));
    input.Step(2);
    EXPECT_FALSE(first);
    ASSERT_TRUE(GM::Instance);
    EXPECT_EQ(rt().ActiveSceneName(), Content::GameScene);
    // Retry and home both leave from a paused battle, so the stopped clock must be set running
    // again on the way out.
    EXPECT_EQ(Manager_Time::TimeScale(), 1);
    EXPECT_TRUE(ChoiceOpen());  // a fresh battle opens with its choice

    Seconds(3.5);  // the loading overlay hides itself
    TakeCard(0);
    ASSERT_TRUE(input.PressButton("Btn_Pause"));
    input.Step(30);
    ASSERT_TRUE(input.PressButton("Btn_Home"));
    input.Step(2);
    EXPECT_EQ(rt().ActiveSceneName(), Content::MainScene);
    EXPECT_FALSE(GM::Instance);
    EXPECT_EQ(Manager_Time::TimeScale(), 1);
    EXPECT_FALSE(ChoiceOpen());
}

}  // namespace
