/*
 * Tests chains of steps where each step receives a continuation and decides when to call it. A
 * sequence moves on when that continuation runs, a parallel set counts its steps until all are
 * done, and a group runs whole sequences in turn. Steps either go on at once or wait for a float
 * tween, and the shared log records the order in which steps and completions happen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UI/Tween/ParallelTween.h"
#include "UI/Tween/SimpleTween.h"
#include "UI/Tween/TweenSeq.h"
#include "UI/Tween/TweenSeqGruop.h"
#include "engine/scene/Runtime.h"

using namespace JQ;
using Action = std::function<void()>;

namespace {

class TweenSeqTest : public ::testing::Test {
protected:
    void SetUp() override { SimpleTween::Reset(); }
    void TearDown() override { SimpleTween::Reset(); }

    // A step that notes its name and goes on at once.
    TweenStep Now(std::string name) {
        // The name is captured by value because the step runs long after this helper has returned.
        return [this, name](Action next) {
            log.push_back(name);
            next();
        };
    }
    // A step that goes on when a float tween of `seconds` ends.
    TweenStep After(std::string name, float seconds) {
        return [this, name, seconds](Action next) {
            log.push_back(name);
            // The continuation is the tween's completion, so the next step starts in the same
            // frame in which the tween ends.
            SimpleTween::Value(nullptr, 0, 1, seconds).AddCompleteCallBack(next);
        };
    }

    engine::Runtime rt{engine::RuntimeOptions{0.25}};
    std::vector<std::string> log;
};

TEST_F(TweenSeqTest, StepsThatGoOnAtOnceCompleteWithinStartAndARestartRunsThemAgain) {
    TweenSeq seq;
    seq.Add(Now("a"));
    // Kept in a variable so that the same step can be handed to Remove later.
    TweenStep b = Now("b");
    seq.Add(b);
    seq.Add(Now("c"));
    seq.OnComplete([this] { log.push_back("done"); });
    seq.Start();
    EXPECT_TRUE(seq.IsComplete());
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "done"}));

    seq.Remove(b);
    log.clear();
    seq.Start();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c", "done"}));

    TweenSeq empty;
    empty.OnComplete([this] { log.push_back("empty"); });
    // With no step to wait for, the completion runs inside Start.
    empty.Start();
    EXPECT_TRUE(empty.IsComplete());
    EXPECT_EQ(log.back(), "empty");
}

TEST_F(TweenSeqTest, StepsOnTweensRunOneAfterAnotherAndBreakStopsTheRest) {
    TweenSeq seq;
    seq.Add(After("spin-up", 0.5f));
    seq.Add(After("spin", 0.5f));
    seq.Add(Now("settle"));
    seq.OnComplete([this] { log.push_back("done"); });
    seq.Start();
    EXPECT_EQ(log, std::vector<std::string>{"spin-up"});
    EXPECT_FALSE(seq.IsComplete());
    rt.Step();
    rt.Step();
    // Two steps of 0.25 end the first tween, and the second step of the sequence is logged in that
    // very frame.
    EXPECT_EQ(log, (std::vector<std::string>{"spin-up", "spin"}));
    // Break marks the sequence complete but does not run its completion. The "spin" tween is still
    // going, and when it ends its continuation must start neither "settle" nor "done".
    seq.Break();
    EXPECT_TRUE(seq.IsComplete());
    for (int i = 0; i < 4; ++i) rt.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"spin-up", "spin"}));
}

TEST_F(TweenSeqTest, ACycleRepeatsUntilBrokenWithTheCompletionAfterEachPass) {
    TweenSeq seq;
    seq.Add(After("turn", 0.25f));
    seq.OnComplete([this] { log.push_back("pass"); });
    seq.StartCycle();
    for (int i = 0; i < 3; ++i) rt.Step();
    // Each frame adds two entries, and the new round starts before the completion of the old one
    // is logged, which is why "turn" comes before "pass". One entry at the start plus three frames
    // gives seven.
    EXPECT_EQ(log, (std::vector<std::string>{"turn", "turn", "pass", "turn", "pass", "turn", "pass"}));
    seq.Break();
    rt.Step();
    EXPECT_EQ(log.size(), 7u);
}

TEST_F(TweenSeqTest, ParallelStepsCompleteOnceAllHaveFinished) {
    ParallelTween par;
    par.Add(After("short", 0.25f));
    par.Add(After("long", 0.75f));
    int completed = 0;
    // Both steps start together: the short one ends in the first frame, the long one in the third,
    // and only then does the count go up.
    par.Start([&] { ++completed; });
    rt.Step();
    EXPECT_EQ(completed, 0);
    rt.Step();
    rt.Step();
    EXPECT_EQ(completed, 1);

    ParallelTween none;
    // An empty set completes at once, so a caller waiting on it is not left hanging.
    none.Start([&] { ++completed; });
    EXPECT_EQ(completed, 2);
}

TEST_F(TweenSeqTest, AGroupRunsItsSequencesInTurnThenItsCompletion) {
    TweenSeq first, second;
    first.Add(After("first", 0.25f));
    second.Add(Now("second"));
    TweenSeqGruop group;
    group.Add(first);
    group.Add(second);
    group.OnComplete([this] { log.push_back("group"); });
    group.Start();
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    rt.Step();
    // One frame carries the whole chain: the tween ends, the second sequence runs through and the
    // group completes.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "group"}));
}

TEST_F(TweenSeqTest, AContinuationAfterTheSequenceIsGoneDoesNothing) {
    Action pending;
    {
        TweenSeq seq;
        // Hands the continuation out of the block, so it outlives the sequence that made it.
        seq.Add([&](Action next) { pending = next; });
        seq.Add(Now("late"));
        seq.Start();
    }
    // The call must notice that the sequence is gone, and must not reach into it or start "late".
    pending();
    EXPECT_TRUE(log.empty());
}

}  // namespace
