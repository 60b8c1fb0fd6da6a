/*
 * Runs a small state machine, built from JSON, on objects in a real Runtime and reads the results
 * from the current state, the transform and a bound callback. Step lengths are binary fractions
 * that divide the clip lengths, so a known number of steps lands exactly on curve keys and clip
 * ends. Conditions set between steps take effect in the next Step, while Play switches at once.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"

using namespace engine;

namespace {

// Idle loops with no curves, Shake returns to Idle at its end, and Show has no way out, so a test
// that enters it stays there.
std::shared_ptr<const AnimatorController> CameraAndPopup() {
    auto json = nlohmann::ordered_json::parse(R"({
        "defaultState": "Idle",
        "clips": {
            "Idle": {"length": 1, "loop": true},
            "Shake": {"length": 0.5, "curves": {"offsetX": [[0, 0], [0.25, 0.2], [0.5, 0]]}},
            "Show": {"length": 0.5, "curves": {"scale": [[0, 0.5], [0.5, 1]], "alpha": [[0, 0], [0.5, 1]]}}
        },
        "states": [{"name": "Idle"}, {"name": "Shake"}, {"name": "Show", "speed": 2}],
        "parameters": [{"name": "shake", "type": "trigger"}, {"name": "open", "type": "bool"}],
        "transitions": [
            {"from": "", "to": "Shake", "trigger": "shake"},
            {"from": "Shake", "to": "Idle", "exitTime": 1},
            {"from": "Idle", "to": "Show", "bool": "open", "value": true}
        ]})");
    return AnimatorController::FromJson(json, "test");
}

TEST(AnimatorTest, TriggerRunsTheShakeAndExitTimeReturnsToIdle) {
    Runtime rt(RuntimeOptions{0.25});
    SceneObject* cam = rt.CreateObject("cam");
    cam->GetTransform().localPosition = {0, 0, -10};
    auto* a = cam->AddComponent<Animator>();
    a->SetController(CameraAndPopup());
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("Idle"));
    a->SetTrigger("shake");
    rt.Step();
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("Shake"));
    // The step that took the trigger entered Shake at time 0. This one moves it to 0.25 s, the
    // peak of the curve at 0.2.
    rt.Step();
    EXPECT_FLOAT_EQ(cam->GetTransform().localPosition.x, 0.2f);
    // The x offset must leave the camera's own depth alone.
    EXPECT_EQ(cam->GetTransform().localPosition.z, -10.0f);
    // At 0.5 s the clip reaches exit time 1, and the offset must be gone with it.
    rt.Step();
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("Idle"));
    EXPECT_FLOAT_EQ(cam->GetTransform().localPosition.x, 0.0f);
}

TEST(AnimatorTest, PlayStateSpeedsNormalisedTimeAndBoundProperties) {
    Runtime rt(RuntimeOptions{0.125});
    SceneObject* popup = rt.CreateObject("popup");
    auto* a = popup->AddComponent<Animator>();
    a->SetController(CameraAndPopup());
    // Outside the curve's range of 0 to 1, so a callback that was never called would be noticed.
    float alpha = -1;
    a->BindProperty("alpha", [&](float v) { alpha = v; });
    a->speed = 0.5f;
    a->Play("Show", 0, 0);
    auto info = a->GetCurrentAnimatorStateInfo();
    EXPECT_FLOAT_EQ(info.length, 0.5f);
    EXPECT_FLOAT_EQ(info.speed, 1.0f);  // state 2 times animator 0.5
    // The first key of the scale curve applies as soon as Play returns, before any step.
    EXPECT_FLOAT_EQ(popup->GetTransform().localScale.x, 0.5f);
    rt.Step();
    // Two steps of 0.125 s at speed 1 make 0.25 s, half of the clip.
    rt.Step();
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f);
    EXPECT_FLOAT_EQ(alpha, 0.5f);
    rt.Step();
    rt.Step();
    // Five steps make 0.625 s, so the normalised time is 1.25 while the scale holds its last key.
    rt.Step();
    EXPECT_GT(a->GetCurrentAnimatorStateInfo().normalizedTime, 1.0f);  // a once-clip keeps counting
    EXPECT_FLOAT_EQ(popup->GetTransform().localScale.x, 1.0f);

    a->SetEnabled(false);
    float before = a->GetCurrentAnimatorStateInfo().normalizedTime;
    rt.Step();
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo().normalizedTime, before);
}

TEST(AnimatorTest, BoolConditionAndUnknownNamesWarn) {
    Runtime rt(RuntimeOptions{0.25});
    auto* a = rt.CreateObject("x")->AddComponent<Animator>();
    a->SetController(CameraAndPopup());
    a->SetBool("open", true);
    rt.Step();
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("Show"));
    LogCapture logs;
    a->Play("Missing");
    a->SetTrigger("nope");
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("Show"));
    // One warning for each unknown name; neither call may change the state.
    EXPECT_EQ(logs.Count(LogLevel::Warning), 2);
    ASSERT_EQ(a->Clips().size(), 3u);
    // The clips keep the order of the JSON, so index 1 is the second one written there.
    EXPECT_EQ(a->Clips()[1]->name, "Shake");
}

}  // namespace
