/*
 * Drives the pooled float and vector tweens of SimpleTween through a runtime whose clock moves a
 * quarter second per step, so every expected value can be worked out by hand. A tween is taken
 * from a shared static list, advances once per step, reports through its update callback, then
 * runs its completions and becomes free for reuse. The tests pin down the order of these events,
 * including what happens when a completion or a cancel starts another tween in the middle. Because
 * the list and the IDs are static, each test begins and ends with a reset.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UI/Tween/SimpleTween.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

using namespace JQ;
using engine::Vector3;

namespace {

class SimpleTweenTest : public ::testing::Test {
protected:
    // The exact IDs, slot positions and list sizes expected below hold only from an empty start,
    // so leftovers of another test would break them.
    void SetUp() override { SimpleTween::Reset(); }
    void TearDown() override { SimpleTween::Reset(); }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) rt.Step();
    }

    // A quarter second is exact in binary, so the linear values can be compared with == and need
    // no tolerance. A tween of one second takes four steps.
    engine::Runtime rt{engine::RuntimeOptions{0.25}};
    engine::SceneObject* obj = rt.CreateObject("Wheel");
    std::vector<float> values;
    std::vector<std::string> calls;
};

TEST_F(SimpleTweenTest, FloatTweenFollowsItsCurveEndsExactlyAndRunsCompletionsInThatFrame) {
    // The size noted in "a:4" proves that the final value was reported before the completions ran.
    // The null callback between them must be skipped without losing "b".
    auto& t = SimpleTween::Value(obj, 0, 10, 1)
                  .AddCompleteCallBack([this] { calls.push_back("a:" + std::to_string(values.size())); })
                  .AddCompleteCallBack(nullptr)
                  .AddCompleteCallBack([this] { calls.push_back("b"); });
    t.UpdateCallBack = [this](float v) { values.push_back(v); };
    // The first tween after a reset has ID 2, and the reused object gets 3.
    EXPECT_EQ(t.ID(), 2);
    Steps(2);
    EXPECT_EQ(values.back(), 5.0f);
    EXPECT_TRUE(calls.empty());
    // Two steps would finish the tween; the third shows that nothing more is reported after the
    // end.
    Steps(3);
    EXPECT_EQ(values, (std::vector<float>{2.5f, 5, 7.5f, 10}));
    EXPECT_EQ(calls, (std::vector<std::string>{"a:4", "b"}));
    EXPECT_TRUE(t.IsFree());

    // A free object is handed out again under the next ID.
    auto& again = SimpleTween::Value(obj, 0, 1, 1).SetEase(EaseAnim::EaseInQuad);
    EXPECT_EQ(&again, &t);
    EXPECT_EQ(again.ID(), 3);
    EXPECT_FALSE(again.completeCallBack);
    EXPECT_EQ(SimpleTween::tweenObjects.size(), 1u);
    Steps(2);
    // Half of the duration under a quadratic ease-in gives 0.5 * 0.5 = 0.25.
    EXPECT_EQ(again.currValue, 0.25f);
}

TEST_F(SimpleTweenTest, DelayHoldsTheTweenAndItsLastFrameDoesNotAdvance) {
    auto& t = SimpleTween::Value(obj, 0, 10, 1).SetDelay(0.5f);
    t.UpdateCallBack = [this](float v) { values.push_back(v); };
    // These two steps use up the half second of delay. The step that ends the delay does not move
    // the tween as well, so the third step gives 10 * 0.25 = 2.5 and not more.
    Steps(2);
    EXPECT_TRUE(values.empty());
    Steps(1);
    EXPECT_EQ(values, std::vector<float>{2.5f});
}

TEST_F(SimpleTweenTest, CancelReportsOnceAndRunsCompletionOnlyWhenAsked) {
    auto* other = rt.CreateObject("Other");
    auto& a = SimpleTween::Value(obj, 0, 10, 1).AddCompleteCallBack([this] { calls.push_back("a"); });
    a.UpdateCallBack = [this](float v) { values.push_back(v); };
    auto& b = SimpleTween::Value(other, 0, 10, 1);
    Steps(1);
    // A cancel without a condition reports the current value once more, hence 2.5 twice, and
    // leaves the tween on the other object running.
    SimpleTween::Cancel(obj, false);
    EXPECT_EQ(values, (std::vector<float>{2.5f, 2.5f}));
    EXPECT_TRUE(a.IsFree());
    EXPECT_FALSE(b.IsFree());
    SimpleTween::Cancel(obj, true);  // already free: nothing
    EXPECT_EQ(values.size(), 2u);
    EXPECT_TRUE(calls.empty());

    auto& c = SimpleTween::Value(obj, 0, 10, 1).AddCompleteCallBack([this] { calls.push_back("c"); });
    c.UpdateCallBack = [this](float v) { values.push_back(v); };
    // With SetEndValue the tween jumps to 10, reports it and, as asked, runs its completion, all
    // without a step.
    SimpleTween::Cancel(c.ID(), true, CancelCondition::SetEndValue);
    EXPECT_EQ(values.back(), 10.0f);
    EXPECT_EQ(calls, std::vector<std::string>{"c"});

    auto& d = SimpleTween::Value(obj, 0, 10, 1);
    d.UpdateCallBack = [this](float v) { values.push_back(v); };
    // The number given here replaces the end value, so the tween reports 3 and not 10.
    SimpleTween::Cancel(obj, false, 3.0f);
    EXPECT_EQ(values.back(), 3.0f);
    EXPECT_EQ(d.endValue, 3.0f);
}

TEST_F(SimpleTweenTest, CancelOnAnObjectLeavesTweensItsCallbacksStart) {
    SimpleTween::Value(obj, 0, 1, 1).AddCompleteCallBack([this] {
        calls.push_back("next");
        SimpleTween::Value(obj, 1, 2, 1);
    });
    SimpleTween::Value(obj, 5, 6, 1);
    // Both tweens of the object end here, and the first one's completion adds a third for the same
    // object while the cancel is still at work. That one must not be swept up with them.
    SimpleTween::Cancel(obj, true);
    EXPECT_EQ(calls.size(), 1u);
    // The follow-up took the object the cancel had just freed; it runs on.
    int running = 0;
    for (auto& t : SimpleTween::tweenObjects) running += t->IsFree() ? 0 : 1;
    EXPECT_EQ(running, 1);
    // A start value of 1 identifies the follow-up, since the cancelled tweens started at 0 and 5.
    EXPECT_EQ(SimpleTween::tweenObjects[0]->startValue, 1.0f);
}

TEST_F(SimpleTweenTest, ATweenStartedByACompletionWaitsForTheNextFrameEvenInAReusedSlot) {
    // Two short tweens leave two free slots, so the next tween and the follow-up it starts both
    // reuse old objects instead of growing the list.
    SimpleTween::Value(obj, 0, 1, 0.25f);
    SimpleTween::Value(obj, 0, 1, 0.25f);
    rt.Step();  // both free now
    SimpleTweenObject* follow = nullptr;
    SimpleTween::Value(obj, 0, 1, 0.25f).AddCompleteCallBack([&] {
        follow = &SimpleTween::Value(obj, 0, 8, 1);
    });
    rt.Step();
    ASSERT_EQ(follow, SimpleTween::tweenObjects[1].get());
    // The follow-up sits in a slot that the running frame could still visit. If it advanced there
    // it would be a quarter second ahead, and the step below would give 4 instead of 2.
    EXPECT_EQ(follow->currTime, 0.0f);
    rt.Step();
    EXPECT_EQ(follow->currValue, 2.0f);
}

TEST_F(SimpleTweenTest, CycledTweenEndsRunsCompletionAndStartsOver) {
    auto& t = SimpleTween::Value(obj, 0, 10, 0.5f).SetCycled().AddCompleteCallBack([this] {
        calls.push_back("done");
    });
    t.UpdateCallBack = [this](float v) { values.push_back(v); };
    Steps(4);
    // Half a second is two steps per round. The end value is reported in full before the next
    // round starts from zero, so no round loses a frame.
    EXPECT_EQ(values, (std::vector<float>{5, 10, 5, 10}));
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_FALSE(t.IsFree());
    // A cycled tween never frees itself at its end; the cancel also clears the cycle flag.
    t.Cancel(false);
    EXPECT_FALSE(t.IsCycled());
}

TEST_F(SimpleTweenTest, MoveTweenPlacesItsObjectAndOutlivesIt) {
    std::vector<Vector3> reported;
    auto& t = SimpleTween::Move(obj, {0, 0, 0}, {4, 8, 0}, 1).SetOnUpdate([&](Vector3 v) {
        reported.push_back(v);
    });
    Steps(2);
    EXPECT_EQ(obj->GetTransform().Position(), (Vector3{2, 4, 0}));
    EXPECT_EQ(reported.back(), (Vector3{2, 4, 0}));
    // The tween goes on without its object: the last two steps still report up to the end, with
    // nothing left to place.
    rt.Destroy(obj);
    Steps(2);
    EXPECT_EQ(reported.back(), (Vector3{4, 8, 0}));
    EXPECT_TRUE(t.IsFree());

    auto& v =
        SimpleTween::Value(nullptr, Vector3{0, 0, 0}, Vector3{0, 0, 8}, 1).SetEase(EaseAnim::EaseInQuad);
    v.UpdateCallBackV3 = [&](Vector3 p) { reported.push_back(p); };
    Steps(2);
    EXPECT_EQ(reported.back(), (Vector3{0, 0, 2}));
}

TEST_F(SimpleTweenTest, FinishedTweensAreDroppedOneAFrameWhileMoreThanFiftyAreKept) {
    for (int i = 0; i < 60; ++i) SimpleTween::Value(obj, 0, 1, 0.25f);
    rt.Step();  // all end in this frame; one is dropped
    EXPECT_EQ(SimpleTween::tweenObjects.size(), 59u);
    // Ten drops in all bring 60 down to 50. The spare steps show that it stops there.
    Steps(20);
    EXPECT_EQ(SimpleTween::tweenObjects.size(), 50u);
}

TEST_F(SimpleTweenTest, TheRunnerSurvivesSceneLoadsAndAScaleOfZeroHoldsTweens) {
    rt.RegisterScene("Next", [](engine::Runtime&) {});
    auto& t = SimpleTween::Value(nullptr, 0, 10, 1);
    rt.SetTimeScale(0);
    Steps(2);
    EXPECT_EQ(t.currTime, 0.0f);
    rt.SetTimeScale(1);
    rt.LoadScene("Next");
    Steps(2);
    // The runner is still there after the load, and the two steps move the tween by half a second,
    // so the scene change costs it no time.
    EXPECT_TRUE(SimpleTween::Instance);
    EXPECT_EQ(t.currValue, 5.0f);
}

}  // namespace
