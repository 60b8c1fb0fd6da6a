/*
 * Plays clips from a small table and checks at which step their events and completions are heard.
 * The fixture writes both into one log, in the order they arrive, so a single comparison covers
 * names, timing and order. Most tests move time with Runtime steps; the loop test calls Advance
 * directly, which leaves the frame count at 0.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonLibrary.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"

using namespace engine;

namespace {

// At 60 steps a second, the events at 0.25 s fall on step 15 and the 0.5 s clips end on step 30.
// "die" has its event at time 0 for the first-step case.
std::shared_ptr<const SkeletonData> UnitData() {
    auto json = nlohmann::ordered_json::parse(R"({
        "defaultAnimation": "idle",
        "clips": {
            "idle": {"duration": 1.0, "loop": true},
            "walk": {"duration": 0.5, "loop": true, "events": [{"name": "step", "time": 0.25}]},
            "atk":  {"duration": 0.5, "events": [{"name": "atk", "time": 0.25}]},
            "die":  {"duration": 0.75, "events": [{"name": "die", "time": 0.0}]}
        }})");
    return SkeletonData::FromJson(json, "unit");
}

struct Fixture {
    Runtime rt;  // 1/60 s steps
    SkeletonAnimation* skeleton = nullptr;
    std::vector<std::string> log;

    Fixture() {
        SceneObject* o = rt.CreateObject("unit");
        skeleton = o->AddComponent<SkeletonAnimation>();
        skeleton->SetSkeletonData(UnitData());
        // An entry reads name@frame/clip: "atk@15/atk" is the event atk heard in frame 15 while
        // the clip atk played. Completions use the name "done".
        skeleton->AddEventListener([this](TrackEntry& e, const SkeletonEvent& ev) {
            log.push_back(ev.name + "@" + std::to_string(rt.FrameCount()) + "/" + e.AnimationName());
        });
        skeleton->AddCompleteListener([this](TrackEntry& e) {
            log.push_back("done@" + std::to_string(rt.FrameCount()) + "/" + e.AnimationName());
        });
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) rt.Step();
    }
};

TEST(SkeletonAnimationTest, EventAndCompletionLandOnTheirFixedSteps) {
    Fixture f;
    EXPECT_EQ(f.skeleton->GetCurrent(0)->AnimationName(), "idle");  // the table's default
    f.skeleton->SetAnimation(0, "atk", false);
    f.Steps(14);
    EXPECT_TRUE(f.log.empty());
    f.Steps(1);  // 15 steps = 0.25 s
    EXPECT_EQ(f.log, (std::vector<std::string>{"atk@15/atk"}));
    f.Steps(15);
    EXPECT_EQ(f.log.back(), "done@30/atk");
    f.Steps(60);  // a clip played once completes once and holds its end
    EXPECT_EQ(f.log.size(), 2u);
    EXPECT_FLOAT_EQ(f.skeleton->GetCurrent(0)->AnimationTime(), 0.5f);
}

// One pass is 30 steps, so 90 steps give three passes, with the event in the middle of each.
TEST(SkeletonAnimationTest, LoopingClipCompletesEveryPassAndRepeatsItsEvents) {
    Fixture f;
    f.skeleton->SetAnimation(0, "walk", true);
    f.Steps(90);
    EXPECT_EQ(f.log, (std::vector<std::string>{"step@15/walk", "done@30/walk", "step@45/walk", "done@60/walk",
                                               "step@75/walk", "done@90/walk"}));
}

// A loop's moments for any frame length, landing exactly on them or between them, and again after
// its time is set back or ahead or it stops and starts looping.
TEST(SkeletonAnimationTest, LoopMomentsHoldForAnyFrameLengthAndAfterItsTimeIsMoved) {
    // These lengths are exact in binary, so t reaches 3.0 without rounding. Three seconds hold six
    // passes of 0.5 s, hence six events and six completions, even at 1.5 s a frame, where one
    // Advance must report three of each.
    for (float frame : {0.125f, 0.25f, 0.5f, 0.75f, 1.5f}) {
        Fixture f;
        f.skeleton->SetAnimation(0, "walk", true);
        for (float t = 0; t < 3.0f; t += frame) f.skeleton->Advance(frame);
        EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "step@0/walk"), 6) << frame;
        EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "done@0/walk"), 6) << frame;
    }
    Fixture f;
    auto entry = f.skeleton->SetAnimation(0, "walk", true);
    for (int i = 0; i < 4; ++i) f.skeleton->Advance(0.125f);  // 0.5 s: a step and a pass
    f.log.clear();
    // From 0.125 to 0.375 s the event at 0.25 is crossed again, though it was already heard before
    // the jump.
    entry->SetTrackTime(0.125f);
    f.skeleton->Advance(0.25f);  // back before the step: it comes again
    EXPECT_EQ(f.log, (std::vector<std::string>{"step@0/walk"}));
    // The jump itself reports none of the passes it skips. The Advance after it goes from 2.875 to
    // 3.125 and crosses the end of a pass at 3.0.
    entry->SetTrackTime(2.875f);
    f.skeleton->Advance(0.25f);  // ahead to just before the end of a pass
    EXPECT_EQ(f.log.back(), "done@0/walk");
    // The time runs on from 3.125 to 3.375 while the clip is held, so the event that a loop would
    // have at 3.25 must stay silent.
    entry->SetLoop(false);
    f.skeleton->Advance(0.25f);  // held at its end: nothing more
    EXPECT_EQ(f.log.size(), 2u);
    entry->SetLoop(true);
    f.skeleton->Advance(0.25f);  // 3.625 s: looping again, past the end of a pass at 3.5
    EXPECT_EQ(f.log.back(), "done@0/walk");
    f.skeleton->Advance(0.25f);  // 3.875 s: past the step at 3.75
    EXPECT_EQ(f.log.back(), "step@0/walk");
    EXPECT_EQ(f.log.size(), 4u);
}

// The first step begins at time 0 itself, so a test for events strictly after the start of the
// step would miss this one.
TEST(SkeletonAnimationTest, EventAtTimeZeroFiresOnTheFirstStep) {
    Fixture f;
    f.skeleton->SetAnimation(0, "die", false);
    f.Steps(1);
    EXPECT_EQ(f.log, (std::vector<std::string>{"die@1/die"}));
}

TEST(SkeletonAnimationTest, UnknownClipWarnsAndCompletesNextFrame) {
    Fixture f;
    LogCapture logs;
    auto entry = f.skeleton->SetAnimation(0, "fly", true);
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "[Skeleton] unit: no animation \"fly\""));
    EXPECT_FALSE(entry->HasClip());
    f.Steps(3);
    // It completes once although a loop was asked for, so code waiting for the end of a missing
    // clip still goes on.
    EXPECT_EQ(f.log, (std::vector<std::string>{"done@1/fly"}));
}

// The queued walk starts counting at step 30, where atk ends, so its event at 0.25 s comes at step
// 45 with no step lost in between.
TEST(SkeletonAnimationTest, QueuedClipTakesOverAtTheExactEndOfThePrevious) {
    Fixture f;
    f.skeleton->SetAnimation(0, "atk", false);
    auto next = f.skeleton->AddAnimation(0, "walk", true, 0);
    f.Steps(30);
    EXPECT_EQ(f.skeleton->GetCurrent(0), next);
    f.Steps(15);  // 0.25 s into walk
    EXPECT_EQ(f.log, (std::vector<std::string>{"atk@15/atk", "done@30/atk", "step@45/walk"}));
}

// Changes the animation from inside the completion callback of the entry being replaced. Detaching
// first keeps the count at one call.
TEST(SkeletonAnimationTest, EntryListenerReplacesTheClipAndDetachesItself) {
    Fixture f;
    int calls = 0;
    auto entry = f.skeleton->SetAnimation(0, "atk", false);
    entry->AddCompleteListener([&](TrackEntry& e) {
        ++calls;
        e.DetachCurrentListener();
        f.skeleton->SetAnimation(0, "walk", true);
    });
    f.Steps(30);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(f.skeleton->GetCurrent(0)->AnimationName(), "walk");
    // The state listener still heard the completion; walk starts counting from the next step.
    EXPECT_EQ(f.log.back(), "done@30/atk");
    f.Steps(15);
    EXPECT_EQ(f.log.back(), "step@45/walk");
}

TEST(SkeletonAnimationTest, TimeScaleZeroFreezesAndOwnedListenersDieWithTheirOwner) {
    Fixture f;
    SceneObject* listenerObject = f.rt.CreateObject("listener");
    int heard = 0;
    f.skeleton->AddCompleteListener([&](TrackEntry&) { ++heard; }, listenerObject);
    f.skeleton->SetAnimation(0, "atk", false);
    f.rt.SetTimeScale(0);
    // Frames go on being counted while time stands still, which is why the completion below is
    // logged at 60 + 30 = 90.
    f.Steps(60);
    EXPECT_TRUE(f.log.empty());
    f.rt.SetTimeScale(1);
    // The owner goes before the clip completes, so its listener must not be called; the fixture's
    // own listener still is.
    f.rt.DestroyImmediate(listenerObject);
    f.Steps(30);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(f.log.back(), "done@90/atk");
}

TEST(SkeletonAnimationTest, MissingOrBrokenTablesAreReportedNotFatal) {
    LogCapture logs;
    EXPECT_EQ(SkeletonData::FromJson(nlohmann::ordered_json::parse(R"({"clips": 3})"), "bad"), nullptr);
    // Clip "a" has no duration and is dropped with a warning, while "b" is kept: one bad clip does
    // not cost the whole table.
    auto partial = SkeletonData::FromJson(
        nlohmann::ordered_json::parse(R"({"clips": {"a": {"loop": true}, "b": {"duration": 0.5}}})"),
        "partial");
    ASSERT_NE(partial, nullptr);
    EXPECT_EQ(partial->clips.size(), 1u);
    // A name that points outside its folder gives null like the other failures.
    EXPECT_EQ(SkeletonLibrary::Get("../secrets"), nullptr);
    EXPECT_GE(logs.Count(LogLevel::Warning), 3);
}

}  // namespace
