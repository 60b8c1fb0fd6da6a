/*
 * Tests how Manager_Popup shows, hides, removes and reuses popups. PopupTemplate describes a popup
 * built around TestPopup, which counts its callbacks; a test registers the templates it needs,
 * calls Start and then drives the manager. Results are read from three places: the counters, the
 * lists of active and inactive keys, and the signals recorded by PopupFixture. Popups with an
 * animator finish hiding some frames after the call, so those tests step the runtime.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "JQ/UI/UIPopup.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/game/JQ/UI/PopupFixture.h"

using namespace JQ;
using engine::LogCapture;
using engine::LogLevel;

namespace {

// A popup that counts its calls.
class TestPopup : public UIPopup {
public:
    int shows = 0, hides = 0, removes = 0;
    // The base handler runs first in these overrides, so a count rises only after UIPopup has done
    // its own work.
    void OnShow() override {
        UIPopup::OnShow();
        ++shows;
    }
    void OnHide() override {
        UIPopup::OnHide();
        ++hides;
    }
    void OnRemove() override {
        UIPopup::OnRemove();
        ++removes;
    }
};

// A stand-in for the currency widget's template.
class TestCurrency : public engine::Component {};

// name: a popup with a close button "<name>_Close"; animated: with the popup animator
// (Show 0.3 s, Hide 0.2 s); currencies go under a "Bar" child when withContainer.
engine::Template PopupTemplate(std::string name, bool animated = false,
                               std::vector<CurrencyType> currencies = {}, bool withContainer = false) {
    // Captures by copy, because the builder runs when the popup is instantiated, long after this
    // function's parameters are gone.
    return {name, [=](engine::SceneObject& o) {
                o.AddComponent<engine::RectTransform>();
                auto* p = o.AddComponent<TestPopup>();
                auto* close = engine::CreateUIObject(name + "_Close", &o);
                close->AddComponent<engine::Image>();
                p->btns_close.push_back(close->AddComponent<engine::Button>());
                p->btns_close.push_back(nullptr);  // a missing button is skipped
                p->currencyTypes = currencies;
                if (withContainer) p->currencyContainer = engine::CreateUIObject("Bar", &o);
                if (animated) {
                    auto* anim = o.AddComponent<engine::Animator>();
                    // Refers to animators/popup.json, which SetUp writes into the test's assets
                    // folder.
                    anim->controllerId = "popup";
                    // Unscaled time lets the animations run on while the game's time scale is 0.
                    anim->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
                    p->animator = anim;
                }
            }};
}

class Manager_PopupTest : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        // The popup animator of the real content.
        std::ifstream in(CASTLE_SOURCE_DIR "/assets/animators/popup.json");
        std::stringstream text;
        text << in.rdbuf();
        Write("animators/popup.json", text.str());
        // Drops controllers cached by an earlier test, so the file just written is the one that
        // gets loaded.
        engine::AnimatorController::ResetCache();
    }

    TestPopup* ShowTest(PopupKey key) { return popups->Show<TestPopup>(key); }
    // Looks at the first close button, since the second entry is null. A count that stays at 1
    // shows that repeated shows do not stack handlers.
    static size_t CloseListeners(TestPopup* p) { return p->btns_close[0]->onClick.ListenerCount(); }
};

}  // namespace

// Follows one popup through show, repeated show, hide, show again and close, with a second popup
// present to make the stacking order visible.
TEST_F(Manager_PopupTest, ShowStacksLastOnTopAndReusesOneInstancePerKey) {
    RegisterTemplate(PopupTemplate("Popup_Win"));
    RegisterTemplate(PopupTemplate("Popup_Pause"));
    Start();
    TestPopup* win = ShowTest(PopupKey::Popup_Win);
    TestPopup* pause = ShowTest(PopupKey::Popup_Pause);
    EXPECT_EQ(win->Key(), PopupKey::Popup_Win);
    EXPECT_EQ(win->Obj(), win->GetSceneObject());
    EXPECT_EQ(win->Obj()->name, "Popup_Win(Clone)");
    EXPECT_EQ(popups->ActiveKeys(), (std::vector<PopupKey>{PopupKey::Popup_Win, PopupKey::Popup_Pause}));
    // A higher sibling index lies on top, so Popup_Pause at 1 covers Popup_Win at 0.
    EXPECT_EQ(pause->Obj()->SiblingIndex(), 1);
    EXPECT_TRUE(popups->HasActiveCount());

    // A second show of a shown popup changes nothing: no OnShow, no signal, no reordering.
    EXPECT_EQ(ShowTest(PopupKey::Popup_Win), win);
    EXPECT_EQ(win->shows, 1);
    EXPECT_EQ(win->Obj()->SiblingIndex(), 0);
    EXPECT_EQ(signals, (std::vector<std::string>{"show Popup_Win", "show Popup_Pause"}));
    EXPECT_EQ(CloseListeners(win), 1u);

    // Without an animator the hide completes inside the call.
    popups->Hide(PopupKey::Popup_Win);
    EXPECT_FALSE(win->Obj()->ActiveSelf());
    EXPECT_EQ(win->hides, 1);
    // A hidden popup is not destroyed. It is moved under the inactive parent and kept there for
    // the next show.
    EXPECT_EQ(win->Obj()->Parent(), popups->obj_inactive.Get());
    EXPECT_EQ(signals.back(), "hide Popup_Win");
    EXPECT_EQ(popups->InactiveKeys(), (std::vector<PopupKey>{PopupKey::Popup_Win}));

    // Shown again: the same instance, on top, OnShow again, still one close listener.
    EXPECT_EQ(ShowTest(PopupKey::Popup_Win), win);
    EXPECT_EQ(win->shows, 2);
    EXPECT_TRUE(win->Obj()->ActiveSelf());
    EXPECT_EQ(win->Obj()->Parent(), popups->obj_active.Get());
    EXPECT_EQ(win->Obj()->SiblingIndex(), 1);
    EXPECT_EQ(CloseListeners(win), 1u);
    EXPECT_TRUE(popups->InactiveKeys().empty());

    // The close button hides it.
    win->btns_close[0]->Press();
    EXPECT_FALSE(popups->IsShown(PopupKey::Popup_Win));

    // Hide of a popup that is not shown does nothing.
    size_t before = signals.size();
    popups->Hide(PopupKey::Popup_Win);
    popups->Remove(PopupKey::Popup_Win);
    EXPECT_EQ(signals.size(), before);
    EXPECT_EQ(win->removes, 0);
}

TEST_F(Manager_PopupTest, RemoveDestroysAndTheNextShowBuildsAFreshInstance) {
    RegisterTemplate(PopupTemplate("Popup_Win"));
    Start();
    TestPopup* first = ShowTest(PopupKey::Popup_Win);
    // The Ref empties when its object is destroyed, which a raw pointer could not show.
    engine::Ref<TestPopup> ref(first);
    popups->Remove(PopupKey::Popup_Win);
    // OnRemove has already run, but destruction waits for the frame step, so first may still be
    // read here.
    EXPECT_EQ(first->removes, 1);
    // Removing a shown popup is announced with the same signal as hiding it.
    EXPECT_EQ(signals.back(), "hide Popup_Win");
    EXPECT_FALSE(popups->HasActiveCount());
    EXPECT_TRUE(popups->InactiveKeys().empty());
    Frames(1);
    EXPECT_FALSE(ref);
    TestPopup* second = ShowTest(PopupKey::Popup_Win);
    // A reused instance would have reached 2.
    EXPECT_EQ(second->shows, 1);
    EXPECT_EQ(popups->ActiveKeys().size(), 1u);
}

TEST_F(Manager_PopupTest, AnimationsAreAwaitedAndHideAllRunsThemTogetherTopmostFirst) {
    RegisterTemplate(PopupTemplate("Popup_Win", true));
    RegisterTemplate(PopupTemplate("Popup_Pause", true));
    RegisterTemplate(PopupTemplate("Popup_Setting"));
    Start();
    TestPopup* win = ShowTest(PopupKey::Popup_Win);
    ShowTest(PopupKey::Popup_Pause);
    TestPopup* setting = ShowTest(PopupKey::Popup_Setting);
    // The Show state is entered inside the call, before a frame has run.
    EXPECT_EQ(win->animator->GetCurrentAnimatorStateInfo().name, "Show");
    // Half a second at 60 frames per second, enough for the 0.3 s Show animation to end.
    Frames(30);
    // Forgets the three show signals, so that only hides are compared below.
    signals.clear();

    // The game's pause does not hold the animations up: they run on real time.
    rt().SetTimeScale(0);
    popups->HideAll();
    // The popups leave the active list at once, even though two of them are still animating and
    // visible.
    EXPECT_FALSE(popups->HasActiveCount());
    // Topmost first; the one without an animator is done at once, the others wait for "Hide".
    EXPECT_EQ(popups->InactiveKeys(),
              (std::vector<PopupKey>{PopupKey::Popup_Setting, PopupKey::Popup_Pause, PopupKey::Popup_Win}));
    EXPECT_EQ(signals, (std::vector<std::string>{"hide Popup_Setting"}));
    EXPECT_FALSE(setting->Obj()->ActiveSelf());
    EXPECT_TRUE(win->Obj()->ActiveSelf());
    EXPECT_EQ(win->hides, 0);
    EXPECT_EQ(win->animator->GetCurrentAnimatorStateInfo().name, "Hide");
    Frames(6);  // 0.1 s of 0.2
    EXPECT_EQ(signals.size(), 1u);
    // Makes 16 frames in all, about 0.27 s. That is enough for two 0.2 s animations side by side
    // but not for one after the other, which would need 24 frames.
    Frames(10);
    EXPECT_EQ(signals,
              (std::vector<std::string>{"hide Popup_Setting", "hide Popup_Pause", "hide Popup_Win"}));
    EXPECT_FALSE(win->Obj()->ActiveSelf());
    EXPECT_EQ(win->hides, 1);
    rt().SetTimeScale(1);

    // HideAll with nothing shown does nothing.
    popups->HideAll();
    // The three popups are still kept as inactive, and RemoveAll leaves them alone.
    popups->RemoveAll();
    EXPECT_EQ(signals.size(), 3u);
}

TEST_F(Manager_PopupTest, AShowDuringTheHideAnimationKeepsThePopupShown) {
    RegisterTemplate(PopupTemplate("Popup_Win", true));
    Start();
    TestPopup* win = ShowTest(PopupKey::Popup_Win);
    Frames(30);
    popups->Hide(PopupKey::Popup_Win);
    // About 0.05 s into the 0.2 s Hide animation, so the hide is still waiting.
    Frames(3);
    EXPECT_EQ(ShowTest(PopupKey::Popup_Win), win);
    // Runs well past the moment when the overtaken hide would have completed.
    Frames(30);
    // The overtaken hide neither deactivated it nor announced it.
    EXPECT_TRUE(win->Obj()->ActiveSelf());
    EXPECT_EQ(win->hides, 0);
    // The second show is announced again, because Hide had already taken the popup off the active
    // list.
    EXPECT_EQ(signals, (std::vector<std::string>{"show Popup_Win", "show Popup_Win"}));
    EXPECT_EQ(win->animator->GetCurrentAnimatorStateInfo().name, "Show");
    EXPECT_TRUE(popups->IsShown(PopupKey::Popup_Win));
}

TEST_F(Manager_PopupTest, ShowInactiveRunsOnShowWithoutAnimation) {
    RegisterTemplate(PopupTemplate("Popup_Win", true));
    Start();
    // With false the popup counts as shown and OnShow and the signal still run, but its object
    // stays inactive and the Show animation is not started.
    TestPopup* win = popups->Show<TestPopup>(PopupKey::Popup_Win, false);
    EXPECT_FALSE(win->Obj()->ActiveSelf());
    EXPECT_EQ(win->shows, 1);
    EXPECT_EQ(signals, (std::vector<std::string>{"show Popup_Win"}));
    EXPECT_TRUE(popups->IsShown(PopupKey::Popup_Win));
    EXPECT_NE(win->animator->GetCurrentAnimatorStateInfo().name, "Show");
}

TEST_F(Manager_PopupTest, ContentErrorsThrowBeforeAnyListChanges) {
    RegisterTemplate({"Popup_Pause", [](engine::SceneObject&) {}});  // no popup component
    Start();
    LogCapture log;
    // Popup_Win has no template at all, while the template of Popup_Pause builds an object without
    // a UIPopup. Both must fail in the same way.
    EXPECT_THROW(popups->Show(PopupKey::Popup_Win), std::runtime_error);
    EXPECT_THROW(popups->Show(PopupKey::Popup_Pause), std::runtime_error);
    EXPECT_FALSE(popups->HasActiveCount());
    EXPECT_TRUE(signals.empty());
    // Shows that no half-built object is left behind under the active parent.
    EXPECT_EQ(popups->obj_active->ChildCount(), 0u);
}

TEST_F(Manager_PopupTest, CurrencyWidgetsAreSpawnedPerShowUnderTheirContainer) {
    RegisterTemplate(
        {"UICurrency_Gold", [](engine::SceneObject& o) { o.AddComponent<TestCurrency>(); }, false});
    RegisterTemplate({"UICurrency_Energy", [](engine::SceneObject& o) { o.AddComponent<TestCurrency>(); }});
    // Cannon has no template on purpose, and it stands between two that do, so a lost slot would
    // move Energy from 2 to 1.
    RegisterTemplate(
        PopupTemplate("Popup_Win", false, {CurrencyType::Gold, CurrencyType::Cannon, CurrencyType::Energy}));
    RegisterTemplate(PopupTemplate("Popup_Pause", false, {CurrencyType::Gold}, true));
    Start();
    LogCapture log;
    TestPopup* win = ShowTest(PopupKey::Popup_Win);
    ASSERT_EQ(win->SpawnedCurrencies().size(), 3u);
    TestCurrency* gold = win->SpawnedCurrency<TestCurrency>(0);
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->GetSceneObject()->Parent(), win->Obj());  // no container: the popup itself
    // The widget must be active although its template was registered with false as the last field.
    EXPECT_TRUE(gold->GetSceneObject()->ActiveSelf());
    // The missing Cannon widget is reported and keeps its slot, so Energy stays at 2.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Popup] Popup_Win: no template UICurrency_Cannon"));
    EXPECT_EQ(win->SpawnedCurrency<TestCurrency>(1), nullptr);
    EXPECT_NE(win->SpawnedCurrency<TestCurrency>(2), nullptr);

    engine::Ref<TestCurrency> oldGold(gold);
    popups->Hide(PopupKey::Popup_Win);
    // The list is emptied inside Hide, while the widgets themselves are gone only after a frame
    // step.
    EXPECT_TRUE(win->SpawnedCurrencies().empty());
    ShowTest(PopupKey::Popup_Win);
    Frames(1);
    EXPECT_FALSE(oldGold);
    // A new widget has been spawned for the second show, as the old one no longer exists.
    EXPECT_NE(win->SpawnedCurrency<TestCurrency>(0), nullptr);

    TestPopup* pause = ShowTest(PopupKey::Popup_Pause);
    EXPECT_EQ(pause->SpawnedCurrency<TestCurrency>(0)->GetSceneObject()->Parent(),
              pause->currencyContainer.Get());
}
