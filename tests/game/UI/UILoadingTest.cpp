/*
 * Tests the loading screen that leads from the start-up scene to the home scene. The first tests
 * boot a whole game world and watch the percentage and the active scene; the others build the
 * component by hand to check it without a bar and its artwork scaling. The scene change needs both
 * the full wait and a hub that has finished loading.
 */
#include <gtest/gtest.h>

#include "Content/GameScenes.h"
#include "JQ/Managers/Managers.h"
#include "JQ/Managers/Scene/Manager_UI.h"
#include "UI/UILoading.h"
#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestWorld.h"
#include "tests/game/GameTestWorld.h"

using namespace JQ;

namespace {

class UILoadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Booting creates the start-up scene together with its loading screen, so the search below
        // has something to find.
        world.Boot();
        loading = rt().FindComponent<UILoading>();
        ASSERT_NE(loading, nullptr);
    }
    engine::Runtime& rt() { return world.Runtime(); }
    void Seconds(double s) { world.Seconds(s); }

    game::test::GameTestWorld world;
    UILoading* loading = nullptr;
};

TEST_F(UILoadingTest, BarFillsOverThreeSecondsThenTheHomeSceneLoads) {
    engine::LogCapture log;
    // The reference turns false once the component is destroyed, while the raw pointer must not be
    // touched after the scene change.
    engine::Ref<UILoading> ref(loading);
    Seconds(1.5);
    EXPECT_EQ(loading->_loadingTxt->GetText(), "50%");
    EXPECT_EQ(rt().ActiveSceneName(), Content::LaunchScene);
    // 1.5 and 1.6 make 3.1 seconds, just past the wait of three.
    Seconds(1.6);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "前往主界面: Main"));
    EXPECT_EQ(rt().ActiveSceneName(), Content::MainScene);
    EXPECT_FALSE(ref);                                // the loading screen goes with the start-up scene
    EXPECT_NE(Managers::Get<Manager_UI>(), nullptr);  // the managers stay
}

TEST_F(UILoadingTest, HoldsAtFullWhileTheHubIsLoading) {
    Managers::Get<Manager_UI>()->IsLoading = true;
    // A second more than the wait, so only the hub's flag can be holding the change back.
    Seconds(4);
    EXPECT_EQ(loading->_loadingTxt->GetText(), "100%");
    EXPECT_EQ(rt().ActiveSceneName(), Content::LaunchScene);
    Managers::Get<Manager_UI>()->IsLoading = false;
    Seconds(0.1);
    EXPECT_EQ(rt().ActiveSceneName(), Content::MainScene);
}

TEST(UILoadingScreen, WithoutABarTheSceneChangesAfterRealTimeAndTheLabelStaysUntouched) {
    engine::test::UiTestWorld world;
    auto& rt = world.runtime;
    bool loaded = false;
    rt.RegisterScene("Main", [&](engine::Runtime&) { loaded = true; });
    auto* obj = rt.CreateObject("loading");
    // Kept inactive until the label is assigned, so that the component is complete when it becomes
    // active.
    obj->SetActive(false);
    auto* l = obj->AddComponent<UILoading>();
    auto* label = rt.CreateObject("label", obj)->AddComponent<engine::Text>();
    label->SetText("untouched");
    l->_loadingTxt = label;
    obj->SetActive(true);
    rt.SetTimeScale(0);  // real time drives it
    // One step short of the full wait. The next two steps cover its end and the scene change.
    for (int i = 0; i < 179; ++i) rt.Step();
    EXPECT_FALSE(loaded);
    EXPECT_EQ(label->GetText(), "untouched");
    rt.Step();
    // From here on the label must not be read.
    rt.Step();  // the load replaces the scene, label and all
    EXPECT_TRUE(loaded);
}

TEST(UILoadingScreen, ArtworkFollowsTheScreenAspect) {
    engine::test::UiTestWorld world;
    auto* obj = world.runtime.CreateObject("loading");
    auto* l = obj->AddComponent<UILoading>();
    auto* shu = world.runtime.CreateObject("shu", obj);
    l->shu = shu;
    struct Case {
        int w, h;
        bool wider, narrower;
    };
    // The first size is the neutral shape, about 1.78 to 1, and gives a scale of 1. At the same
    // height, 2000 is wider and enlarges the artwork, while 1000 is narrower and shrinks it.
    for (Case c :
         {Case{1334, 750, false, false}, Case{2000, 750, true, false}, Case{1000, 750, false, true}}) {
        engine::Screen::SetSize(c.w, c.h);
        l->ApplyAspectRatioScaling();
        auto s = shu->GetTransform().localScale;
        // Both axes share one factor, so the picture is never distorted.
        EXPECT_EQ(s.x, s.y);
        if (c.wider) {
            EXPECT_GT(s.x, 1.0f);
        } else if (c.narrower) {
            EXPECT_LT(s.x, 1.0f);
        } else {
            EXPECT_NEAR(s.x, 1.0f, 1e-5f);
        }
    }
    // The percentage is cut off, not rounded: 37.9 shows as 37.
    EXPECT_EQ(UILoading::PercentText(0.379f), "37%");
}

}  // namespace
