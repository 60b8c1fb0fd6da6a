/*
 * Runs the common dialogs in the booted start-up scene, from showing a popup to its hide signal. A
 * test shows a popup through the manager, gives it texts and callbacks, waits until it is shown,
 * presses a button by name and waits until it is hidden. The fixture records the name carried by
 * each hide signal. Other tests cover the manager's place in the root's list, translated default
 * texts and the loading overlay, which hides itself once its bar is full.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Content/GameScenes.h"
#include "Content/PopupLayer.h"
#include "JQ/Constants/Signals.h"
#include "JQ/Expansion/Expansion_Term.h"
#include "JQ/Managers/JQ_Inspector.h"
#include "JQ/Managers/Manager_ResourceAsset.h"
#include "JQ/Managers/Manager_Signal.h"
#include "JQ/Managers/Managers.h"
#include "JQ/Managers/Scene/Manager_BackgroundState.h"
#include "JQ/Managers/Scene/Manager_Pool.h"
#include "JQ/Managers/Scene/Manager_Popup.h"
#include "UI/Popup_Common.h"
#include "UI/Popup_Common2.h"
#include "UI/Popup_Loading.h"
#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/game/GameTestWorld.h"

using namespace JQ;
using engine::LogCapture;
using engine::LogLevel;

namespace {

// The start-up scene with the real root and content.
class CommonDialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Boot has to come first: the popup manager and the signal manager used below are taken
        // from the booted world.
        world.Boot();
        popups = &world.Popups();
        world.Manager<Manager_Signal>().Subscribe<Signal_PopupHide>(this, &CommonDialogsTest::OnHidden);
    }
    // Appends in order of arrival, so a test can check both which popup was hidden last and how
    // many were.
    void OnHidden(const Signal_PopupHide& s) { hidden.push_back(s.value); }

    engine::Runtime& rt() { return world.Runtime(); }

    game::test::GameTestWorld world;
    Manager_Popup* popups = nullptr;
    std::vector<std::string> hidden;
};

TEST_F(CommonDialogsTest, RootWiresThePopupStackBetweenPoolAndBackgroundState) {
    auto* root = rt().FindComponent<JQ_Inspector>();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->popup.Get(), popups);
    EXPECT_EQ(popups->ResourceAsset(), Managers::Get<Manager_ResourceAsset>());
    const auto& list = root->GetManagers();
    // A manager missing from the list yields the list's length. If popups were missing, the check
    // for its neighbour would fail, since no position can exceed that length.
    auto pos = [&](IManager* m) { return std::find(list.begin(), list.end(), m) - list.begin(); };
    EXPECT_GT(pos(popups), pos(Managers::Get<Manager_Pool>()));
    EXPECT_EQ(pos(popups) + 1, pos(Managers::Get<Manager_BackgroundState>()));
    // The layer survives scene loads with the root.
    rt().LoadScene(Content::MainScene);
    rt().Step();
    EXPECT_TRUE(popups->obj_active);
    EXPECT_TRUE(popups->obj_root->GetComponent<engine::Canvas>());
}

// One scenario for both message dialogs, which share their field and button names. The hidden list
// is the fixture's own, passed by reference so that signals arriving during the waits are seen
// here.
template <class P>
void CheckMessageDialog(game::test::GameTestWorld& world, PopupKey key, std::vector<std::string>& hidden) {
    SCOPED_TRACE(Manager_Popup::KeyName(key));
    Manager_Popup& popups = world.Popups();
    std::vector<std::string> ran;
    // Builds a callback that records its own label. The label is copied, but ran is held by
    // reference, so the callbacks must not run after this function returns.
    auto note = [&ran](std::string what) { return [&ran, what] { ran.push_back(what); }; };

    P* dialog = popups.Show<P>(key);
    dialog->Init({"first", "body", "Y1", "N1", note("yes 1"), note("no 1")});
    // The second Init replaces texts and callbacks together; "yes 1" must not run later.
    dialog->Init({"Title", "Body text", "Yes", "No", note("yes 2"), note("no 2")});
    EXPECT_EQ(dialog->title->GetText(), "Title");
    EXPECT_EQ(dialog->desc->GetText(), "Body text");
    EXPECT_EQ(dialog->yesBtnText->GetText(), "Yes");
    EXPECT_EQ(dialog->noBtnText->GetText(), "No");
    // The press below needs a dialog that is fully shown, so the opening is waited out first.
    world.WaitUntilShown(key);
    world.PressButton("Btn_Yes");
    // Checked before the wait for hiding: the action runs on the press itself, not when the dialog
    // has gone.
    EXPECT_EQ(ran, (std::vector<std::string>{"yes 2"}));
    world.WaitUntilHidden(key);
    EXPECT_FALSE(popups.IsShown(key));
    EXPECT_FALSE(dialog->Obj()->ActiveSelf());
    EXPECT_EQ(hidden.back(), Manager_Popup::KeyName(key));

    // Close runs the "no" action, not "yes".
    ran.clear();
    // The same instance is shown again, so whatever the last message set is still there until Init
    // overwrites it.
    EXPECT_EQ(popups.Show<P>(key), dialog);
    dialog->Init({"T", "D", "Y", "N", note("yes 3"), note("no 3")});
    world.WaitUntilShown(key);
    world.PressButton("Btn_Close");
    world.WaitUntilHidden(key);
    EXPECT_EQ(ran, (std::vector<std::string>{"no 3"}));

    // No callbacks at all: the button still hides the dialog.
    popups.Show<P>(key)->Init({"T", "D", "Y", "N", {}, {}});
    world.WaitUntilShown(key);
    world.PressButton("Btn_No");
    world.WaitUntilHidden(key);
    // Still only "no 3": the empty callbacks replaced the old ones, so the action of the previous
    // message did not run again.
    EXPECT_TRUE(ran.size() == 1);
}

TEST_F(CommonDialogsTest, MessageDialogButtonsRunTheLatestMessageThenHide) {
    LogCapture log;
    CheckMessageDialog<Popup_Common>(world, PopupKey::Popup_Common, hidden);
    CheckMessageDialog<Popup_Common2>(world, PopupKey::Popup_Common2, hidden);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(CommonDialogsTest, DialogDefaultsAreTranslated) {
    // The language is set before Show because no Init follows here; the texts checked are the ones
    // the dialog shows by itself.
    engine::Localization::Get().SetCurrentLanguage("zh-Hans");
    auto* dialog = popups->Show<Popup_Common>(PopupKey::Popup_Common);
    EXPECT_EQ(dialog->title->GetText(), "提示");
    EXPECT_EQ(dialog->yesBtnText->GetText(), "确定");
    EXPECT_EQ(dialog->noBtnText->GetText(), "取消");
}

TEST_F(CommonDialogsTest, LoadingOverlayFillsOnRealTimeThenHides) {
    int actions = 0;
    auto* loading = popups->Show<Popup_Loading>(PopupKey::Popup_Loading);
    loading->SetAction([&] { ++actions; });
    EXPECT_TRUE(loading->IsLoading());
    EXPECT_EQ(loading->_loadingTxt->GetText(), "0%");
    EXPECT_EQ(loading->_loadingImage->FillAmount(), 0);
    rt().SetTimeScale(0);  // the bar runs on real time
    // 1.5 / 3 gives 0.5. Progress advances in frames, so it may end slightly under, such as 0.498,
    // which is cut to 49%; hence both texts are accepted.
    world.Seconds(1.5);    // half of the 3 seconds
    EXPECT_NEAR(loading->currentProgress, 0.5f, 0.02f);
    EXPECT_NEAR(loading->_loadingImage->FillAmount(), 0.5f, 0.02f);
    std::string half = loading->_loadingTxt->GetText();
    EXPECT_TRUE(half == "49%" || half == "50%") << half;
    EXPECT_TRUE(popups->IsShown(PopupKey::Popup_Loading));
    // Together 3.1 seconds, just past the full 3, so the bar is complete and the overlay has
    // hidden and run its action once.
    world.Seconds(1.6);
    EXPECT_EQ(loading->_loadingTxt->GetText(), "100%");
    EXPECT_FALSE(popups->IsShown(PopupKey::Popup_Loading));
    EXPECT_FALSE(loading->IsLoading());
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(hidden, (std::vector<std::string>{"Popup_Loading"}));

    // Without a bar it hides during its own show and runs the action at once.
    loading->_loadingImage = nullptr;
    EXPECT_EQ(popups->Show<Popup_Loading>(PopupKey::Popup_Loading), loading);
    // SetAction was not called again, so the action set for the first show is still held and runs
    // a second time.
    EXPECT_EQ(actions, 2);
    EXPECT_FALSE(popups->IsShown(PopupKey::Popup_Loading));
    EXPECT_FALSE(loading->IsLoading());
    rt().SetTimeScale(1);
}

TEST(Popup_Loading, PercentTextIsTheWholePercent) {
    struct Case {
        float progress;
        const char* text;
    };
    // The fraction is cut off, not rounded: 0.999 is 99.9 percent and shows 99%, so 100% appears
    // only when progress is complete.
    for (Case c :
         {Case{0, "0%"}, Case{0.004f, "0%"}, Case{0.5f, "50%"}, Case{0.999f, "99%"}, Case{1, "100%"}})
        EXPECT_EQ(Popup_Loading::PercentText(c.progress), c.text) << c.progress;
}

}  // namespace
