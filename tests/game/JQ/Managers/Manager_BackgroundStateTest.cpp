/*
 * Checks how Manager_BackgroundState merges pause and focus events into one background signal. The
 * fixture subscribes to all three signals and writes each as text, such as "Pause(true)", into one
 * list, so the tests compare order as well as content. One test feeds events straight to a fresh
 * component, the other sends them through the runtime and checks the log too.
 */
#include <gtest/gtest.h>

#include "JQ/Constants/Signals.h"
#include "JQ/Managers/Manager_Signal.h"
#include "JQ/Managers/Managers.h"
#include "JQ/Managers/Scene/Manager_BackgroundState.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"

using namespace JQ;
using engine::LogCapture;
using engine::LogLevel;

namespace {

class BackgroundStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        Managers::RemoveAll();
        // The bus is registered before the component is created, so the component can find it from
        // its first moment.
        Managers::Add(&bus);
        Record<Signal_AppPause>("Pause");
        Record<Signal_AppFocus>("Focus");
        Record<Signal_AppBackground>("Background");
        rt.CreateObject("Manager_BackgroundState")->AddComponent<Manager_BackgroundState>();
    }
    // The registry holds a plain pointer to bus, which dies with the fixture, so the entry must go
    // first.
    void TearDown() override { Managers::RemoveAll(); }

    template <class T>
    void Record(std::string what) {
        // The text is captured by value because the parameter is gone when a signal arrives. It
        // also serves as the key that tells the three subscriptions apart.
        bus.Subscribe<T>(engine::ListenerKey::Named(this, what), [this, what](const T& s) {
            fired.push_back(what + (s.value ? "(true)" : "(false)"));
        });
    }

    engine::Runtime rt;
    Manager_Signal bus;
    std::vector<std::string> fired;
};

TEST_F(BackgroundStateTest, BackgroundSignalFiresOncePerChangeWhicheverEventReportsIt) {
    struct Event {
        char kind;  // 'P' pause, 'F' focus
        bool flag;
    };
    struct Case {
        const char* name;
        std::vector<Event> events;
        std::vector<std::string> fired;
    };
    // The raw signal comes first and Background follows only if the state changed: after
    // Focus(false) has reported it, Pause(true) adds nothing. The first report counts as a change
    // even when it is false, as the two "after start" rows show.
    const std::vector<Case> cases{
        {"focus lost then pause",
         {{'F', false}, {'P', true}},
         {"Focus(false)", "Background(true)", "Pause(true)"}},
        {"resume then focus gained",
         {{'P', true}, {'P', false}, {'F', true}},
         {"Pause(true)", "Background(true)", "Pause(false)", "Background(false)", "Focus(true)"}},
        {"first focus gain after start", {{'F', true}}, {"Focus(true)", "Background(false)"}},
        {"first resume after start", {{'P', false}}, {"Pause(false)", "Background(false)"}},
        {"the same report twice",
         {{'P', true}, {'P', true}},
         {"Pause(true)", "Background(true)", "Pause(true)"}},
    };
    for (const auto& c : cases) {
        // A new component per case starts without a known state. The list is cleared after the
        // step, so only the events of the case are compared.
        auto* state = rt.CreateObject(c.name)->AddComponent<Manager_BackgroundState>();
        rt.Step();
        fired.clear();
        for (const auto& e : c.events) {
            // Straight to the one component, so the shared one of the fixture stays out of it.
            if (e.kind == 'P')
                state->OnApplicationPause(e.flag);
            else
                state->OnApplicationFocus(e.flag);
        }
        EXPECT_EQ(fired, c.fired) << c.name;
    }
}

TEST_F(BackgroundStateTest, RuntimeEventsReachItAndAreLogged) {
    LogCapture log(false);
    rt.Step();
    rt.SendApplicationFocus(false);
    rt.SendApplicationPause(true);
    rt.SendApplicationPause(false);
    rt.SendApplicationFocus(true);
    // Four events give four raw signals but only two Background ones, one on leaving and one on
    // return. The log has one Info line per event: focus lost, background entered, foreground
    // regained, focus gained.
    EXPECT_EQ(fired, (std::vector<std::string>{"Focus(false)", "Background(true)", "Pause(true)",
                                               "Pause(false)", "Background(false)", "Focus(true)"}));
    std::vector<std::string> lines;
    for (const auto& e : log.Entries())
        if (e.level == LogLevel::Info) lines.push_back(e.message);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "[JQ]应用失去焦点 (AppFocusEvent)", "[JQ]应用进入后台 (AppPauseEvent)",
                         "[JQ]应用返回前台 (AppPauseEvent)", "[JQ]应用获得焦点 (AppFocusEvent)"}));
}

}  // namespace
