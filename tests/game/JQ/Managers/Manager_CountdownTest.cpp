/*
 * Checks Manager_Countdown and CountdownInfo: whole-second updates, completion, dropping,
 * refreshing and listener handling. The fixture drives a manual wall clock and the runtime
 * together in half-second frames, so a tick falls on every second frame, beginning with the first
 * after a start. The end of a countdown is measured on the wall clock, while the pace of the ticks
 * follows the scaled game time. The CountdownInfo tests need no manager, and the last test runs
 * the manager inside a booted game world.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <stdexcept>
#include <vector>

#include "JQ/Managers/JQ_Inspector.h"
#include "JQ/Managers/Manager_Countdown.h"
#include "JQ/Managers/Manager_Time.h"
#include "JQ/Managers/Managers.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "tests/game/GameTestWorld.h"

using namespace JQ;
using engine::DateTime;

namespace {

// Frames of half a second; the wall clock moves with the frames.
class CountdownTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The eight-hour offset makes UTC and local time differ, so a countdown that mixed the two
        // would be wrong by 28,800 seconds. The clock is installed before Manager_Time is reset.
        clock = std::make_shared<engine::ManualClock>(DateTime(2025, 3, 1, 12, 0, 0).Ticks(),
                                                      8 * 3600 * engine::TicksPerSecond);
        engine::Clock::Set(clock);
        Manager_Time::Reset();
    }
    void TearDown() override { engine::Clock::Reset(); }

    // One frame: the manager's step, then the loop's task phase.
    void Frame() {
        // The clock moves last, so a tick in the first frame still sees the time at which the
        // countdown was started.
        countdown.InUpdate();
        rt.Step();
        clock->AdvanceSeconds(0.5);
    }
    // Frames up to and including the next tick.
    void Second() {
        Frame();
        Frame();
    }
    std::shared_ptr<CountdownInfo> Make(const char* id, double inSeconds, bool isUtc, bool canDestory) {
        // The base must be of the same kind as isUtc says, because the end time is read that way.
        // A negative inSeconds gives an end that has already passed.
        DateTime base = isUtc ? Manager_Time::UtcNow() : Manager_Time::Now();
        return std::make_shared<CountdownInfo>(id, base.AddSeconds(inSeconds), isUtc, canDestory);
    }

    struct Probe {
        std::vector<int32_t> updates;
        int completed = 0;
        void OnUpdate(int32_t s) { updates.push_back(s); }
        void OnCompleted() { ++completed; }
        // The handlers point at this probe, so it must live as long as the countdown can still
        // call them.
        void Attach(CountdownInfo& info) {
            info.SubscribeUpdate(CountdownInfo::UpdateHandler::Of(this, &Probe::OnUpdate),
                                 ListenerStatus::Add);
            info.SubscribeCompleted(CountdownInfo::CompletedHandler::Of(this, &Probe::OnCompleted),
                                    ListenerStatus::Add);
        }
    };

    std::shared_ptr<engine::ManualClock> clock;
    engine::Runtime rt{engine::RuntimeOptions{0.5}};
    Manager_Countdown countdown;
};

TEST_F(CountdownTest, CountsDownOncePerSecondAndCompletesOnce) {
    for (bool isUtc : {true, false}) {
        SCOPED_TRACE(isUtc);
        Probe probe;
        // With 2.5 seconds to go the ticks see 2.5, 1.5 and 0.5, reported as 2, 1 and 0. The
        // fourth sees -0.5 and completes without an update.
        auto info = Make(isUtc ? "utc" : "local", 2.5, isUtc, false);
        probe.Attach(*info);
        countdown.Start(info);
        // Two ticks more than needed show that a completed countdown stays silent. The first pass
        // must also end completed, because its countdown remains listed after its probe is gone.
        for (int i = 0; i < 6; ++i) Second();
        EXPECT_EQ(probe.updates, (std::vector<int32_t>{2, 1, 0}));
        EXPECT_EQ(probe.completed, 1);
        // Without CanDestory it stays, completed and silent.
        EXPECT_TRUE(countdown.Contains(info->Id()));
        EXPECT_TRUE(info->IsCompleted());
    }
}

TEST_F(CountdownTest, TicksOnlyOncePerScaledSecond) {
    Probe probe;
    auto info = Make("a", 100, true, false);
    probe.Attach(*info);
    countdown.Start(info);
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_EQ(probe.updates.size(), 2u);
    // A paused game holds the tick.
    rt.SetTimeScale(0);
    // Ticks fall on frames 1 and 3, and the next is due on frame 5, the first paused one, as its
    // second has already run. That makes three updates; the other paused frames add none, although
    // the wall clock goes on.
    for (int i = 0; i < 6; ++i) Frame();
    EXPECT_EQ(probe.updates.size(), 3u);
}

TEST_F(CountdownTest, DroppableCountdownIsGoneAfterItsCompletionTick) {
    Probe probe;
    auto info = Make("drop", 0.5, true, true);
    probe.Attach(*info);
    countdown.Start(info);
    // The first tick sees 0.5 seconds left and reports 0, so the countdown is still listed. The
    // second sees -0.5, completes it and drops it.
    Second();
    EXPECT_TRUE(countdown.Contains("drop"));
    Second();
    EXPECT_EQ(probe.completed, 1);
    // Filled beforehand to show that a failed Contains sets the out parameter to null.
    std::shared_ptr<CountdownInfo> found = info;
    EXPECT_FALSE(countdown.Contains("drop", found));
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(countdown.ActiveCount(), 0u);
}

TEST_F(CountdownTest, RefreshTimeRevivesACompletedCountdown) {
    Probe probe;
    // The end lies one second in the past, so the first tick completes at once and no update is
    // sent. The second tick must not complete it again.
    auto info = Make("keep", -1, false, false);
    probe.Attach(*info);
    countdown.Start(info);
    Second();
    Second();
    EXPECT_EQ(probe.completed, 1);
    EXPECT_TRUE(probe.updates.empty());
    // The listeners survive completion. With 1.5 seconds more the next ticks report 1 and 0, and
    // the third completes for the second time.
    countdown.RefreshTime("keep", Manager_Time::Now().AddSeconds(1.5));
    EXPECT_FALSE(info->IsCompleted());
    Second();
    Second();
    Second();
    EXPECT_EQ(probe.updates, (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(probe.completed, 2);
}

TEST_F(CountdownTest, RefreshDuringTheTickKeepsACompletedCountdownListedOnce) {
    // "a" completes and is marked for dropping; later in the same tick "b" gives it a new end.
    auto a = Make("a", 0.5, true, true);
    std::vector<int32_t> updatesOfA;
    a->SubscribeUpdate(CountdownInfo::UpdateHandler(engine::ListenerKey::Named(this, "1"),
                                                    [&](int32_t s) { updatesOfA.push_back(s); }),
                       ListenerStatus::Add);
    auto b = Make("b", 10, true, false);
    b->SubscribeUpdate(CountdownInfo::UpdateHandler(engine::ListenerKey::Named(this, "2"),
                                                    [&](int32_t) {
                                                        if (countdown.Get("a")->IsCompleted())
                                                            countdown.RefreshTime(
                                                                "a", Manager_Time::UtcNow().AddSeconds(1.2));
                                                    }),
                       ListenerStatus::Add);
    // The order of the starts matters: "a" has to be ticked before "b", so that the handler of "b"
    // finds it completed within the same tick.
    countdown.Start(a);
    countdown.Start(b);
    Second();  // a: 0
    Second();  // a completes, then is refreshed
    EXPECT_FALSE(a->IsCompleted());
    EXPECT_EQ(countdown.ActiveCount(), 2u);
    // The new end was set at second 1 as 2.2, so the tick at second 2 sees 0.2 left and reports 0.
    // A second list entry for "a" would have added another 0.
    Second();
    EXPECT_EQ(updatesOfA, (std::vector<int32_t>{0, 0}));  // told once per tick, not twice
}

TEST_F(CountdownTest, StartReplacesInPlaceAndSubscribeReportsAtOnce) {
    countdown.Start(Make("a", 10, true, false));
    countdown.Start(Make("b", 10, true, false));
    auto replacement = Make("a", 30.7, true, false);
    countdown.Start(replacement);
    EXPECT_EQ(countdown.ActiveCount(), 2u);
    EXPECT_EQ(countdown.Get("a"), replacement);

    Probe probe;
    auto handler = CountdownInfo::UpdateHandler::Of(&probe, &Probe::OnUpdate);
    // Subscribing through the manager returns the countdown and calls the handler right away with
    // the current value, 30.7 cut to 30.
    EXPECT_EQ(countdown.SubscribeUpdate("a", handler, ListenerStatus::RemoveAdd), replacement);
    EXPECT_EQ(probe.updates, (std::vector<int32_t>{30}));
    countdown.SubscribeUpdate("a", handler, ListenerStatus::RemoveAdd);
    // Drops what the subscriptions themselves reported, so that the next frame shows how many
    // times the handler is attached.
    probe.updates.clear();
    Frame();
    EXPECT_EQ(probe.updates, (std::vector<int32_t>{30}));  // attached once

    // Unknown ids change nothing.
    EXPECT_EQ(countdown.SubscribeUpdate("zzz", handler, ListenerStatus::Add), nullptr);
    EXPECT_EQ(countdown.SubscribeCompleted("zzz", {}, ListenerStatus::Add), nullptr);
    countdown.RefreshTime("zzz", Manager_Time::UtcNow());
    EXPECT_EQ(countdown.ActiveCount(), 2u);
}

TEST_F(CountdownTest, AFailingHandlerIsLoggedAndTheOthersKeepTicking) {
    engine::LogCapture log;
    auto bad = Make("bad", 10, true, false);
    bad->SubscribeUpdate(CountdownInfo::UpdateHandler(engine::ListenerKey::Named(this, "handler"),
                                                      [](int32_t) { throw std::runtime_error("boom"); }),
                         ListenerStatus::Add);
    Probe probe;
    auto good = Make("good", 10, true, false);
    probe.Attach(*good);
    // The failing countdown starts first, so its exception is raised before "good" gets its turn.
    countdown.Start(bad);
    countdown.Start(good);
    Second();
    Second();
    EXPECT_EQ(probe.updates, (std::vector<int32_t>{10, 9}));
    // Two ticks give two errors: a handler that throws stays attached and is called again on the
    // next tick.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "boom"));
}

TEST(CountdownInfoTest, ListenerStatusTable) {
    struct P {
        std::vector<int> calls;
        void A(int32_t) { calls.push_back(1); }
        void B(int32_t) { calls.push_back(2); }
    } p;
    auto a = CountdownInfo::UpdateHandler::Of(&p, &P::A);
    auto b = CountdownInfo::UpdateHandler::Of(&p, &P::B);
    struct Case {
        std::vector<std::pair<CountdownInfo::UpdateHandler, ListenerStatus>> steps;
        std::vector<int> expected;
    };
    using S = ListenerStatus;
    // Each row applies its steps and lists who is called by one update, 1 for A and 2 for B. Add
    // allows duplicates, Remove takes the last match, so a, b, a becomes a, b, and RemoveAdd moves
    // a handler to the end. Clear ignores which handler it is given, ClearAdd leaves just that
    // one, and None or removing an absent handler changes nothing.
    std::vector<Case> cases = {
        {{{a, S::Add}, {a, S::Add}}, {1, 1}},
        {{{a, S::Add}, {b, S::Add}, {a, S::Add}, {a, S::Remove}}, {1, 2}},
        {{{a, S::Add}, {b, S::Add}, {a, S::RemoveAdd}}, {2, 1}},
        {{{a, S::RemoveAdd}, {a, S::RemoveAdd}}, {1}},
        {{{a, S::Add}, {b, S::Add}, {b, S::Clear}}, {}},
        {{{a, S::Add}, {a, S::Add}, {b, S::ClearAdd}}, {2}},
        {{{a, S::None}, {b, S::Remove}}, {}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        CountdownInfo info("x", int64_t{0}, true, false);
        for (auto& [h, s] : cases[i].steps) info.SubscribeUpdate(h, s);
        // Only calls made by the Update below count.
        p.calls.clear();
        info.Update(1);
        EXPECT_EQ(p.calls, cases[i].expected) << "case " << i;
    }
}

TEST(CountdownInfoTest, TimestampsAndWholeSeconds) {
    CountdownInfo info("t", int64_t{1'700'000'000}, true, true);
    EXPECT_EQ(info.EndTimestamp(), 1'700'000'000);
    EXPECT_EQ(info.EndTime(), DateTime(2023, 11, 14, 22, 13, 20, 0, engine::DateTimeKind::Utc));
    // The stored timestamp has whole seconds: 61.9 more adds 61, as the fraction is cut off and
    // not rounded.
    info.RefreshTime(info.EndTime().AddSeconds(61.9));
    EXPECT_EQ(info.EndTimestamp(), 1'700'000'061);

    EXPECT_EQ(Manager_Countdown::WholeSeconds(2.99), 2);
    EXPECT_EQ(Manager_Countdown::WholeSeconds(0.4), 0);
    // Values beyond the int32_t range are held at its maximum, where a plain cast would be
    // undefined.
    EXPECT_EQ(Manager_Countdown::WholeSeconds(1e12), INT32_MAX);
}

TEST(CountdownRootTest, TheRootRegistersAndTicksTheCountdownManager) {
    engine::LogCapture log;
    game::test::GameTestWorld world;
    world.Boot();
    auto* countdown = Managers::Get<Manager_Countdown>();
    ASSERT_NE(countdown, nullptr);
    int updates = 0;
    // Sixty seconds is far longer than the test runs, so completion and dropping play no part.
    countdown->Start(
        std::make_shared<CountdownInfo>("root", Manager_Time::UtcNow().AddSeconds(60), true, true));
    countdown->SubscribeUpdate("root",
                               CountdownInfo::UpdateHandler(engine::ListenerKey::Named(&updates, "handler"),
                                                            [&](int32_t) { ++updates; }),
                               ListenerStatus::Add);
    EXPECT_EQ(updates, 1);  // reported at once
    // The root's frames tick it: at once, then once a second.
    ASSERT_TRUE(world.WaitUntil([&] { return updates == 2; }, "the first tick", 0.5));
    world.Seconds(0.5);
    EXPECT_EQ(updates, 2);
    EXPECT_TRUE(world.WaitUntil([&] { return updates == 3; }, "the tick a second later", 1));
}

}  // namespace
