/*
 * Builds the world that hub tests run in and records what is announced on the signal bus. SetUp
 * attaches the recorder before any hub exists, so announcements made while the hub wakes are
 * recorded too. A test then calls MakeHub, or MakeHubWorld when it wants the surroundings without
 * the hub, and moves time through the manual clock or Steps. The world owns the pool, the canvas
 * and the hub, so the raw pointers to them hold only as long as rt does.
 */
#pragma once
#include <string>
#include <vector>

#include "JQ/Managers/Scene/Manager_FloatText.h"
#include "JQ/Managers/Scene/Manager_Pool.h"
#include "JQ/Managers/Scene/Manager_UI.h"
#include "engine/scene/Runtime.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "game/JQ/Managers/SaveFixture.h"

namespace JQ::testing {

// Records the hub's announcements in the order they came.
struct HubSignals {
    std::vector<std::string> names;
    std::vector<std::string> energyTimes;
    std::vector<CurrencyType> refreshed;
    std::vector<int32_t> idleMinutes;

    // Each listener key pairs this recorder with its own number, which keeps the seven
    // subscriptions distinct. The handlers capture this, so the recorder must stay at its address
    // and outlive further announcements on the bus.
    void Attach(Manager_Signal& bus) {
        bus.Subscribe<Signal_EnergyTime>(
            engine::ListenerKey::Named(this, "1"),
            [this](const Signal_EnergyTime& s) { energyTimes.push_back(s.value); });
        bus.Subscribe<Signal_RefreshCurrency>(
            engine::ListenerKey::Named(this, "2"),
            [this](const Signal_RefreshCurrency& s) { refreshed.push_back(s.value); });
        bus.Subscribe<Signal_AdCountReset>(
            engine::ListenerKey::Named(this, "3"),
            [this](const Signal_AdCountReset&) { names.push_back("AdCountReset"); });
        bus.Subscribe<Signal_WheelCountChange>(
            engine::ListenerKey::Named(this, "4"),
            [this](const Signal_WheelCountChange&) { names.push_back("WheelCountChange"); });
        bus.Subscribe<Signal_DailyRefresh>(
            engine::ListenerKey::Named(this, "5"),
            [this](const Signal_DailyRefresh&) { names.push_back("DailyRefresh"); });
        bus.Subscribe<Signal_SevenDayRefresh>(
            engine::ListenerKey::Named(this, "6"),
            [this](const Signal_SevenDayRefresh&) { names.push_back("SevenDayRefresh"); });
        bus.Subscribe<Signal_IdleRefresh>(
            engine::ListenerKey::Named(this, "7"),
            [this](const Signal_IdleRefresh& s) { idleMinutes.push_back(s.Minutes); });
    }
    void Clear() {
        names.clear();
        energyTimes.clear();
        refreshed.clear();
        idleMinutes.clear();
    }
};

// A save over a manual clock, the bus, the configuration, a pool and the hub on a canvas, all
// in the registry. The hub's clocks are run by calling Update or by stepping the world.
class HubTestBase : public SaveTestBase {
protected:
    void SetUp() override {
        SaveTestBase::SetUp();
        hub.Attach(*bus);
    }
    void TearDown() override {
        // The order matters: tweens are stopped and the registry is emptied while the world still
        // exists, so neither is left pointing at objects that rt.reset() destroys. A test that
        // built no world has no rt and skips the tweens.
        if (rt) engine::Tweens::KillAll();
        Managers::RemoveAll();
        rt.reset();
        SaveTestBase::TearDown();
    }

    // Local wall-clock time of the manual clock.
    void SetLocal(const engine::DateTime& local) { clock->SetUtcTicks(local.Ticks() - TestOffsetTicks); }

    // The managers the hub reads, a world with a pool and the UI canvas.
    void MakeHubWorld() {
        MakeSave();
        Managers::Add(bus.get());
        Managers::Add(data.get());
        Managers::Add(save.get());
        rt = std::make_unique<engine::Runtime>();
        auto* poolObj = rt->CreateObject("Manager_Pool");
        pool = poolObj->AddComponent<Manager_Pool>();
        pool->obj_active = rt->CreateObject("Active", poolObj);
        auto* inactive = rt->CreateObject("Inactive", poolObj);
        // Whatever is parked below this object is inactive through its parent, whatever its own
        // flag says.
        inactive->SetActive(false);
        pool->obj_inactive = inactive;
        Managers::Add(pool);
        canvas = engine::CreateCanvasObject("UICanvas");
    }

    Manager_UI& MakeHub() {
        // MakeHub builds the world itself, so a test calls one of the two; calling both would
        // replace the first runtime.
        MakeHubWorld();
        ui = rt->CreateObject("Manager_UI")->AddComponent<Manager_UI>();
        // The canvas and the registry entry have to be in place before InAwake, which is called by
        // hand here.
        ui->UICanvas = canvas->GetComponent<engine::Canvas>();
        Managers::Add(ui);
        ui->InAwake();
        return *ui;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) rt->Step();
    }

    HubSignals hub;
    std::unique_ptr<engine::Runtime> rt;
    Manager_Pool* pool = nullptr;
    engine::SceneObject* canvas = nullptr;
    Manager_UI* ui = nullptr;
};

}  // namespace JQ::testing
