#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "Content/UiKit.h"
#include "JQ/Expansion/Expansion_Term.h"
#include "JQ/UI/UIPopup.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/i18n/Localization.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/game/JQ/UI/PopupFixture.h"

using namespace Content::Ui;
using JQ::CurrencyType;
using JQ::PopupKey;

namespace {

class UiKitTest : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        std::ifstream in(CASTLE_SOURCE_DIR "/assets/animators/popup.json");
        std::stringstream text;
        text << in.rdbuf();
        Write("animators/popup.json", text.str());
        Write("i18n/en/t.json", R"({"Title_Win": "Victory", "Button_Buy": "Buy"})");
        Write("i18n/zh-Hans/t.json", R"({"Title_Win": "胜利", "Button_Buy": "购买"})");
        engine::AnimatorController::ResetCache();
        engine::Localization::Reset();
    }
    void TearDown() override {
        engine::Localization::Reset();
        JQ::Expansion::_termTextMap.clear();
        PopupFixture::TearDown();
    }

    // Steps until the condition holds; false if it never does within ten seconds of frames.
    bool StepUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 600 && !done(); ++i) rt().Step();
        return done();
    }

    static engine::Rect ScreenRect(SceneObject* o) {
        auto c = engine::GetRectTransform(o)->GetWorldCorners();
        return engine::Rect::MinMax(c[0].x, c[0].y, c[2].x, c[2].y);
    }
};

TEST_F(UiKitTest, PopupShellDimsTheScreenOpensWhilePausedAndClosesByName) {
    RegisterTemplate({"Popup_Win", [](SceneObject& o) {
                          o.AddComponent<engine::RectTransform>();
                          auto* popup = o.AddComponent<JQ::UIPopup>();
                          popup->currencyTypes = {CurrencyType::Gold};
                          PopupShell shell =
                              BuildPopupShell(o, *popup, {.titleTerm = "Title_Win", .currencyBar = true});
                          AddButton(shell.body, "Btn_Buy", At({0, -150}, {240, 88}), {.term = "Button_Buy"});
                      }});
    RegisterTemplate({JQ::UIPopup::CurrencyTemplateId(CurrencyType::Gold), [](SceneObject& o) {
                          o.AddComponent<engine::RectTransform>();
                          engine::Place(&o, At({0, 0}, {200, 52}));
                      }});
    Start();
    // The popup layer's containers fill the screen, as in the game.
    engine::Stretch(popups->obj_active.Get());
    engine::Stretch(popups->obj_inactive.Get());
    // The game is paused: the popup still opens, its animation runs on real time.
    rt().SetTimeScale(0);
    auto* popup = popups->Show<JQ::UIPopup>(PopupKey::Popup_Win);
    ASSERT_NE(popup, nullptr);
    auto* group = popup->GetSceneObject()->GetComponent<engine::CanvasGroup>();
    ASSERT_TRUE(
        StepUntil([&] { return popup->animator->GetCurrentAnimatorStateInfo().normalizedTime >= 1; }));
    EXPECT_FLOAT_EQ(group->alpha, 1);

    // The backdrop takes every touch off the screen around the panel; the panel is centred.
    auto top = [](Vector2 p) {
        SceneObject* o = engine::EventSystem::Current()->RaycastTop(p);
        return o ? o->name : std::string();
    };
    EXPECT_EQ(top({20, 20}), "Mask");
    EXPECT_EQ(top({1314, 20}), "Mask");
    SceneObject* panel = popup->GetSceneObject()->Find("Panel");
    ASSERT_NE(panel, nullptr);
    const engine::Rect panelRect = ScreenRect(panel);
    EXPECT_NEAR(panelRect.XMin(), 307, 1e-3);
    EXPECT_NEAR(panelRect.YMax(), 595, 1e-3);

    // The title reads its term; the counters sit in the bar at the top of the screen.
    EXPECT_EQ(panel->Find("Title")->GetComponent<engine::Text>()->GetText(), "Victory");
    ASSERT_EQ(popup->SpawnedCurrencies().size(), 1u);
    SceneObject* counter = popup->SpawnedCurrencies()[0].Get();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->Parent()->name, "Currencies");
    EXPECT_NEAR(ScreenRect(counter->Parent()).YMax(), 735, 1e-3);

    // Content goes under the title and the close button, so they stay on top.
    SceneObject* body = panel->Find("Body");
    ASSERT_NE(body, nullptr);
    EXPECT_LT(body->SiblingIndex(), panel->Find("Btn_Close")->SiblingIndex());

    // Bound texts follow the language.
    engine::Localization::Get().SetCurrentLanguage("zh-Hans");
    JQ::Expansion::ChangeLanguage();
    EXPECT_EQ(panel->Find("Title")->GetComponent<engine::Text>()->GetText(), "胜利");
    EXPECT_EQ(body->Find("Btn_Buy")->Find("Text")->GetComponent<engine::Text>()->GetText(), "购买");

    // The close button is found and pressed by its name, and hides the popup.
    engine::ScriptedInput input(rt());
    EXPECT_TRUE(input.PressButton("Btn_Close"));
    EXPECT_FALSE(popups->IsShown(PopupKey::Popup_Win));
    EXPECT_TRUE(StepUntil([&] { return !popup->GetSceneObject()->ActiveSelf(); }));
    rt().SetTimeScale(1);
}

}  // namespace
