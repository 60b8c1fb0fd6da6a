#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Content/GameScenes.h"
#include "JQ/Constants/GameSettings.h"
#include "JQ/Managers/Manager_Save.h"
#include "JQ/Managers/Managers.h"
#include "JQ/Managers/Scene/Manager_FloatText.h"
#include "JQ/Managers/Scene/Manager_Popup.h"
#include "JQ/Managers/Scene/Manager_UI.h"
#include "JQ/UI/UIItem.h"
#include "UI/UIMain.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/i18n/Localization.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Screen.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryKeyValueStore.h"
#include "engine/text/DateTime.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/ui/UiTestWorld.h"

namespace JQ::testing {

// The real game from the start-up scene: the root with its managers over an in-memory store and
// a manual clock, and scripted input. Set the save up in a test's body, then EnterHome().
class RoadWorld : public ::testing::Test {
protected:
    void SetUp() override {
        Managers::RemoveAll();
        engine::Localization::Reset();
        clock = std::make_shared<engine::ManualClock>(engine::DateTime(2026, 3, 14, 7, 0, 0).Ticks(), 0);
        engine::Clock::Set(clock);
        store = std::make_shared<engine::MemoryKeyValueStore>();
        engine::KeyValueStore::Set(store);
        engine::RandomStreams::SeedAll(7);
        engine::Screen::SetSize(1334, 750);  // the window of the design size
        Content::RegisterGameScenes(rt());
        rt().LoadSceneImmediate(Content::LaunchScene);
        save = Managers::Get<Manager_Save>();
        ui = Managers::Get<Manager_UI>();
        popups = Managers::Get<Manager_Popup>();
        ASSERT_TRUE(save && ui && popups);
    }
    void TearDown() override {
        engine::Tweens::KillAll();
        rt().Quit();
        Managers::RemoveAll();
        engine::KeyValueStore::Reset();
        engine::Clock::Reset();
        engine::Localization::Reset();
        engine::Settings::Reset();
    }

    engine::Runtime& rt() { return world.runtime; }
    Save& Record() { return save->Save; }
    void Frontier(int chapter, int level) {
        Record().LastChapterIndex = chapter;
        Record().LastLevelIndex = level;
    }
    void Seconds(double s) { input.Step(static_cast<int>(s * 60 + 0.5)); }
    bool WaitUntil(const std::function<bool()>& done, double maxSeconds = 10) {
        for (int i = 0; i < static_cast<int>(maxSeconds * 60); ++i) {
            if (done()) return true;
            input.Step(1);
        }
        return done();
    }
    // Loads the home scene straight away and lets its entry step run.
    UIMain* EnterHome() {
        rt().LoadScene(Content::MainScene);
        input.Step(3);
        home = rt().FindComponent<UIMain>();
        return home;
    }
    bool Press(const std::string& name) {
        bool ok = input.PressButton(name);
        input.Step(1);
        return ok;
    }
    bool Shown(PopupKey key) const { return popups->IsShown(key); }
    // Waits out the show animation of a popup.
    bool WaitShown(PopupKey key) {
        bool ok = WaitUntil([&] { return Shown(key); }, 2);
        Seconds(0.5);
        return ok;
    }
    bool WaitHidden(PopupKey key) {
        bool ok = WaitUntil([&] { return !Shown(key); }, 2);
        Seconds(0.5);
        return ok;
    }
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

    engine::test::UiTestWorld world;
    engine::ScriptedInput input{world.runtime};
    std::shared_ptr<engine::ManualClock> clock;
    std::shared_ptr<engine::MemoryKeyValueStore> store;
    Manager_Save* save = nullptr;
    Manager_UI* ui = nullptr;
    Manager_Popup* popups = nullptr;
    UIMain* home = nullptr;
};

}  // namespace JQ::testing
