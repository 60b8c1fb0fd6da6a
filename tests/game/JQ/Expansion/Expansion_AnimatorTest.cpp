/*
 * Checks the two ways of playing an animation and waiting for it: by state name, and by clip. A
 * controller is built from JSON, attached to an Animator, and the returned task is driven by
 * stepping the Runtime 0.01 s at a time. Counting frames until the task is done turns the waiting
 * time into a number to compare.
 */
#include <gtest/gtest.h>

#include "JQ/Expansion/Expansion_Transform.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"

using namespace JQ;
using namespace engine;

namespace {

// The states carry speeds 2, -1 and the default, so that the waiting rule can be told apart from
// plain clip length.
std::shared_ptr<const AnimatorController> PopupController() {
    auto json = nlohmann::ordered_json::parse(R"({
        "defaultState": "Idle",
        "clips": {
            "Idle": {"length": 1, "loop": true},
            "Show": {"length": 0.5, "curves": {"scale": [[0, 0.5], [0.5, 1]]}},
            "Hide": {"length": 0.5},
            "SelectGroup_ScaleShow": {"length": 0.25}
        },
        "states": [{"name": "Idle"}, {"name": "Show", "speed": 2}, {"name": "Hide", "speed": -1},
                   {"name": "SelectGroup_ScaleShow"}]})");
    return AnimatorController::FromJson(json, "popup");
}

// Frames until the task is done, at 1/100 s a frame.
int FramesUntilDone(Runtime& rt, const Task<void>& t) {
    int frames = 0;
    // The limit keeps a task that never ends from hanging the run: the count comes back as 1000
    // and fails the caller's range check.
    while (!t.IsCompleted() && frames < 1000) {
        rt.Step();
        ++frames;
    }
    return frames;
}

}  // namespace

TEST(Expansion_Animator, StateFormWaitsSpeedTimesLength) {
    Runtime rt(RuntimeOptions{0.01});
    SceneObject* popup = rt.CreateObject("Popup");
    auto* a = popup->AddComponent<Animator>();
    a->SetController(PopupController());
    // 0.5 s at speed 2 waits a whole second: the speed multiplies the length.
    Task<void> show = Expansion::PlayAnimator(a, std::string("Show"), true);
    EXPECT_NEAR(FramesUntilDone(rt, show), 100, 2);
    Task<void> hide = Expansion::PlayAnimator(a, std::string("Hide"), true);
    // Length 0.5 s times speed -1 gives -0.5, yet the wait is still 50 frames, so the sign has no
    // effect on it.
    EXPECT_NEAR(FramesUntilDone(rt, hide), 50, 2);

    CancellationTokenSource cts;
    Task<void> cancelled = Expansion::PlayAnimator(a, std::string("Show"), false, cts.Token());
    rt.Step();
    cts.Cancel();
    FramesUntilDone(rt, cancelled);
    EXPECT_TRUE(cancelled.IsCanceled());
}

TEST(Expansion_Animator, ClipFormPlaysThroughAndSwitchesTheAnimatorOff) {
    Runtime rt(RuntimeOptions{0.01});
    SceneObject* tab = rt.CreateObject("Tab");
    auto* a = tab->AddComponent<Animator>();
    a->SetController(PopupController());
    EXPECT_EQ(Expansion::GetClip(a)->name, "Idle");
    // An unknown clip name gives null, whereas an Animator without a controller throws, as the end
    // of this test shows.
    EXPECT_EQ(Expansion::GetClip(a, "Nope"), nullptr);
    const AnimationClip* clip = Expansion::GetClip(a, "SelectGroup_ScaleShow");
    ASSERT_NE(clip, nullptr);

    LogCapture log;
    Task<void> t = Expansion::PlayAnimator(a, clip);
    EXPECT_TRUE(a->Enabled());
    // The clip lasts 0.25 s, which is 25 frames of 0.01 s.
    EXPECT_NEAR(FramesUntilDone(rt, t), 25, 2);
    EXPECT_TRUE(t.Status() == TaskStatus::Succeeded);
    EXPECT_FALSE(a->Enabled());
    // The Info line reports a clip that was not played to its end, so none may appear after a full
    // run.
    EXPECT_EQ(log.Count(LogLevel::Info), 0) << "played through";

    Expansion::SetProgress(a, 0.4f, clip);
    auto info = a->GetCurrentAnimatorStateInfo();
    EXPECT_EQ(info.name, "SelectGroup_ScaleShow");
    EXPECT_NEAR(info.normalizedTime, 0.4f, 1e-5);
    // At progress 0.4 the state is current but unfinished, so the answer is false and the Info
    // line is written.
    EXPECT_FALSE(Expansion::IsFullyPlayed(a, "SelectGroup_ScaleShow"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "[jq]Tab:动画SelectGroup_ScaleShow  True未完整播放完毕"));

    SceneObject* bare = rt.CreateObject("Bare");
    auto* none = bare->AddComponent<Animator>();
    EXPECT_THROW(Expansion::GetClip(none), std::out_of_range);
}
