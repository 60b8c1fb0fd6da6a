/*
 * Runs popup tests through a fixed sequence. SetUp registers the bus, RegisterTemplate collects
 * resource records as JSON text, and Start writes them out once, then builds the registry, the
 * world and the popup manager. From then on the bus callbacks turn popup signals into strings such
 * as "show Popup_Win", in order of arrival.
 */
#pragma once
#include <string>
#include <vector>

#include "JQ/Constants/Signals.h"
#include "JQ/Expansion/Expansion_Signal.h"
#include "JQ/Managers/Manager_ResourceAsset.h"
#include "JQ/Managers/Manager_Signal.h"
#include "JQ/Managers/Managers.h"
#include "JQ/Managers/Scene/Manager_Popup.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/JQ/Managers/AssetsFixture.h"
#include "tests/engine/ui/UiTestWorld.h"

// A world with the signal bus, a resource registry over a throw-away assets folder and a popup
// layer, the way the root wires them. Templates are registered (RegisterTemplate) before Start().
class PopupFixture : public AssetsFixture {
protected:
    void SetUp() override {
        AssetsFixture::SetUp();
        // The manager list is shared by the whole process, so entries from an earlier test are
        // cleared first.
        JQ::Managers::RemoveAll();
        JQ::Managers::Add(&bus);
    }
    void TearDown() override {
        // The world goes first: its popup manager was given res, and the bus is still registered
        // while its objects are torn down.
        world.reset();
        res.reset();
        JQ::Managers::RemoveAll();
        JQ::Expansion::ForgetSignalBus(&bus);
        AssetsFixture::TearDown();
    }

    // Registers a template and lists it in the resource record under its own name.
    void RegisterTemplate(engine::Template t) {
        // Puts a comma before each record except the first, giving {..},{..}.
        if (!_records.empty()) _records += ",";
        _records += R"({"Id": ")" + t.name + R"(", "Category": "Template", "Objs": [")" + t.name + R"("]})";
        // Moved last, because t.name is read above.
        engine::TemplateRegistry::Register(std::move(t));
    }

    void Start() {
        // Must be on disk before the registry below is created.
        Write("data/resources/Test.json", R"({"Datas": [)" + _records + "]}");
        res = std::make_unique<JQ::Manager_ResourceAsset>();
        world = std::make_unique<engine::test::UiTestWorld>();
        engine::EventSystem::Ensure(world->runtime);
        auto* holder = world->runtime.CreateObject("Manager_Popup");
        popups = holder->AddComponent<JQ::Manager_Popup>();
        auto* canvas = engine::CreateCanvasObject("PopupCanvas", 100);
        // The three parents are set before Init is called.
        popups->obj_root = canvas;
        popups->obj_active = engine::CreateUIObject("Active", canvas);
        popups->obj_inactive = engine::CreateUIObject("Inactive", canvas);
        JQ::Managers::Add(popups->Init(res.get()));
        bus.Subscribe<JQ::Signal_PopupShow>(this, &PopupFixture::OnShown);
        bus.Subscribe<JQ::Signal_PopupHide>(this, &PopupFixture::OnHidden);
    }

    void OnShown(const JQ::Signal_PopupShow& s) { signals.push_back("show " + s.value); }
    void OnHidden(const JQ::Signal_PopupHide& s) { signals.push_back("hide " + s.value); }

    engine::Runtime& rt() { return world->runtime; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt().Step();
    }

    JQ::Manager_Signal bus;
    std::unique_ptr<JQ::Manager_ResourceAsset> res;
    std::unique_ptr<engine::test::UiTestWorld> world;
    // Owned by the world, so it dangles once TearDown has reset it.
    JQ::Manager_Popup* popups = nullptr;
    std::vector<std::string> signals;

private:
    std::string _records;
};
