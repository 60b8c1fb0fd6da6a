/*
 * Checks that handlers tied to a destroyed component are skipped by countdowns, the signal bus,
 * buttons and the button listener manager. Each case gives one function that attaches an owner and
 * one that fires the source. The loop attaches two owners to a fresh rig, destroys one, fires once
 * and compares their counters. Member handlers and lambdas under an owner's key are both covered.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "JQ/Constants/Signals.h"
#include "JQ/Managers/Manager_ButtonListener.h"
#include "JQ/Managers/Manager_Countdown.h"
#include "JQ/Managers/Manager_Signal.h"
#include "JQ/Managers/Manager_Time.h"
#include "engine/core/ListenerKey.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

using namespace JQ;

namespace {

// Counts into storage that outlives it, so a call after its death shows as a count (and under
// ASan as a use after free), not as silence.
struct Owner : engine::Component {
    // Must be set before a handler is attached, since the lambda cases copy this pointer at that
    // moment.
    int* hits = nullptr;
    void OnSeconds(int32_t) { ++*hits; }
    void OnDone() { ++*hits; }
    void OnHide(const Signal_PopupHide&) { ++*hits; }
    void OnClick() { ++*hits; }
};

// What the handlers are stored in: countdowns, the bus and buttons all outlive the screens
// that subscribe to them.
struct Rig {
    Rig() {
        // Comes first because the countdown's end below is reckoned from this clock.
        Manager_Time::Reset();
        button = rt.CreateObject("button")->AddComponent<engine::Button>();
        // The end lies 100 s ahead, so the countdown is still running when the update case fires.
        // The completion case moves the end itself.
        countdown.Start(
            std::make_shared<CountdownInfo>("c", Manager_Time::UtcNow().AddSeconds(100), true, false));
    }
    engine::Runtime rt;
    Manager_Signal bus;
    Manager_Countdown countdown;
    Manager_ButtonListener buttons;
    engine::Button* button = nullptr;
    std::vector<std::string> actionIds;
};

struct Case {
    const char* name;
    std::function<void(Rig&, Owner*)> attach;
    std::function<void(Rig&)> fire;
};

// Two owners wired the same way; one dies, then the source fires: the living one is called,
// the dead one is skipped.
TEST(DeadOwner, AHandlerWhoseOwnerIsGoneIsSkipped) {
    const std::vector<Case> cases{
        {"countdown update",
         [](Rig& r, Owner* o) {
             r.countdown.SubscribeUpdate("c", engine::Listener<int32_t>::Of(o, &Owner::OnSeconds),
                                         ListenerStatus::Add);
         },
         [](Rig& r) { r.countdown.InUpdate(); }},
        {"countdown completion",
         [](Rig& r, Owner* o) {
             r.countdown.SubscribeCompleted("c", engine::Listener<>::Of(o, &Owner::OnDone),
                                            ListenerStatus::Add);
         },
         [](Rig& r) {
             // Puts the end one second into the past, so the update on the next line finds the
             // countdown finished.
             r.countdown.RefreshTime("c", Manager_Time::UtcNow().AddSeconds(-1));
             r.countdown.InUpdate();
         }},
        {"signal handler", [](Rig& r, Owner* o) { r.bus.Subscribe<Signal_PopupHide>(o, &Owner::OnHide); },
         [](Rig& r) { r.bus.Fire(Signal_PopupHide("x")); }},
        {"signal lambda under its owner's key",
         [](Rig& r, Owner* o) {
             // The lambda holds the counter and not the owner, so calling it after the owner's
             // death would still count. Only the key links it to the owner's life.
             int* hits = o->hits;
             r.bus.Subscribe<Signal_PopupHide>(engine::ListenerKey::Named(o, "hide"),
                                               [hits](const Signal_PopupHide&) { ++*hits; });
         },
         [](Rig& r) { r.bus.Fire(Signal_PopupHide("x")); }},
        {"button click", [](Rig& r, Owner* o) { r.button->onClick.AddListener(o, &Owner::OnClick); },
         [](Rig& r) { r.button->Press(); }},
        {"button lambda under its owner's key",
         [](Rig& r, Owner* o) {
             // Taken out here for the same reason as in the signal case: nothing in the lambda
             // itself depends on the owner.
             int* hits = o->hits;
             r.button->onClick.AddListener(engine::ListenerKey::Named(o, "click"), [hits] { ++*hits; });
         },
         [](Rig& r) { r.button->Press(); }},
        {"button listener action",
         [](Rig& r, Owner* o) {
             // The id comes from the list's size, so the kept owner gets "id0" and the gone one
             // "id1", and neither replaces the other.
             r.actionIds.push_back("id" + std::to_string(r.actionIds.size()));
             r.buttons.Add(r.actionIds.back(), engine::Listener<>::Of(o, &Owner::OnClick), true);
         },
         [](Rig& r) {
             // Runs both actions, so the dead owner's id is looked up and called too and must do
             // nothing.
             for (const auto& id : r.actionIds) r.buttons.Get(id)();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig for each case keeps handlers of one case from being called in the next.
        Rig rig;
        int keptHits = 0, goneHits = 0;
        Owner* kept = rig.rt.CreateObject("kept")->AddComponent<Owner>();
        engine::SceneObject* goneObject = rig.rt.CreateObject("gone");
        Owner* gone = goneObject->AddComponent<Owner>();
        kept->hits = &keptHits;
        gone->hits = &goneHits;
        c.attach(rig, kept);
        c.attach(rig, gone);
        keptHits = goneHits = 0;  // a countdown reports at once when subscribed

        // Destroys at once, with no frame in between, so the owner is already dead when the source
        // fires.
        rig.rt.DestroyImmediate(goneObject);
        c.fire(rig);
        // Exactly one: the living owner is neither lost along with the dead one nor called twice.
        EXPECT_EQ(keptHits, 1);
        EXPECT_EQ(goneHits, 0);
    }
}

}  // namespace
