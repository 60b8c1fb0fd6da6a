/*
 * Tests the signal bus: who receives a fired signal, in what order, and what happens when handlers
 * throw, subscribe, unsubscribe or disappear during delivery. Handlers append to a shared call
 * list, so a single comparison checks both the receivers and their order. Further tests cover
 * awaited handlers, the static Fire that finds the bus through the registry, and fires from a
 * worker thread, which wait for the main thread's next frame. Most tests use a bus of their own
 * that is not registered with Managers.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "JQ/Constants/Signals.h"
#include "JQ/Expansion/Expansion_Signal.h"
#include "JQ/Managers/Manager_Signal.h"
#include "JQ/Managers/Managers.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"

using namespace JQ;
using engine::LogCapture;
using engine::LogLevel;

namespace {

// Shared by all listeners so that the order between them is visible; the fixture empties it before
// each test.
std::vector<std::string> g_calls;

// A subscriber whose optional pointers make it change the subscriptions from inside its own
// handler. bus must be set before toUnsubscribe or toSubscribe is used.
struct Listener {
    explicit Listener(std::string n) : name(std::move(n)) {}
    std::string name;
    Manager_Signal* bus = nullptr;
    Listener* toUnsubscribe = nullptr;
    Listener* toSubscribe = nullptr;
    bool fail = false;
    void OnHide(const Signal_PopupHide& s) {
        g_calls.push_back(name + ":" + s.value);
        // Thrown after the call is recorded, so a failing handler still appears in the list.
        if (fail) throw std::runtime_error("handler " + name + " failed");
        if (toUnsubscribe) bus->Unsubscribe<Signal_PopupHide>(toUnsubscribe, &Listener::OnHide);
        if (toSubscribe) bus->Subscribe<Signal_PopupHide>(toSubscribe, &Listener::OnHide);
    }
    void OnPause(const Signal_AppPause&) { g_calls.push_back(name + ":pause"); }
    void OnAnyBool(const Signal<bool>&) { g_calls.push_back(name + ":bool"); }
};

class SignalTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    Manager_Signal bus;
};

TEST_F(SignalTest, RepeatedSubscriptionKeepsTheFirstAndItsPriority) {
    Listener a("a"), b("b");
    bus.Subscribe<Signal_PopupHide>(&a, &Listener::OnHide, 5);
    bus.Subscribe<Signal_PopupHide>(&b, &Listener::OnHide, 1);
    // Had this replaced the first subscription, a would run before b; had it been added, a would
    // appear twice.
    bus.Subscribe<Signal_PopupHide>(&a, &Listener::OnHide, -10);  // ignored
    bus.Fire(Signal_PopupHide("x"));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"b:x", "a:x"}));
}

// Two lambdas without a key are two handlers, never one another: both run, and neither can be
// named for removal.
TEST_F(SignalTest, AnonymousHandlersAreNeverTakenForEachOther) {
    LogCapture log;
    auto record = [](const Signal_PopupHide& s) { g_calls.push_back("anon:" + s.value); };
    bus.Subscribe<Signal_PopupHide>(engine::ListenerKey(), record);
    bus.Subscribe<Signal_PopupHide>(engine::ListenerKey(), record);
    // An empty key matches neither handler, so nothing is removed and the failed removal is logged
    // as an error.
    bus.Unsubscribe<Signal_PopupHide>(engine::ListenerKey());
    bus.Fire(Signal_PopupHide("x"));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"anon:x", "anon:x"}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Signal] 取消订阅失败 JQ.Signal_PopupHide"));
}

TEST_F(SignalTest, PriorityAscendingThenSubscriptionOrder) {
    Listener p5("p5"), m1("m1"), z1("z1"), z2("z2");
    // Subscribed out of order on purpose: sorting gives -1, 0, 0, 5, and the two zeros keep the
    // order in which they were added.
    bus.Subscribe<Signal_PopupHide>(&p5, &Listener::OnHide, 5);
    bus.Subscribe<Signal_PopupHide>(&z1, &Listener::OnHide, 0);
    bus.Subscribe<Signal_PopupHide>(&m1, &Listener::OnHide, -1);
    bus.Subscribe<Signal_PopupHide>(&z2, &Listener::OnHide, 0);
    bus.Fire(Signal_PopupHide("k"));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"m1:k", "z1:k", "z2:k", "p5:k"}));
}

TEST_F(SignalTest, NewSubscriberTakesTheSlotOfTheLastRemoved) {
    Listener a("a"), b("b"), c("c"), d("d");
    for (auto* l : {&a, &b, &c}) bus.Subscribe<Signal_PopupHide>(l, &Listener::OnHide);
    // Frees the first slot, which d then takes over. At equal priority d therefore runs ahead of b
    // and c, although it subscribed last.
    bus.Unsubscribe<Signal_PopupHide>(&a, &Listener::OnHide);
    bus.Subscribe<Signal_PopupHide>(&d, &Listener::OnHide);
    bus.Fire(Signal_PopupHide("s"));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"d:s", "b:s", "c:s"}));
}

TEST_F(SignalTest, DeliveryGoesOnlyToTheExactClass) {
    Listener a("a");
    // A handler for Signal<bool> does not hear Signal_AppPause, even though that signal also
    // carries a bool; the exact class is what counts.
    bus.Subscribe<Signal<bool>>(&a, &Listener::OnAnyBool);
    bus.Fire(Signal_AppPause(true));
    EXPECT_TRUE(g_calls.empty());
    bus.Subscribe<Signal_AppPause>(&a, &Listener::OnPause);
    bus.Fire(Signal_AppPause(true));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:pause"}));
}

TEST_F(SignalTest, ChangesDuringAFireApplyFromTheNextFire) {
    Listener first("first"), second("second"), late("late");
    first.bus = &bus;
    first.toUnsubscribe = &second;
    first.toSubscribe = &late;
    bus.Subscribe<Signal_PopupHide>(&first, &Listener::OnHide);
    bus.Subscribe<Signal_PopupHide>(&second, &Listener::OnHide);
    // During this fire, first removes second and adds late. Second still receives "1" and late
    // does not, so the delivery works from the handlers present when it began.
    bus.Fire(Signal_PopupHide("1"));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"first:1", "second:1"}));
    g_calls.clear();
    // Cleared so that the second fire does not repeat the changes and merely shows their result.
    first.toUnsubscribe = first.toSubscribe = nullptr;
    bus.Fire(Signal_PopupHide("2"));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"first:2", "late:2"}));
}

TEST_F(SignalTest, FailingHandlerStopsThisFireOnlyAndIsLogged) {
    LogCapture log;
    Listener a("a"), b("b"), c("c");
    b.fail = true;
    for (auto* l : {&a, &b, &c}) bus.Subscribe<Signal_PopupHide>(l, &Listener::OnHide);
    bus.Fire(Signal_PopupHide("f"));  // must not throw
    // The handler c is missing because b's exception ended this delivery.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:f", "b:f"}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "handler b failed"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    b.fail = false;
    g_calls.clear();
    bus.Fire(Signal_PopupHide("g"));
    EXPECT_EQ(g_calls.size(), 3u);
}

TEST_F(SignalTest, UnsubscribeLogsOnlyWhenTheClassHasATable) {
    LogCapture log;
    Listener a("a"), b("b");
    // Nobody has subscribed to this signal, so there is no table for it, and both the removal and
    // the fire pass without a log entry.
    bus.Unsubscribe<Signal_PopupShow>(engine::ListenerKey::Named(&a, "handler"));
    bus.Fire(Signal_PopupShow("nobody"));
    EXPECT_EQ(log.Entries().size(), 0u);
    bus.Subscribe<Signal_PopupHide>(&a, &Listener::OnHide);
    // Now a table exists but b is not in it, which is reported.
    bus.Unsubscribe<Signal_PopupHide>(&b, &Listener::OnHide);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Signal] 取消订阅失败 JQ.Signal_PopupHide"));
    // a handler built anew from the same object and method is the same handler
    bus.Unsubscribe<Signal_PopupHide>(&a, &Listener::OnHide);
    bus.Fire(Signal_PopupHide("none"));
    EXPECT_TRUE(g_calls.empty());
    // Still the single error from removing b, so removing a succeeded.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

class Widget : public engine::Component {
public:
    void OnHide(const Signal_PopupHide&) { g_calls.push_back("widget"); }
};

TEST_F(SignalTest, DestroyedSubscriberIsSkippedByADeliveryInProgress) {
    engine::Runtime rt;
    auto* obj = rt.CreateObject("w");
    auto* w = obj->AddComponent<Widget>();
    struct Killer {
        engine::Runtime* rt;
        engine::SceneObject* victim;
        void OnHide(const Signal_PopupHide&) { rt->DestroyImmediate(victim); }
    } killer{&rt, obj};
    // Subscribed first, so the widget's object is destroyed before the delivery gets to it. Unlike
    // a plain unsubscribe during a fire, which applies from the next one, a destroyed component is
    // skipped at once; calling it would touch a dead object.
    bus.Subscribe<Signal_PopupHide>(&killer, &Killer::OnHide);
    bus.Subscribe<Signal_PopupHide>(w, &Widget::OnHide);
    bus.Fire(Signal_PopupHide("x"));
    EXPECT_TRUE(g_calls.empty());
}

// Suspends until the next frame before touching step, so the pointer has to stay valid until then.
engine::Task<void> SlowHandler(int* step) {
    co_await engine::NextFrame();
    ++*step;
}

TEST_F(SignalTest, AsyncHandlersAreAwaitedInTurn) {
    engine::Runtime rt;
    int step = 0;
    // The arithmetic reveals the order: waiting for this handler gives (0 + 1) * 10 = 10, while
    // running the second one first would give 0 * 10 + 1 = 1.
    bus.SubscribeAsync<Signal_DailyRefresh>(
        engine::ListenerKey::Named(&step, "1"),
        std::function<engine::Task<void>(const Signal_DailyRefresh&)>(
            [&step](const Signal_DailyRefresh&) { return SlowHandler(&step); }));
    bus.Subscribe<Signal_DailyRefresh>(
        engine::ListenerKey::Named(&step, "2"),
        std::function<void(const Signal_DailyRefresh&)>([&step](const Signal_DailyRefresh&) { step *= 10; }));
    auto t = bus.FireAsync(Signal_DailyRefresh());
    // The first handler is still waiting for its frame, and the second has not started, so step is
    // untouched.
    EXPECT_FALSE(t.IsCompleted());
    EXPECT_EQ(step, 0);
    rt.Step();
    EXPECT_EQ(step, 10);
    EXPECT_TRUE(t.IsCompleted());
}

TEST_F(SignalTest, StaticFireFindsTheBusAndForgetsItWhenItGoes) {
    // The registry is shared by the whole process, so managers left by other tests are removed
    // first; otherwise the first static Fire could find a bus.
    Managers::RemoveAll();
    Listener a("a");
    {
        auto owned = std::make_unique<Manager_Signal>();
        Expansion::Fire(Signal_PopupHide("before"));  // no bus yet: nothing happens
        Managers::Add(owned.get());
        owned->Subscribe<Signal_PopupHide>(&a, &Listener::OnHide);
        Expansion::Fire(Signal_PopupHide("x"));
        // Empties the registry while the bus is still alive, before owned frees it at the end of
        // the block.
        Managers::RemoveAll();
    }
    // The static side must not hold on to the old bus, or the next Fire would reach freed memory.
    EXPECT_EQ(Expansion::_signal.Get(), nullptr);
    Expansion::Fire(Signal_PopupHide("after"));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:x"}));
}

}  // namespace

namespace JQ {
namespace {

TEST(SignalThreads, AFireFromAnotherThreadIsDeliveredOnTheMainThreadAtTheNextFrame) {
    engine::Runtime rt;
    Manager_Signal bus;
    // Needs no lock: the worker merely posts, and the handler fills this list on the main thread.
    std::vector<std::pair<std::string, std::thread::id>> got;
    bus.Subscribe<Signal_PopupHide>(
        engine::ListenerKey::Named(&rt, "t"),
        std::function<void(const Signal_PopupHide&)>(
            [&](const Signal_PopupHide& s) { got.emplace_back(s.value, std::this_thread::get_id()); }));
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i) bus.Fire(Signal_PopupHide("from worker " + std::to_string(i)));
    });
    // After the join all three fires have been posted, so an empty list means they are waiting,
    // not that the worker was slow.
    worker.join();
    EXPECT_TRUE(got.empty());  // nothing runs on the worker
    rt.Step();
    ASSERT_EQ(got.size(), 3u);
    // The posts arrive in the order they were fired, and each handler call carries the main
    // thread's id.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(got[static_cast<size_t>(i)].first, "from worker " + std::to_string(i));
        EXPECT_EQ(got[static_cast<size_t>(i)].second, std::this_thread::get_id());
    }
}

TEST(SignalThreads, AFirePostedBeforeTheBusIsGoneDeliversNothing) {
    engine::Runtime rt;
    auto bus = std::make_unique<Manager_Signal>();
    int calls = 0;
    bus->Subscribe<Signal_PopupHide>(
        engine::ListenerKey::Named(&rt, "t"),
        std::function<void(const Signal_PopupHide&)>([&](const Signal_PopupHide&) { ++calls; }));
    // Joined at once, so the delivery is surely pending when the bus is destroyed.
    std::thread([&] { bus->Fire(Signal_PopupHide("late")); }).join();
    bus.reset();
    // The frame in which the pending fire would run. It has to notice that its bus is gone instead
    // of using it.
    rt.Step();
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace JQ
