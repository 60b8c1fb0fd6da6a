// A scripted player on the real game over a real data folder: from the loading screen through the
// home screen, the level map, the preview and the squad choice into a battle, to its win and back
// to the level map. Its log,
// with what changes from run to run taken out, must equal golden/road_run.log
// (CASTLE_UPDATE_GOLDEN=1 rewrites it), and the save it leaves in prefs.sqlite3 must hold the
// progress.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <sstream>
#include <string>

#include "Battle/GM.h"
#include "Battle/MonsterBehaviour.h"
#include "Battle/MonsterGroupBehaviour.h"
#include "Battle/WaveSpawner.h"
#include "Content/GameScenes.h"
#include "JQ/Constants/GameSettings.h"
#include "JQ/Expansion/Expansion_AES.h"
#include "JQ/Managers/Manager_Signal.h"
#include "JQ/Managers/Managers.h"
#include "JQ/Managers/Scene/Manager_Popup.h"
#include "JQ/Managers/Scene/Manager_UI.h"
#include "UI/Popup_SoilderSelect.h"
#include "UI/UIMain.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/i18n/Localization.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Screen.h"
#include "engine/store/KeyValueStore.h"
#include "engine/text/DateTime.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/core/TempFolder.h"
#include "tests/engine/store/StoreFile.h"
#include "tests/game/GameTestWorld.h"

using namespace JQ;
using game::test::GameTestOptions;
using game::test::GameTestWorld;
namespace fs = std::filesystem;

namespace {

// Times, dates and the data folder differ from run to run.
std::string Normalise(const std::string& line, const std::string& dataDir) {
    std::string out = line;
    for (size_t at; (at = out.find(dataDir)) != std::string::npos;) out.replace(at, dataDir.size(), "<data>");
    out = std::regex_replace(
        out, std::regex(R"(\d{4}-\d{2}-\d{2}[T ]\d{2}:\d{2}:\d{2}(\.\d+)?([+-]\d{2}:\d{2})?)"), "<time>");
    out = std::regex_replace(out, std::regex(R"(\b\d{2}:\d{2}\b)"), "<mm:ss>");
    return out;
}

class RoadScriptedPlayer : public ::testing::Test {
protected:
    void SetUp() override {
        GameTestOptions options;
        options.seed = 11;
        options.utcTicks = engine::DateTime(2026, 3, 14, 7, 0, 0).Ticks();
        options.offsetTicks = 0;
        options.clockFollowsFrames = false;
        options.dataDir = folder.Path().string();
        engine::Screen::SetSize(1334, 750);
        world = std::make_unique<GameTestWorld>(options);
        // Every change of scene goes into the log, in the frame it happens.
        rt().AddSystem(engine::FramePhase::Late, [this] {
            if (rt().ActiveSceneName() == scene) return;
            scene = rt().ActiveSceneName();
            Note("scene " + scene);
        });
    }

    engine::Runtime& rt() { return world->Runtime(); }
    engine::ScriptedInput& input() { return world->Input(); }
    void Note(const std::string& what) { engine::Log::Info("[Script] " + what); }
    bool Shown(PopupKey key) { return Managers::Get<Manager_Popup>()->IsShown(key); }
    bool Press(const std::string& button) {
        Note("press " + button);
        bool ok = world->PressButton(button);
        world->Seconds(0.5);  // let the press and any show animation play out
        return ok;
    }

    engine::test::TempFolder folder{"castle-road", "CASTLE_KEEP_DATA"};
    std::unique_ptr<GameTestWorld> world;
    std::string scene;
};

TEST_F(RoadScriptedPlayer, FromLoadingThroughAWonBattleTheProgressReachesTheStore) {
    engine::LogCapture log;
    world->Boot();
    auto* bus = Managers::Get<Manager_Signal>();
    bus->Subscribe<Signal_PopupShow>(engine::ListenerKey::Named(this, "1"),
                                     [this](const Signal_PopupShow& s) { Note("shown " + s.value); });
    bus->Subscribe<Signal_PopupHide>(engine::ListenerKey::Named(this, "2"),
                                     [this](const Signal_PopupHide& s) { Note("hidden " + s.value); });

    // Loading screen, then the home screen once it is set up.
    ASSERT_TRUE(world->WaitUntil([&] { return scene == Content::MainScene; }, "the home scene", 10));
    ASSERT_TRUE(world->WaitUntil(
        [&] {
            UIMain* home = rt().FindComponent<UIMain>();
            return home && !home->blockObj->ActiveSelf() && !Managers::Get<Manager_UI>()->IsLoading;
        },
        "the home screen set up", 10));
    world->Seconds(0.2);

    ASSERT_TRUE(Press("Btn_Play"));
    ASSERT_TRUE(Shown(PopupKey::Popup_Level));
    ASSERT_TRUE(Press("Level_1"));
    ASSERT_TRUE(Shown(PopupKey::Popup_LevelReady));
    ASSERT_TRUE(Press("Btn_Troop"));
    ASSERT_TRUE(Shown(PopupKey::Popup_SoilderSelect));

    // Take the warrior out of slot 0 and drag it back in, onto slot 1.
    auto* squad = Managers::Get<Manager_Popup>()->Show<Popup_SoilderSelect>(PopupKey::Popup_SoilderSelect);
    engine::SceneObject* cell = squad->soilderUiItems.at(0)->GetSceneObject();
    Note("tap Slot_0");
    input().Tap(engine::ScriptedInput::ScreenCentre(squad->UIItems[0]->GetSceneObject()));
    Note("drag " + squad->soilderUiItems[0]->GetRole().Id + " onto Slot_1");
    const engine::Vector2 from = engine::ScriptedInput::ScreenCentre(cell);
    const engine::Vector2 to = engine::ScriptedInput::ScreenCentre(squad->UIItems[1]->GetSceneObject());
    input().Press(from);
    world->Seconds(0.2);
    for (int i = 1; i <= 6; ++i) {
        input().MoveTo(engine::Vector2::Lerp(from, to, i / 6.0f));
        input().Step();
    }
    input().Release(to);
    input().Step(2);
    Note("squad " + nlohmann::json(squad->selectedRoles).dump());
    ASSERT_TRUE(Press("Btn_Ok"));
    ASSERT_FALSE(Shown(PopupKey::Popup_SoilderSelect));

    ASSERT_TRUE(Press("Btn_Fight"));
    ASSERT_TRUE(world->WaitUntil([&] { return scene == Content::GameScene; }, "the battle scene", 10));
    ASSERT_TRUE(world->WaitUntilHidden(PopupKey::Popup_Loading, 10));

    // The battle: the opening card, then the script's soldiers beat every group as it comes
    // (the kills are not counted, so no further skill choice stops the clock).
    ASSERT_TRUE(world->WaitUntil([&] { return Shown(PopupKey::Popup_Choose); }, "the opening card", 10));
    world->Seconds(0.4);
    ASSERT_TRUE(Press("Card0"));
    ASSERT_TRUE(world->WaitUntil([&] { return !Shown(PopupKey::Popup_Choose); }, "the card taken", 10));
    Note("beat every wave");
    ASSERT_TRUE(world->WaitUntil(
        [&] {
            if (WaveSpawner* waves = WaveSpawner::Instance.Get())
                for (auto& ref : std::vector(waves->monsterGroupBehaviours)) {
                    MonsterGroupBehaviour* group = ref.Get();
                    if (!group || !group->GetSceneObject()->ActiveSelf()) continue;
                    for (auto& u : group->units)
                        if (u) {
                            u->health = 0;
                            u->GetSceneObject()->SetActive(false);
                        }
                    group->GetSceneObject()->SetActive(false);
                    waves->OnEnemyDefeated();
                }
            return Shown(PopupKey::Popup_Win);
        },
        "the win", 120));
    world->Seconds(0.6);
    ASSERT_TRUE(Press("Btn_Home"));
    ASSERT_TRUE(world->WaitUntil([&] { return scene == Content::MainScene; }, "the home scene", 10));
    // The home screen takes the player straight back to the level map.
    ASSERT_TRUE(world->WaitUntil([&] { return Shown(PopupKey::Popup_Level); }, "the level map", 10));
    world->Seconds(0.5);
    Note("quit");
    world.reset();  // the player closes the game

    // What the player leaves behind.
    auto stored = engine::test::ReadStoredKey(folder.Path() / engine::KeyValueStore::FileName, "SaveData");
    ASSERT_TRUE(stored);
    auto save = nlohmann::json::parse(Expansion::Decrypt(*stored, GameSettings::EncryptionKey()));
    EXPECT_EQ(save["CurrentChapterIndex"], 1);
    EXPECT_EQ(save["LastLevelIndex"], 2);  // the new frontier
    ASSERT_FALSE(save["LevelSaveDatas"].empty());
    EXPECT_EQ(save["LevelSaveDatas"][0]["Level"], 1);
    EXPECT_GE(save["LevelSaveDatas"][0]["Star"], 1);
    EXPECT_EQ(save["SelectedRoleIds"], nlohmann::json::array({"villager", "warrior"}));
    EXPECT_EQ(save["Currencies"]["Energy"], 30 - 5);

    // The run as a log, against the one kept in the tree.
    std::ostringstream run;
    for (const auto& e : log.Entries())
        run << "IWE"[static_cast<int>(e.level)] << " " << Normalise(e.message, folder.Path().string())
            << "\n";
    const fs::path golden = fs::path(CASTLE_SOURCE_DIR) / "tests/game/UI/golden/road_run.log";
    if (std::getenv("CASTLE_UPDATE_GOLDEN")) std::ofstream(golden) << run.str();
    std::ifstream in(golden);
    std::stringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(run.str(), expected.str())
        << "the road's log changed; CASTLE_UPDATE_GOLDEN=1 rewrites " << golden.string();
}

}  // namespace
