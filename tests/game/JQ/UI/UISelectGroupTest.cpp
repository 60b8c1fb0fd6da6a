/*
 * Tests tab selection: a group turns a press into a new selected index, item states, sibling order
 * and callbacks, while each item applies the look for its state. Most group tests build a TabBar,
 * set a lock test if needed, press, then read the recorded callbacks and the colours. Locks are
 * asked of the IsLocked callback, and a locked press goes to OnLocked instead of OnClick. Later
 * tests drive an item directly through Execute, and a toggle that uses one item for its on and off
 * looks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "JQ/UI/UISelectGroup.h"
#include "JQ/UI/UIToggle.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "tests/engine/ui/UiTestWorld.h"

using namespace JQ;
using engine::Color;
using engine::SceneObject;

namespace {

const Color Sel{1, 0, 0, 1};
const Color Unsel{0, 0, 1, 1};

// Three tabs A, B, C and a selector S under one parent; each tab tints an image red when
// selected and blue when not, and carries lock markers.
struct TabBar {
    // Declared first so the world exists before the initialisers below create objects, and is
    // destroyed after the other members.
    engine::test::UiTestWorld w;
    SceneObject* parent = engine::CreateUIObject("Bar");
    UISelectGroup* group = parent->AddComponent<UISelectGroup>();
    std::vector<UISelectItem*> items;
    std::vector<engine::Image*> marks;
    std::vector<int> clicks, locked;

    explicit TabBar(SelectMoveType move = SelectMoveType::None) {
        for (const char* name : {"A", "B", "C"}) {
            SceneObject* o = engine::CreateUIObject(name, parent);
            o->AddComponent<engine::Button>();
            auto* item = o->AddComponent<UISelectItem>();
            item->lockObject = engine::CreateUIObject("lock", o);
            item->noLockObject = engine::CreateUIObject("open", o);
            auto* mark = engine::CreateUIObject("mark", o)->AddComponent<engine::Image>();
            SwitchImage sw;
            sw.Image = mark;
            sw.NeedImageColor = true;
            // In these pairs the first value is the selected look and the second the unselected
            // one.
            sw.ImageColor = {Sel, Unsel};
            item->images.push_back(sw);
            items.push_back(item);
            marks.push_back(mark);
            group->tabs.emplace_back(item);
        }
        // Created after the tabs, so the sibling order starts as ABCS.
        auto* selector = engine::CreateUIObject("S", parent);
        group->selectorRect = engine::GetRectTransform(selector);
        group->moveType = move;
        // Both callbacks capture this, so a copied or moved bar would still report to the old
        // object.
        group->OnClick = [this](int i) { clicks.push_back(i); };
        group->OnLocked = [this](int i) { locked.push_back(i); };
        group->Init();
    }
    // Joins the children's names in sibling order, which lets a test compare the whole layout as
    // one string.
    std::string Order() const {
        std::string s;
        for (auto& c : parent->Children()) s += c->name;
        return s;
    }
};

TEST(UISelectGroup, PressSelectsRedrawsOnlyChangesAndLockedPressChangesNothing) {
    // A type that reorders siblings is needed here: with None the order check at the end could not
    // tell whether a locked press moved anything.
    TabBar bar(SelectMoveType::MoveFirst_SelectorFirst);
    bar.group->IsLocked = [](int i) { return i == 2; };
    bar.group->Press(1);
    EXPECT_EQ(bar.group->SelectIndex, 1);
    EXPECT_EQ(bar.clicks, std::vector<int>{1});
    EXPECT_EQ(bar.marks[0]->color, Unsel);
    EXPECT_EQ(bar.marks[1]->color, Sel);
    // The lock test marks tab 2 as Locked during the press of tab 1, without tab 2 being pressed
    // itself.
    EXPECT_EQ(bar.items[2]->State(), SelectItemState::Locked);
    EXPECT_TRUE(bar.items[2]->lockObject->ActiveSelf());
    EXPECT_FALSE(bar.items[2]->noLockObject->ActiveSelf());
    EXPECT_FALSE(bar.items[1]->lockObject->ActiveSelf());

    // The selected tab pressed again: OnClick again, but no look is redrawn.
    bar.marks[1]->color = Color::Black();
    bar.group->Press(1);
    EXPECT_EQ(bar.clicks, (std::vector<int>{1, 1}));
    EXPECT_EQ(bar.marks[1]->color, Color::Black());

    // A locked tab: only OnLocked; selection, looks and sibling order stay.
    const std::string order = bar.Order();
    bar.group->Press(2);
    EXPECT_EQ(bar.locked, std::vector<int>{2});
    EXPECT_EQ(bar.group->SelectIndex, 1);
    EXPECT_EQ(bar.clicks.size(), 2u);
    EXPECT_EQ(bar.Order(), order);
}

TEST(UISelectGroup, TabButtonsPressOnceEvenAfterASecondInit) {
    TabBar bar;
    // The constructor has already called Init. A second call must replace the button listeners,
    // not add to them, or one press would report 2 twice.
    bar.group->Init();
    bar.items[2]->Btn->Press();
    EXPECT_EQ(bar.clicks, std::vector<int>{2});
}

TEST(UISelectGroup, AnInactiveTabKeepsItsLook) {
    TabBar bar;
    bar.group->Press(0);
    bar.items[1]->GetSceneObject()->SetActive(false);
    // Tab 1 is inactive when it is chosen, so its state and colour stay as the first press left
    // them. Tab 0 is active and is redrawn as unselected.
    bar.group->Press(1);
    EXPECT_EQ(bar.items[1]->State(), SelectItemState::Unselected);
    EXPECT_EQ(bar.marks[1]->color, Unsel);
    EXPECT_EQ(bar.marks[0]->color, Unsel);
}

// The first half of a type's name says to which end the selected tab goes, the second whether the
// selector stands before or after it. From ABCS, pressing B with MoveFirst_SelectorLast brings B
// to the front and puts S right behind it: BSAC. None leaves the order untouched.
TEST(UISelectGroup, MoveTypesPlaceSelectedTabAndSelector) {
    struct Case {
        SelectMoveType type;
        int press;
        const char* order;
    };
    const Case cases[] = {
        {SelectMoveType::MoveFirst_SelectorFirst, 1, "SBAC"},
        {SelectMoveType::MoveFirst_SelectorLast, 1, "BSAC"},
        {SelectMoveType::MoveLast_SelectorFirst, 0, "BCSA"},
        {SelectMoveType::MoveLast_SelectorLast, 1, "ACBS"},
        {SelectMoveType::None, 1, "ABCS"},
    };
    for (const auto& c : cases) {
        // A fresh bar for each case, since the order left by one press would change the start of
        // the next.
        TabBar bar(c.type);
        bar.items[2]->GetSceneObject()->SetActive(false);  // moved all the same
        bar.group->Press(c.press);
        EXPECT_EQ(bar.Order(), c.order) << engine::EnumName(c.type);
    }
}

TEST(UISelectGroup, SwitchToUnlockTabFallsBackToFirstUnlocked) {
    {
        TabBar bar;
        // Tabs 0 and 1 are locked, so a request for 0 ends at 2 and is reported as an ordinary
        // click on 2.
        bar.group->IsLocked = [](int i) { return i < 2; };
        bar.group->SwitchToUnlockTab(0);
        EXPECT_EQ(bar.group->SelectIndex, 2);
        EXPECT_EQ(bar.clicks, std::vector<int>{2});
    }
    {
        TabBar bar;
        // With nothing to fall back to, no press happens: the index keeps its initial -1 and not
        // even OnLocked is called.
        bar.group->IsLocked = [](int) { return true; };
        bar.group->SwitchToUnlockTab(0);
        EXPECT_EQ(bar.group->SelectIndex, -1);
        EXPECT_TRUE(bar.clicks.empty());
        EXPECT_TRUE(bar.locked.empty());
    }
    {
        TabBar bar;  // no lock test at all: the tab asked for is pressed
        bar.group->SwitchToUnlockTab(1);
        EXPECT_EQ(bar.group->SelectIndex, 1);
    }
}

TEST(UISelectGroup, SetBlockSwallowsExactlyOneSelection) {
    TabBar bar;
    bar.group->IsLocked = [](int i) { return i == 2; };
    // The press on locked tab 2 leaves the block standing, the press on 0 consumes it without a
    // click, and the press on 1 is reported again.
    bar.group->SetBlock(true).Press(2);  // a locked press does not use the block up
    bar.group->Press(0);
    bar.group->Press(1);
    EXPECT_EQ(bar.clicks, std::vector<int>{1});
}

TEST(UISelectGroup, SelectorFollowsTheSelectedTabOneFrameLater) {
    TabBar bar;
    for (int i = 0; i < 3; ++i)
        bar.items[static_cast<size_t>(i)]->GetTransform().localPosition = {100.0f * i, 5, 0};
    auto& selector = bar.group->selectorRect->GetTransform();
    // Three distinct values show what each axis does: x is taken from the tab, y is kept and z is
    // set to 0.
    selector.localPosition = {0, -30, 7};
    bar.group->Press(2);
    // The position is not applied inside Press; it takes one runtime step. Tab 2 stands at 100 *
    // 2, so x then becomes 200.
    EXPECT_EQ(selector.localPosition.x, 0);
    bar.w.runtime.Step();
    EXPECT_EQ(selector.localPosition.x, 200);
    EXPECT_EQ(selector.localPosition.y, -30);
    EXPECT_EQ(selector.localPosition.z, 0);
}

TEST(UISelectGroup, ScaleAnimationGrowsTheNewTabAndShrinksTheLastOnUnscaledTime) {
    engine::LogCapture log;
    engine::test::UiTestWorld w;
    SceneObject* parent = engine::CreateUIObject("Bar");
    auto* group = parent->AddComponent<UISelectGroup>();
    group->animationType = SelectAnimationType::ScaleAnimation;
    for (const char* name : {"A", "B"}) {
        SceneObject* o = engine::CreateUIObject(name, parent);
        // Kept inactive while the animator is added, so that its controller and update mode are
        // set before it wakes. The select item is added after activation.
        o->SetActive(false);
        o->AddComponent<engine::Button>();
        auto* animator = o->AddComponent<engine::Animator>();
        animator->controllerId = "tab";
        animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
        o->SetActive(true);
        group->tabs.emplace_back(o->AddComponent<UISelectItem>());
    }
    group->Init();
    auto scale = [&](size_t i) { return group->tabs[i]->GetTransform().localScale.x; };
    // Scaled time stands still from here on, so the scale can change only if the animator runs on
    // unscaled time.
    w.runtime.SetTimeScale(0);
    group->Press(0);
    // Twenty steps let the animation reach its end; the checks compare the final scale, not a
    // value on the way.
    for (int i = 0; i < 20; ++i) w.runtime.Step();
    EXPECT_NEAR(scale(0), 1.1f, 1e-3);
    group->Press(1);
    for (int i = 0; i < 20; ++i) w.runtime.Step();
    // Selecting B must also play the shrinking animation on A, otherwise both tabs would stay at
    // 1.1.
    EXPECT_NEAR(scale(0), 1.0f, 1e-3);
    EXPECT_NEAR(scale(1), 1.1f, 1e-3);
    // Also rules out errors logged on the way, which the scale checks alone would not show.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST(UISelectItem, ExecuteAppliesEachSwitchedProperty) {
    engine::test::UiTestWorld w;
    SceneObject* tab = engine::CreateUIObject("Tab");
    auto* item = tab->AddComponent<UISelectItem>();
    auto* image = engine::CreateUIObject("img", tab)->AddComponent<engine::Image>();
    SceneObject* textObj = engine::CreateUIObject("txt", tab);
    auto* text = textObj->AddComponent<engine::Text>();
    auto* shadow = textObj->AddComponent<engine::Shadow>();
    auto* outline = textObj->AddComponent<engine::Outline>();
    // With best fit on, the font size alone is not enough, so the item must raise
    // resizeTextMaxSize along with it; both are checked as 32 below.
    text->resizeTextForBestFit = true;

    engine::Sprite sprite{"on", "sheet", "on.svg", 10, 10};
    SwitchImage si;
    si.Image = image;
    si.NeedShowOrHide = si.NeedImageSprite = si.NeedImageSize = si.NeedImagePosition = true;
    // The null second entry is deliberate input: the unselected state has no sprite, and the image
    // component is then disabled as well.
    si.ImageSprite = {&sprite, nullptr};
    si.ImageSize = {{40, 20}, {30, 10}};
    si.ImagePosition = {{1, 2}, {3, 4}};
    item->images.push_back(si);
    SwitchText st;
    st.Text = text;
    st.NeedTextColor = st.NeedTextShadow = st.NeedTextOutline = st.NeedTextSize = st.NeedSize = true;
    st.TextColor = {Sel, Unsel};
    st.TextShadow = {Color::Black(), Color::White()};
    st.TextOutline = {Unsel, Sel};
    st.TextSize = {32, 20};
    st.Size = {{200, 50}, {100, 40}};
    item->texts.push_back(st);

    // Execute is called without any group, so an item works on its own and does not depend on
    // selection logic.
    item->Execute(SelectItemState::Selected);
    EXPECT_TRUE(image->GetSceneObject()->ActiveSelf());
    ASSERT_NE(image->GetSprite(), nullptr);
    EXPECT_EQ(image->GetSprite()->name, "on");
    EXPECT_TRUE(image->Enabled());
    EXPECT_EQ(image->GetRectTransform()->SizeDelta(), (engine::Vector2{40, 20}));
    EXPECT_EQ(image->GetRectTransform()->AnchoredPosition(), (engine::Vector2{1, 2}));
    EXPECT_EQ(text->color, Sel);
    EXPECT_EQ(shadow->effectColor, Color::Black());
    EXPECT_EQ(outline->effectColor, Unsel);
    EXPECT_EQ(text->fontSize, 32);
    EXPECT_EQ(text->resizeTextMaxSize, 32);
    EXPECT_EQ(text->GetRectTransform()->SizeDelta(), (engine::Vector2{200, 50}));

    // The second entry of each pair now applies: font size goes from 32 to 20, the outline from
    // Unsel to Sel, and NeedShowOrHide deactivates the image object.
    item->Execute(SelectItemState::Unselected);
    EXPECT_FALSE(image->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(image->GetSprite(), nullptr);
    EXPECT_FALSE(image->Enabled());  // no sprite: nothing drawn
    EXPECT_EQ(text->fontSize, 20);
    EXPECT_EQ(outline->effectColor, Sel);

    // Locked keeps the last look.
    item->Execute(SelectItemState::Locked);
    // The colour is still the one from the Unselected call, while the state itself does change to
    // Locked.
    EXPECT_EQ(text->color, Unsel);
    EXPECT_EQ(item->State(), SelectItemState::Locked);
}

TEST(UIToggle, FlipsLookAndBlocksOneClick) {
    engine::test::UiTestWorld w;
    SceneObject* obj = engine::CreateUIObject("Toggle");
    obj->AddComponent<engine::Button>();
    auto* item = obj->AddComponent<UISelectItem>();
    auto* toggle = obj->AddComponent<UIToggle>();
    toggle->tab = item;
    int clicks = 0;
    toggle->OnClick = [&] { ++clicks; };

    toggle->Init(true);
    toggle->Init(true);  // rebinding does not double the listener
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(item->State(), SelectItemState::Selected);
    // Pressing goes through the button's listener. A doubled listener would flip twice, leaving
    // the toggle on with two clicks.
    item->Btn->Press();
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(item->State(), SelectItemState::Unselected);
    EXPECT_EQ(clicks, 1);
    // Blocking silences only the callback: the toggle still flips from off to on, and the count
    // stays at 1.
    toggle->SetBlock(true).Press();
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(clicks, 1);
    // The block was used up by the press before, so this one counts again.
    toggle->Press();
    EXPECT_EQ(clicks, 2);
}

}  // namespace
