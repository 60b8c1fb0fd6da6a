#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Content/GameScenes.h"
#include "JQ/Managers/Manager_Save.h"
#include "JQ/Managers/Managers.h"
#include "JQ/Managers/Scene/Manager_FloatText.h"
#include "JQ/Managers/Scene/Manager_Popup.h"
#include "JQ/Managers/Scene/Manager_UI.h"
#include "JQ/UI/UIItem.h"
#include "UI/UIMain.h"
#include "engine/core/Clock.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Screen.h"
#include "engine/store/MemoryKeyValueStore.h"
#include "engine/text/DateTime.h"
#include "tests/game/GameTestWorld.h"

namespace JQ::testing {

// The home screens over the game test world: the real game from the start-up scene, over an
// in-memory store, a manual clock that moves only when a test moves it, and scripted input.
// Set the save up in a test's body, then EnterHome().
class RoadWorld : public ::testing::Test {
protected:
    void SetUp() override {
        game = std::make_unique<game::test::GameTestWorld>(
            game::test::GameTestOptions{.seed = 7,
                                        .utcTicks = engine::DateTime(2026, 3, 14, 7, 0, 0).Ticks(),
                                        .offsetTicks = 0,
                                        .clockFollowsFrames = false});
        engine::Screen::SetSize(1334, 750);  // the window of the design size
        clock = &game->Clock();
        store = &game->Store();
        game->Boot();
        save = Managers::Get<Manager_Save>();
        ui = Managers::Get<Manager_UI>();
        popups = Managers::Get<Manager_Popup>();
        ASSERT_TRUE(save && ui && popups);
    }
    void TearDown() override { game.reset(); }

    engine::Runtime& rt() { return game->Runtime(); }
    engine::ScriptedInput& Input() { return game->Input(); }
    Save& Record() { return save->Save; }
    void Frontier(int chapter, int level) {
        Record().LastChapterIndex = chapter;
        Record().LastLevelIndex = level;
    }
    void Seconds(double s) { game->Seconds(s); }
    bool WaitUntil(const std::function<bool()>& done, double maxSeconds = 10) {
        return game->WaitUntil(done, "the home screen's condition", maxSeconds);
    }
    // Loads the home scene straight away, skipping the loading screen, and waits for it.
    UIMain* EnterHome() {
        rt().LoadScene(Content::MainScene);
        WaitUntil(
            [this] { return rt().ActiveSceneName() == Content::MainScene && rt().FindComponent<UIMain>(); });
        home = rt().FindComponent<UIMain>();
        Seconds(0.05);  // a moment on it: its entry step sets it up once the loading is over
        return home;
    }
    bool Press(const std::string& name) { return game->PressButton(name); }
    bool Shown(PopupKey key) const { return popups->IsShown(key); }
    // Shown and past its show animation.
    bool WaitShown(PopupKey key) { return game->WaitUntilShown(key); }
    bool WaitHidden(PopupKey key) { return game->WaitUntilHidden(key); }
    std::string FloatText() const {
        auto* f = Managers::Get<Manager_FloatText>();
        engine::SceneObject* o = f ? f->Current() : nullptr;
        UIItem* item = o ? o->GetComponent<UIItem>() : nullptr;
        engine::Text* t = item ? item->Get<engine::Text>(0) : nullptr;
        return t ? t->GetText() : "";
    }
    int64_t Energy() { return save->GetCurrency(CurrencyType::Energy); }
    int64_t Gold() { return save->GetCurrency(CurrencyType::Gold); }
    engine::SceneObject* Find(const std::string& name) {
        return engine::ScriptedInput::FindActive(rt(), name);
    }

    std::unique_ptr<game::test::GameTestWorld> game;
    engine::ManualClock* clock = nullptr;
    engine::MemoryKeyValueStore* store = nullptr;
    Manager_Save* save = nullptr;
    Manager_UI* ui = nullptr;
    Manager_Popup* popups = nullptr;
    UIMain* home = nullptr;
};

}  // namespace JQ::testing
