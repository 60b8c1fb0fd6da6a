/*
 * Drives tweens frame by frame on a Runtime and checks what they write, which callbacks run and on
 * which frame. The Runtime is built first, tweens are made from a getter and a setter or from a
 * Transform, and Step moves them. The lambdas refer to test locals by reference, so those have to
 * stay alive while frames run. With quarter-second frames a one-second tween takes four steps,
 * which is where many expected numbers come from.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

// Quarter-second frames keep every timeline point exact.
RuntimeOptions Quarter() {
    return RuntimeOptions{0.25};
}

void Steps(Runtime& rt, int n) {
    for (int i = 0; i < n; ++i) rt.Step();
}

// A linear tween from 0 to 10 over one second gains 2.5 a frame and arrives on the fourth. The
// fifth frame must leave the value, the single completion and the four updates as they are.
TEST(TweenTest, FloatTweenTimelineAndCompletionFrame) {
    Runtime rt(Quarter());
    float v = 0;
    int completes = 0, updates = 0;
    auto t = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 10.0f, 1.0f)
                 .SetEase(Ease::Linear)
                 .OnUpdate([&] { ++updates; })
                 .OnComplete([&] { ++completes; });
    EXPECT_EQ(v, 0.0f);  // nothing moves before the first frame
    std::vector<float> seen;
    for (int i = 0; i < 5; ++i) {
        rt.Step();
        seen.push_back(v);
    }
    EXPECT_EQ(seen, (std::vector<float>{2.5f, 5.0f, 7.5f, 10.0f, 10.0f}));
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(updates, 4);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

// One sixtieth of a second summed sixty times in floating point need not give exactly 1, so the
// last frame has to land on the end value itself, neither a frame early nor a frame late.
TEST(TweenTest, SixtyFramesAtTheDefaultStepEndExactlyOnTheEndValue) {
    Runtime rt;
    float v = 3;
    bool done = false;
    Tweens::To([&] { return v; }, [&](float x) { v = x; }, 7.25f, 1.0f)
        .SetEase(Ease::InOutSine)
        .OnComplete([&] { done = true; });
    Steps(rt, 59);
    EXPECT_FALSE(done);
    EXPECT_LT(v, 7.25f);
    rt.Step();
    EXPECT_TRUE(done);
    EXPECT_EQ(v, 7.25f);
}

// The half-second delay takes two frames. The second ends it, runs OnStart and reads 2 as the
// start value without moving; the third gives 2 + (10 - 2) * 0.25 = 4, and three more reach 10.
TEST(TweenTest, DelayOnStartAndTheStartValueReadWhenTheDelayEnds) {
    Runtime rt(Quarter());
    float v = 0;
    std::vector<std::string> log;
    Tweens::To([&] { return v; }, [&](float x) { v = x; }, 10.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetDelay(0.5f)
        .OnStart([&] { log.push_back("start@" + std::to_string(v)); });
    rt.Step();
    v = 2;  // changed during the delay: the tween starts from here
    rt.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"start@2.000000"}));
    EXPECT_EQ(v, 2.0f);
    rt.Step();
    EXPECT_EQ(v, 4.0f);
    Steps(rt, 3);
    EXPECT_EQ(v, 10.0f);
}

TEST(TweenTest, ScaledTweensStopAtTimeScaleZeroUnscaledOnesRun) {
    Runtime rt(Quarter());
    float scaled = 0, unscaled = 0;
    Tweens::To([&] { return scaled; }, [&](float x) { scaled = x; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::To([&] { return unscaled; }, [&](float x) { unscaled = x; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUnscaled();
    // At scale 0 two frames give the unscaled tween 2 * 0.25 = 0.5 and the other nothing. At scale
    // 2 one frame adds 0.5 to the scaled tween but still 0.25 to the unscaled one.
    rt.SetTimeScale(0);
    Steps(rt, 2);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_EQ(unscaled, 0.5f);
    rt.SetTimeScale(2);
    rt.Step();
    EXPECT_EQ(scaled, 0.5f);
    EXPECT_EQ(unscaled, 0.75f);
}

TEST(TweenTest, LoopKindsAndStepCallbacks) {
    Runtime rt(Quarter());
    struct Case {
        LoopType type;
        std::vector<float> expected;  // at every frame of two half-second passes
    };
    // The second frame shows the end of the first pass, 10, and not the start of the next. Restart
    // then repeats the pass from 0, Yoyo runs it back to 0 and Incremental adds another 10.
    const Case cases[] = {
        {LoopType::Restart, {5, 10, 5, 10}},
        {LoopType::Yoyo, {5, 10, 5, 0}},
        {LoopType::Incremental, {5, 10, 15, 20}},
    };
    for (const auto& c : cases) {
        float v = 0;
        int steps = 0, completes = 0;
        Tweens::To([&] { return v; }, [&](float x) { v = x; }, 10.0f, 0.5f)
            .SetEase(Ease::Linear)
            .SetLoops(2, c.type)
            .OnStepComplete([&] { ++steps; })
            .OnComplete([&] { ++completes; });
        std::vector<float> seen;
        for (int i = 0; i < 4; ++i) {
            rt.Step();
            seen.push_back(v);
        }
        EXPECT_EQ(seen, c.expected) << static_cast<int>(c.type);
        EXPECT_EQ(steps, 2);
        EXPECT_EQ(completes, 1);
    }
}

TEST(TweenTest, TransformTweensMoveScaleAndJump) {
    Runtime rt(Quarter());
    SceneObject* parent = rt.CreateObject("parent");
    parent->GetTransform().localPosition = {100, 0, 0};
    SceneObject* o = rt.CreateObject("o", parent);
    Tweens::Scale(o->GetTransform(), 1.2f, 0.5f).SetEase(Ease::Linear);
    Tweens::LocalMoveY(o->GetTransform(), 8.0f, 1.0f).SetEase(Ease::Linear);
    rt.Step();
    EXPECT_NEAR(o->GetTransform().localScale.x, 1.1f, 1e-6f);
    EXPECT_EQ(o->GetTransform().localPosition.y, 2.0f);
    Steps(rt, 3);
    EXPECT_EQ(o->GetTransform().localScale, (Vector3{1.2f, 1.2f, 1.2f}));
    EXPECT_EQ(o->GetTransform().localPosition.y, 8.0f);

    // A world-space jump: one hop two units high, at its peak half way, exactly on the end.
    Tweens::Jump(o->GetTransform(), {110, 8, 0}, 2.0f, 1, 1.0f).SetEase(Ease::Linear);
    // The parent sits at x = 100, so the jump starts from world (100, 8, 0). Half way it is at x =
    // 105 and y = 8 + 2 = 10.
    Steps(rt, 2);
    EXPECT_NEAR(o->GetTransform().Position().x, 105.0f, 1e-4f);
    EXPECT_NEAR(o->GetTransform().Position().y, 10.0f, 1e-4f);
    Steps(rt, 2);
    EXPECT_EQ(o->GetTransform().Position(), (Vector3{110, 8, 0}));
}

TEST(TweenTest, SpeedBasedMoveTakesDistanceOverSpeed) {
    Runtime rt(Quarter());
    SceneObject* o = rt.CreateObject("o");
    bool done = false;
    // With SetSpeedBased the last argument is a speed and not a duration: 5 / 2.5 = 2 seconds, or
    // eight quarter-second frames, so the seventh must not finish it.
    Tweens::Move(o->GetTransform(), {3, 4, 0}, 2.5f)  // 5 units at 2.5 per second
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .OnComplete([&] { done = true; });
    Steps(rt, 7);
    EXPECT_FALSE(done);
    rt.Step();
    EXPECT_TRUE(done);
    EXPECT_EQ(o->GetTransform().Position(), (Vector3{3, 4, 0}));
}

TEST(TweenTest, WholeNumberRollEndsOnTheTargetAndNeverGoesBack) {
    Runtime rt;
    int64_t shown = 999;
    std::vector<int64_t> seen;
    Tweens::To([&] { return shown; },
               [&](int64_t x) {
                   shown = x;
                   seen.push_back(x);
               },
               int64_t{1250}, 0.3f)
        .SetEase(Ease::OutCubic);
    Steps(rt, 20);
    // Calling back() on an empty vector is undefined, so the test stops here if the setter never
    // ran.
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 1250);
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
}

TEST(TweenTest, KillByIdWithAndWithoutCompleting) {
    Runtime rt(Quarter());
    float a = 0, b = 0;
    std::vector<std::string> log;
    Tweens::To([&] { return a; }, [&](float x) { a = x; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetId("Tutorial_Dialog")
        .OnComplete([&] { log.push_back("a complete"); })
        .OnKill([&] { log.push_back("a kill"); });
    Tweens::To([&] { return b; }, [&](float x) { b = x; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetId("Tutorial_Dialog1")
        .OnComplete([&] { log.push_back("b complete"); })
        .OnKill([&] { log.push_back("b kill"); });
    rt.Step();
    // Ids are compared whole: the first is a prefix of the second, yet only one tween is killed.
    // Without the flag a stays where one frame left it, at 0.25; with true, b jumps to its end
    // value and reports completion before the kill.
    EXPECT_EQ(Tweens::Kill("Tutorial_Dialog"), 1);
    EXPECT_EQ(Tweens::Kill("Tutorial_Dialog1", true), 1);
    EXPECT_EQ(a, 0.25f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"a kill", "b complete", "b kill"}));
    EXPECT_EQ(Tweens::Kill("Tutorial_Dialog"), 0);  // already gone
    rt.Step();
    EXPECT_EQ(a, 0.25f);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST(TweenTest, KillByTargetStopsOnlyThatObjectsTweens) {
    Runtime rt(Quarter());
    SceneObject* x = rt.CreateObject("x");
    SceneObject* y = rt.CreateObject("y");
    Tweens::LocalMoveX(x->GetTransform(), 4, 1).SetEase(Ease::Linear);
    Tweens::Scale(x->GetTransform(), 2, 1).SetEase(Ease::Linear);
    Tweens::LocalMoveX(y->GetTransform(), 4, 1).SetEase(Ease::Linear);
    rt.Step();
    EXPECT_TRUE(Tweens::IsTweening(x));
    EXPECT_EQ(Tweens::Kill(x), 2);
    EXPECT_FALSE(Tweens::IsTweening(x));
    rt.Step();
    EXPECT_EQ(x->GetTransform().localPosition.x, 1.0f);
    EXPECT_EQ(y->GetTransform().localPosition.x, 2.0f);
}

TEST(TweenTest, DestroyedTargetEndsItsTweensQuietly) {
    Runtime rt(Quarter());
    SceneObject* o = rt.CreateObject("o");
    int callbacks = 0;
    // Neither the completion nor the kill callback may run when the target goes away, so both
    // raise the same counter, which has to stay 0.
    auto t =
        Tweens::Scale(o->GetTransform(), 3, 1).OnComplete([&] { ++callbacks; }).OnKill([&] { ++callbacks; });
    auto seq = Tweens::NewSequence();
    // This sequence lasts one second, half of it an interval that needs no target, so it has to
    // keep counting time after its move has lost the object.
    seq.Append(Tweens::LocalMoveX(o->GetTransform(), 5, 0.5f)).AppendInterval(0.5f);
    auto waiting = t.AwaitCompletion();
    rt.Step();
    Destroy(o);
    rt.Step();  // destroyed at the end of this frame
    Steps(rt, 4);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(waiting.IsCanceled());
    EXPECT_FALSE(seq.IsActive());  // ran to its end without touching the object
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST(TweenTest, SequenceAppendJoinInsertPrependAndCallbacksInTimeOrder) {
    Runtime rt(Quarter());
    std::vector<std::string> log;
    float a = 0, b = 0, c = 0, p = 0;
    // Builds a tween to 1 that logs its start and end with the frame number. The lambdas keep v,
    // log and rt by reference and name as a pointer, so all of these must outlive the sequence.
    auto mk = [&](float& v, const char* name, float d) {
        return Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, d)
            .SetEase(Ease::Linear)
            .OnStart([&log, &rt, name] {
                log.push_back(std::string(name) + " start f" + std::to_string(rt.FrameCount()));
            })
            .OnComplete([&log, &rt, name] {
                log.push_back(std::string(name) + " end f" + std::to_string(rt.FrameCount()));
            });
    };
    auto seq = Tweens::NewSequence();
    seq.Append(mk(a, "a", 1.0f))  // 0.5 .. 1.5 once p is prepended
        .Join(mk(b, "b", 0.5f))   // 0.5 .. 1.0
        .AppendInterval(0.5f)     // to 2.0
        .AppendCallback([&] { log.push_back("call f" + std::to_string(rt.FrameCount())); })
        .Insert(0.25f, mk(c, "c", 0.25f))  // 0.75 .. 1.0 after the prepend
        .Prepend(mk(p, "p", 0.5f));        // 0 .. 0.5
    bool done = false;
    seq.OnComplete([&] { done = true; });
    EXPECT_FLOAT_EQ(seq.Duration(), 2.0f);
    // With quarter-second frames 0.5 is frame 2, 0.75 frame 3, 1.0 frame 4, 1.5 frame 6 and 2.0
    // frame 8. Events due at the same time have a fixed order: p ends before a and b start, and b
    // ends before c.
    Steps(rt, 8);
    EXPECT_TRUE(done);
    EXPECT_EQ(log, (std::vector<std::string>{"p start f1", "p end f2", "a start f2", "b start f2",
                                             "c start f3", "b end f4", "c end f4", "a end f6", "call f8"}));
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(c, 1.0f);
}

TEST(TweenTest, NestedSequencesLandOnTheirSlots) {
    // Icons fly in inner sequences placed 0.1 s apart; icon i lands at 0.1 i + 0.7 s.
    Runtime rt(RuntimeOptions{0.05});
    std::vector<int64_t> landedFrame(3, -1);
    std::vector<SceneObject*> icons;
    auto outer = Tweens::NewSequence();
    for (int i = 0; i < 3; ++i) {
        SceneObject* icon = rt.CreateObject("icon");
        icon->GetTransform().localScale = {0, 0, 0};
        icons.push_back(icon);
        auto inner = Tweens::NewSequence();
        // Each inner sequence is 0.2 + 0.5 = 0.7 seconds long, since Join places the shrinking
        // beside the move. At 0.05 a frame, icon 1 lands at 0.8 seconds, which is frame 16.
        inner.Append(Tweens::Scale(icon->GetTransform(), 1, 0.2f))
            .Append(Tweens::Move(icon->GetTransform(), {5, 5, 0}, 0.5f).SetEase(Ease::InSine))
            .Join(Tweens::Scale(icon->GetTransform(), 0.1f, 0.5f).SetEase(Ease::InSine))
            .OnComplete([&landedFrame, &rt, i] { landedFrame[i] = rt.FrameCount(); });
        outer.Insert(0.1f * i, inner);
    }
    // Only the outer sequence is told to ignore the time scale. With the scale at 0 the inner ones
    // land on time only if they follow its clock.
    outer.SetUnscaled();
    rt.SetTimeScale(0);
    bool all = false;
    outer.OnComplete([&] { all = true; });
    Steps(rt, 20);
    EXPECT_TRUE(all);
    EXPECT_EQ(landedFrame, (std::vector<int64_t>{14, 16, 18}));
    EXPECT_EQ(icons[2]->GetTransform().Position(), (Vector3{5, 5, 0}));
    EXPECT_NEAR(icons[2]->GetTransform().localScale.x, 0.1f, 1e-6f);
}

TEST(TweenTest, KillingASequenceKillsWhatItHolds) {
    Runtime rt(Quarter());
    float v = 0;
    bool innerKilled = false, seqKilled = false;
    auto seq = Tweens::NewSequence();
    seq.Append(Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f).OnKill([&] {
           innerKilled = true;
       }))
        .OnKill([&] { seqKilled = true; });
    rt.Step();
    seq.Kill();
    EXPECT_TRUE(innerKilled);
    EXPECT_TRUE(seqKilled);
    // A killed sequence accepts no more tweens: appending throws instead of dropping the tween
    // silently.
    EXPECT_THROW(seq.Append(Tweens::DelayedCall(1, [] {})), std::logic_error);
}

TEST(TweenTest, DelayedCallsOnScaledAndUnscaledTime) {
    Runtime rt(Quarter());
    std::vector<std::string> log;
    Tweens::DelayedCall(0.5f, [&] { log.push_back("scaled f" + std::to_string(rt.FrameCount())); });
    Tweens::DelayedCall(
        0.5f, [&] { log.push_back("unscaled f" + std::to_string(rt.FrameCount())); }, true);
    // A frame now carries 0.125 scaled seconds, so the scaled call is due on frame 4 and the
    // unscaled one on frame 2. The scale is set after both calls are made and still applies.
    rt.SetTimeScale(0.5f);
    Steps(rt, 4);
    EXPECT_EQ(log, (std::vector<std::string>{"unscaled f2", "scaled f4"}));
}

// Records how far it got: 1 before the wait, 2 after it. The body runs up to the await at once,
// and t is taken by value so the handle lives in the coroutine while it is suspended; *state must
// outlive it.
Task<void> AwaitTween(Tween t, int* state) {
    *state = 1;
    co_await t.AwaitCompletion();
    *state = 2;
}

TEST(TweenTest, CompletionCanBeAwaited) {
    Runtime rt(Quarter());
    float v = 0;
    int state = 0;
    auto task = AwaitTween(Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.5f), &state);
    EXPECT_EQ(state, 1);
    Steps(rt, 2);
    rt.Step();  // the continuation runs from the next task phase
    EXPECT_EQ(state, 2);
    EXPECT_TRUE(task.IsCompleted());
}

TEST(TweenTest, ACallbackThatThrowsIsLoggedAndEndsOnlyItsTween) {
    Runtime rt(Quarter());
    LogCapture logs;
    float v = 0, w = 0;
    Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f).OnUpdate([] {
        throw std::runtime_error("bad update");
    });
    Tweens::To([&] { return w; }, [&](float x) { w = x; }, 1.0f, 0.5f).SetEase(Ease::Linear);
    // The first tween throws on its first update. One error after two frames shows that it was not
    // updated again, and the other tween still reaches 1.0 in its two frames.
    Steps(rt, 2);
    EXPECT_TRUE(logs.ContainsSubstring(LogLevel::Error, "bad update"));
    EXPECT_EQ(logs.Count(LogLevel::Error), 1);
    EXPECT_EQ(w, 1.0f);
}

}  // namespace

namespace {

TEST(TweenTest, KillWithCompleteFinishesASpeedBasedTweenThatNeverStarted) {
    Runtime rt(RuntimeOptions{0.25});
    SceneObject* o = rt.CreateObject("o");
    auto t = Tweens::LocalMove(o->GetTransform(), {100, 0, 0}, 1.0f).SetSpeedBased();
    // No frame has run. Completing must place the object at the end value without the 100 seconds
    // that 100 units at speed 1 would take.
    t.Kill(true);
    EXPECT_EQ(o->GetTransform().localPosition, (Vector3{100, 0, 0}));
    EXPECT_TRUE(t.IsComplete());
}

}  // namespace
