#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Battle/Castle.h"
#include "Battle/GM.h"
#include "Battle/MonsterBehaviour.h"
#include "Battle/MonsterGroupBehaviour.h"
#include "Battle/Popup_Choose.h"
#include "Battle/SkillManager.h"
#include "Battle/SkillOptionItem.h"
#include "Battle/WaveSpawner.h"
#include "Content/GameScenes.h"
#include "JQ/Constants/Signals.h"
#include "JQ/Managers/Manager_Save.h"
#include "JQ/Managers/Manager_Signal.h"
#include "JQ/Managers/Manager_Time.h"
#include "JQ/Managers/Managers.h"
#include "JQ/Managers/Scene/Manager_Popup.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/i18n/Localization.h"
#include "engine/input/ScriptedInput.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryKeyValueStore.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/ui/UiTestWorld.h"

namespace JQ::testing {

// The start-up scene's managers over an in-memory store and a fixed clock, then the battle
// scene for a chosen level. Monster groups are the scene's stand-ins; the script kills their
// units when it wants a kill.
class BattleTest : public ::testing::Test {
protected:
    void SetUp() override {
        Managers::RemoveAll();
        engine::Localization::Reset();
        engine::KeyValueStore::Set(std::make_shared<engine::MemoryKeyValueStore>());
        engine::Clock::Set(std::make_shared<engine::ManualClock>(638000000000000000LL, 0));
        engine::RandomStreams::SeedAll(11);
        Content::RegisterGameScenes(rt());
        rt().LoadSceneImmediate(Content::LaunchScene);
        Managers::Get<Manager_Signal>()->Subscribe<Signal_PopupHide>(this, &BattleTest::OnHidden);
        Managers::Get<Manager_Signal>()->Subscribe<Signal_TaskProgress>(this, &BattleTest::OnTask);
        Managers::Get<Manager_Signal>()->Subscribe<Signal_MainTaskProgress>(this, &BattleTest::OnMainTask);
    }
    void TearDown() override {
        if (auto* bus = Managers::Get<Manager_Signal>()) {
            bus->Unsubscribe<Signal_PopupHide>(this, &BattleTest::OnHidden);
            bus->Unsubscribe<Signal_TaskProgress>(this, &BattleTest::OnTask);
            bus->Unsubscribe<Signal_MainTaskProgress>(this, &BattleTest::OnMainTask);
        }
        engine::Tweens::KillAll();
        Managers::RemoveAll();
        engine::Localization::Reset();
        Manager_Time::Reset();
        engine::KeyValueStore::Reset();
        engine::Clock::Reset();
    }
    void OnHidden(const Signal_PopupHide& s) { hidden.push_back(s.value); }
    void OnTask(const Signal_TaskProgress& s) { tasks.push_back(s.TaskType); }
    void OnMainTask(const Signal_MainTaskProgress& s) { mainTasks.push_back(s.TaskType); }

    engine::Runtime& rt() { return world.runtime; }
    Manager_Save& Save() { return *Managers::Get<Manager_Save>(); }
    Manager_Popup& Popups() { return *Managers::Get<Manager_Popup>(); }
    GM& Gm() { return *GM::Instance.Get(); }
    WaveSpawner& Waves() { return *WaveSpawner::Instance.Get(); }
    JQ::Castle& CastleOf() { return *Castle::Instance.Get(); }
    SkillManager& Skills() { return *Gm().SkillManager(); }

    // Stores the level in the save as the level preview does, then loads the battle.
    void StartBattle(int chapter, int level) {
        Save().Save.CurrentChapterIndex = chapter;
        Save().Save.CurrentLevelIndex = level;
        rt().LoadSceneImmediate(Content::GameScene);
        rt().Step();
        ASSERT_TRUE(GM::Instance);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt().Step();
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }

    bool ChoiceOpen() { return Popups().IsShown(PopupKey::Popup_Choose); }
    Popup_Choose& Choice() { return *Popups().Show<Popup_Choose>(PopupKey::Popup_Choose); }
    // Taps card i of the open choice and waits until the popup is gone.
    void TakeCard(int i) {
        engine::ScriptedInput input(rt());
        input.Step(20);  // past the show animation
        ASSERT_TRUE(input.PressButton("Card" + std::to_string(i)));
        const size_t before = hidden.size();
        for (int guard = 0; guard < 240 && hidden.size() == before; ++guard) rt().Step();
        ASSERT_FALSE(ChoiceOpen());
    }
    // Takes the opening choice and runs the 10 s countdown: wave 1 is on.
    void OpenWaves() {
        TakeCard(0);
        Seconds(10.1);
        ASSERT_EQ(Waves().WaveNum(), 1);
    }

    // The script's soldiers: every unit of the current wave's groups dies (each a kill for the
    // battle manager), then each group reports its defeat as a beaten group does.
    int KillWaveGroups(bool countKills = true) {
        int groups = 0;
        const auto list = Waves().monsterGroupBehaviours;
        for (auto& ref : list) {
            MonsterGroupBehaviour* group = ref.Get();
            if (!group || !group->GetSceneObject()->ActiveSelf()) continue;
            for (auto& u : group->units) {
                if (!u) continue;
                u->health = 0;
                u->GetSceneObject()->SetActive(false);
                if (countKills) Gm().KillEnemy();
            }
            group->GetSceneObject()->SetActive(false);
            Waves().OnEnemyDefeated();
            ++groups;
        }
        return groups;
    }
    // Kills groups as they appear until the current wave has all its defeats.
    void ClearWave(bool countKills = true) {
        for (int guard = 0; guard < 60 * 60 && Waves().waitingForWaveClear &&
                            Waves().defeatedEnemiesInCurrentWave < Waves().totalEnemiesInCurrentWave;
             ++guard) {
            KillWaveGroups(countKills);
            rt().Step();
        }
    }

    engine::test::UiTestWorld world;
    std::vector<std::string> hidden;
    std::vector<DailyTaskType> tasks;
    std::vector<MainTaskType> mainTasks;
};

}  // namespace JQ::testing
