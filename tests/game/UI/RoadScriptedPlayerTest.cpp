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
#include "tests/engine/store/StoreFile.h"
#include "tests/engine/ui/UiTestWorld.h"

using namespace JQ;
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
        Managers::RemoveAll();
        engine::Localization::Reset();
        dir = fs::temp_directory_path() / ("castle-road-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        previousDataDir = engine::Application::DataDir();
        engine::Application::SetDataDir(dir.string());
        engine::KeyValueStore::Reset();  // the next use opens prefs.sqlite3 in the folder
        engine::Settings::LoadDefault();
        engine::Clock::Set(
            std::make_shared<engine::ManualClock>(engine::DateTime(2026, 3, 14, 7, 0, 0).Ticks(), 0));
        engine::RandomStreams::SeedAll(11);
        engine::Screen::SetSize(1334, 750);
    }
    void TearDown() override {
        engine::Tweens::KillAll();
        Managers::RemoveAll();
        engine::KeyValueStore::Reset();
        engine::Application::SetDataDir(previousDataDir);
        engine::Clock::Reset();
        engine::Settings::Reset();
        engine::Localization::Reset();
        fs::remove_all(dir);
    }

    engine::Runtime& rt() { return world.runtime; }
    void Note(const std::string& what) { engine::Log::Info("[Script] " + what); }
    // Steps until done, noting every change of scene; false after maxSeconds of game time.
    bool Until(const std::function<bool()>& done, double maxSeconds = 10) {
        for (int i = 0; i < static_cast<int>(maxSeconds * 60); ++i) {
            if (done()) return true;
            input.Step(1);
            if (rt().ActiveSceneName() != scene) {
                scene = rt().ActiveSceneName();
                Note("scene " + scene);
            }
        }
        return done();
    }
    bool Shown(PopupKey key) { return Managers::Get<Manager_Popup>()->IsShown(key); }
    bool Press(const std::string& button) {
        Note("press " + button);
        bool ok = input.PressButton(button);
        Until([] { return false; }, 0.5);  // let the press and any show animation play out
        return ok;
    }

    engine::test::UiTestWorld world;
    engine::ScriptedInput input{world.runtime};
    fs::path dir;
    std::string previousDataDir;
    std::string scene;
};

TEST_F(RoadScriptedPlayer, FromLoadingThroughAWonBattleTheProgressReachesTheStore) {
    engine::LogCapture log;
    Content::RegisterGameScenes(rt());
    rt().LoadSceneImmediate(Content::LaunchScene);
    scene = rt().ActiveSceneName();
    Note("scene " + scene);
    auto* bus = Managers::Get<Manager_Signal>();
    bus->Subscribe<Signal_PopupShow>(engine::ListenerKey::Named(this, "1"),
                                     [this](const Signal_PopupShow& s) { Note("shown " + s.value); });
    bus->Subscribe<Signal_PopupHide>(engine::ListenerKey::Named(this, "2"),
                                     [this](const Signal_PopupHide& s) { Note("hidden " + s.value); });

    // Loading screen, then the home screen once it is set up.
    ASSERT_TRUE(Until([&] { return scene == Content::MainScene; }));
    ASSERT_TRUE(Until([&] {
        UIMain* home = rt().FindComponent<UIMain>();
        return home && !home->blockObj->ActiveSelf() && !Managers::Get<Manager_UI>()->IsLoading;
    }));
    Until([] { return false; }, 0.2);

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
    input.Tap(engine::ScriptedInput::ScreenCentre(squad->UIItems[0]->GetSceneObject()));
    Note("drag " + squad->soilderUiItems[0]->GetRole().Id + " onto Slot_1");
    const engine::Vector2 from = engine::ScriptedInput::ScreenCentre(cell);
    const engine::Vector2 to = engine::ScriptedInput::ScreenCentre(squad->UIItems[1]->GetSceneObject());
    input.Press(from);
    Until([] { return false; }, 0.2);
    for (int i = 1; i <= 6; ++i) {
        input.MoveTo(engine::Vector2::Lerp(from, to, i / 6.0f));
        input.Step();
    }
    input.Release(to);
    input.Step(2);
    Note("squad " + nlohmann::json(squad->selectedRoles).dump());
    ASSERT_TRUE(Press("Btn_Ok"));
    ASSERT_FALSE(Shown(PopupKey::Popup_SoilderSelect));

    ASSERT_TRUE(Press("Btn_Fight"));
    ASSERT_TRUE(Until([&] { return scene == Content::GameScene; }));
    ASSERT_TRUE(Until([&] { return !Shown(PopupKey::Popup_Loading); }));

    // The battle: the opening card, then the script's soldiers beat every group as it comes
    // (the kills are not counted, so no further skill choice stops the clock).
    ASSERT_TRUE(Until([&] { return Shown(PopupKey::Popup_Choose); }));
    Until([] { return false; }, 0.4);
    ASSERT_TRUE(Press("Card0"));
    ASSERT_TRUE(Until([&] { return !Shown(PopupKey::Popup_Choose); }));
    Note("beat every wave");
    ASSERT_TRUE(Until(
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
        120));
    Until([] { return false; }, 0.6);
    ASSERT_TRUE(Press("Btn_Home"));
    ASSERT_TRUE(Until([&] { return scene == Content::MainScene; }));
    // The home screen takes the player straight back to the level map.
    ASSERT_TRUE(Until([&] { return Shown(PopupKey::Popup_Level); }));
    Until([] { return false; }, 0.5);
    Note("quit");
    rt().Quit();
    Managers::RemoveAll();
    engine::KeyValueStore::Reset();

    // What the player leaves behind.
    auto stored = engine::test::ReadStoredKey(dir / engine::KeyValueStore::FileName, "SaveData");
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
        run << "IWE"[static_cast<int>(e.level)] << " " << Normalise(e.message, dir.string()) << "\n";
    const fs::path golden = fs::path(CASTLE_SOURCE_DIR) / "tests/game/UI/golden/road_run.log";
    if (std::getenv("CASTLE_UPDATE_GOLDEN")) std::ofstream(golden) << run.str();
    std::ifstream in(golden);
    std::stringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(run.str(), expected.str())
        << "the road's log changed; CASTLE_UPDATE_GOLDEN=1 rewrites " << golden.string();
}

}  // namespace
