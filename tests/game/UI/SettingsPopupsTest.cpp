/*
 * Drives the idle reward, currency top-up, settings and language popups through their buttons, on
 * the real game with a clock the test sets by hand. A test changes the save record or the clock,
 * lets a frame pass or calls the popup's own refresh, and then compares the popup's texts with the
 * wallet and the record. Task signals are gathered by the fixture, so a test can also tell which
 * tasks an action advanced. Adverts are answered at once or held back until the test answers them,
 * depending on the provider installed in the UI manager.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Battle/SoundManager.h"
#include "JQ/Expansion/Expansion_Format.h"
#include "JQ/Expansion/Expansion_Term.h"
#include "JQ/Managers/Ads/ScriptedAdProvider.h"
#include "JQ/Managers/Manager_Data.h"
#include "JQ/Managers/Manager_Signal.h"
#include "JQ/Managers/Manager_Time.h"
#include "JQ/SpecData/MakeMoney.h"
#include "JQ/UI/UICurrency.h"
#include "UI/IdleModel.h"
#include "UI/Popup_CurrencyAdd.h"
#include "UI/Popup_Idle.h"
#include "UI/Popup_Language.h"
#include "UI/Popup_Setting.h"
#include "UI/RewardItem.h"
#include "engine/i18n/Localization.h"
#include "game/UI/RoadWorld.h"

using namespace JQ;
using engine::DateTime;

namespace {

// The daily and main lists keep the signals in order of arrival, repeats included, and are not
// cleared within a test, so later expectations list the earlier entries too.
class SettingsPopupsTest : public JQ::testing::RoadWorld {
protected:
    void SetUp() override {
        RoadWorld::SetUp();
        // The managers are there only after the base SetUp has booted the game, so the
        // subscriptions have to follow it.
        auto* bus = Managers::Get<Manager_Signal>();
        bus->Subscribe<Signal_TaskProgress>(this, &SettingsPopupsTest::OnDaily);
        bus->Subscribe<Signal_MainTaskProgress>(this, &SettingsPopupsTest::OnMain);
        // Idle rewards reached and seen, so the home screen plays no first-reach animation.
        Frontier(1, 8);
        // True stands for a feature that is already open, whatever the names suggest: the idle
        // test presses Btn_Idle with these set.
        Record().IsIdleLocked = Record().IsDailyTaskLocked = true;
    }
    void OnDaily(const Signal_TaskProgress& s) { daily.push_back(s.TaskType); }
    void OnMain(const Signal_MainTaskProgress& s) { main.push_back(s.TaskType); }

    // Local time can be passed as UTC because RoadWorld runs the game with a zero offset.
    void SetClock(const DateTime& local) { clock->SetUtcTicks(local.Ticks()); }
    // The row for chapter 1, level 8, the frontier chosen in SetUp. The two must change together,
    // or the expected amounts come from another row than the popup's.
    const MakeMoney& Row() { return *Managers::Get<Manager_Data>()->GetMakeMoney(1, 8); }
    // Looks at the object's own switch, not at its parents'. A null pointer counts as inactive, so
    // expecting false also passes for a missing object.
    static bool Active(engine::Component* c) { return c && c->GetSceneObject()->ActiveSelf(); }
    static bool Active(engine::SceneObject* o) { return o && o->ActiveSelf(); }
    // Claims the open reward dialog and waits out the flight of the icons.
    void ClaimReward() {
        ASSERT_TRUE(WaitShown(PopupKey::Popup_Reward));
        ASSERT_TRUE(Press("ClaimBtn"));
        ASSERT_TRUE(WaitHidden(PopupKey::Popup_Reward));
        Seconds(1.5);
    }
    // Installs a provider that leaves each advert pending until the test calls Finish, with true
    // for watched and false for failed. This lets a test change things, or start a second advert,
    // between the press and the answer.
    std::shared_ptr<ScriptedAdProvider> HeldAdverts() {
        auto ads = std::make_shared<ScriptedAdProvider>();
        ads->hold = true;
        ui->adProvider = ads;
        return ads;
    }

    std::vector<DailyTaskType> daily;
    std::vector<MainTaskType> main;
};

TEST_F(SettingsPopupsTest, IdleClaimsWhatAccruedAndTheAdvertTheWholeTwoHours) {
    ASSERT_TRUE(EnterHome());
    const DateTime start = Manager_Time::Now();
    // Thirty seconds are already on the timer when the popup opens, which is less than the first
    // payable minute.
    Record().IdleStartTime = start.AddSeconds(-30);
    ASSERT_TRUE(Press("Btn_Idle"));
    ASSERT_TRUE(WaitShown(PopupKey::Popup_Idle));
    auto* idle = popups->Show<Popup_Idle>(PopupKey::Popup_Idle);
    const int64_t rate = Row().IdleReward;
    EXPECT_EQ(idle->gold_per, rate);
    // The rate is gold per minute, so the two-hour limit is 120 times the rate.
    EXPECT_EQ(idle->descText->GetText(), std::to_string(rate * 120) + "/2 hour");
    // Under a minute: only the inactive look.
    EXPECT_EQ(idle->goldText->GetText(), "0");
    EXPECT_FALSE(Active(idle->claimButton.Get()));
    EXPECT_TRUE(Active(idle->claimButton_Disable.Get()));

    SetClock(start.AddSeconds(60));  // 90 s in all
    // The clock does not follow frames, so after moving it one frame has to run before the popup
    // shows the new time.
    Input().Step(1);
    // 30 s before opening plus 60 s since make 90 s, or 1.5 minutes.
    const int64_t accrued = IdleModel::Gold(1.5f, rate);
    EXPECT_EQ(idle->timeText->GetText(), "00:01:30");
    EXPECT_EQ(idle->goldText->GetText(), std::to_string(accrued));
    ASSERT_TRUE(Active(idle->claimButton.Get()));

    const int64_t gold = Gold();
    // Taken just before the press, so that a higher count afterwards must come from the claim.
    const int saves = store->SaveCount();
    ASSERT_TRUE(Press("Btn_IdleClaim"));
    EXPECT_EQ(Gold(), gold + accrued);
    // The timer restarts at the moment of the claim, not at zero or at the time the popup opened.
    EXPECT_EQ(Record().IdleStartTime, start.AddSeconds(60));
    EXPECT_GT(store->SaveCount(), saves);  // written at once
    EXPECT_EQ(main, std::vector<MainTaskType>{MainTaskType::Place});
    ClaimReward();
    EXPECT_EQ(idle->goldText->GetText(), "0");
    // Once the icons have landed, the currency display has caught up with the wallet.
    EXPECT_EQ(idle->SpawnedCurrency<UICurrency>(0)->previousAmount, Gold());

    // The advert right after a claim still pays the whole two hours and restarts the timer.
    SetClock(start.AddSeconds(70));
    // Only 10 s have passed since the claim, so the amount cannot come from accrued time. No
    // provider is held here, and the gold is in the wallet right after the press.
    ASSERT_TRUE(Press("Btn_IdleAd"));
    EXPECT_EQ(Gold(), gold + accrued + rate * 120);
    EXPECT_EQ(Record().IdleStartTime, start.AddSeconds(70));
    EXPECT_EQ(main, (std::vector<MainTaskType>{MainTaskType::Place, MainTaskType::Place}));
    ClaimReward();

    // A failed advert changes nothing.
    auto ads = HeldAdverts();
    ASSERT_TRUE(Press("Btn_IdleAd"));
    // The assertion makes sure an advert was really waiting; otherwise the unchanged gold below
    // would prove nothing.
    ASSERT_TRUE(ads->Finish(false));
    Input().Step(1);
    EXPECT_EQ(Gold(), gold + accrued + rate * 120);
    EXPECT_FALSE(Shown(PopupKey::Popup_Reward));
}

TEST_F(SettingsPopupsTest, TopUpKeepsAnAllowancePerCurrencyAndCountsDownToFiveOClock) {
    // Before the day's reset, which already ran for this player at 05:00.
    SetClock(DateTime(2026, 3, 14, 4, 59, 30));
    // Stores the boundary that belongs to 04:59:30, so the next reset falls due only when the
    // clock passes 05:00. It is set before EnterHome so that the home screen starts with it.
    Record().LastAdCountResetTime = Manager_UI::AdCountBoundary(Manager_Time::Now());
    ASSERT_TRUE(EnterHome());
    ASSERT_TRUE(Press("Btn_Add_Gold"));
    ASSERT_TRUE(WaitShown(PopupKey::Popup_CurrencyAdd));
    auto* add = popups->Show<Popup_CurrencyAdd>(PopupKey::Popup_CurrencyAdd);
    const int64_t adGold = Row().AdGold;
    EXPECT_EQ(add->currencyType, CurrencyType::Gold);
    EXPECT_EQ(add->rewardItem->amount->GetText(), "x" + Expansion::FormatNumber(adGold));
    EXPECT_EQ(add->countTxt->GetText(), "0/3");
    EXPECT_EQ(add->timeTxt->GetText(), "");

    // Two adverts answered together with one left: the allowance is checked again on the answer.
    Record().GoldAdCount = 2;
    // The record was changed behind the popup's back; Init makes it read the count again.
    add->Init(CurrencyType::Gold);
    auto ads = HeldAdverts();
    const int64_t gold = Gold();
    ASSERT_TRUE(Press("Btn_AdWatch"));
    // Both presses go through because the count is still 2 of 3 while the first advert is pending.
    ASSERT_TRUE(Press("Btn_AdWatch"));
    ASSERT_EQ(ads->Pending(), 2u);
    ads->Finish(true);
    ads->Finish(true);
    // The first answer raises the count from 2 to 3 and pays; the second finds the allowance used
    // up, so gold grows once and only one daily signal arrives.
    EXPECT_EQ(Gold(), gold + adGold);
    EXPECT_EQ(Record().GoldAdCount, 3);
    EXPECT_EQ(daily, std::vector<DailyTaskType>{DailyTaskType::AdGold});
    EXPECT_TRUE(main.empty());
    ClaimReward();
    EXPECT_EQ(add->countTxt->GetText(), "3/3");
    EXPECT_FALSE(Active(add->adBtn.Get()));
    EXPECT_TRUE(Active(add->disableBtn.Get()));
    EXPECT_FALSE(Active(add->blockObj.Get()));
    // From 04:59:30 to the reset at 05:00:00 are 30 seconds.
    EXPECT_EQ(add->timeTxt->GetText(), "Refresh: 00:00:30");
    ASSERT_TRUE(Press("Btn_AdDisable"));
    EXPECT_EQ(FloatText(), "No more tries today");

    // Energy keeps its own allowance, and pays 5 whatever the frontier.
    ui->adProvider = nullptr;
    add->Init(CurrencyType::Energy);
    EXPECT_EQ(add->countTxt->GetText(), "0/3");
    const int64_t energy = Energy();
    ASSERT_TRUE(Press("Btn_AdWatch"));
    EXPECT_EQ(Energy(), energy + 5);
    EXPECT_EQ(Record().EnergyAdCount, 1);
    EXPECT_EQ(daily, (std::vector<DailyTaskType>{DailyTaskType::AdGold, DailyTaskType::AdEnergy}));
    // Only the energy top-up advances a main task; the gold one above left this list empty.
    EXPECT_EQ(main, std::vector<MainTaskType>{MainTaskType::AddEnergy});
    ClaimReward();
    EXPECT_EQ(add->countTxt->GetText(), "1/3");

    // The hub's 05:00 reset refreshes the shown popup; used up again at 06:00, the wait is 23 hours.
    add->Init(CurrencyType::Gold);
    SetClock(DateTime(2026, 3, 14, 6, 0, 0));
    Input().Step(1);
    EXPECT_EQ(add->countTxt->GetText(), "0/3");
    EXPECT_TRUE(Active(add->adBtn.Get()));
    Record().GoldAdCount = 3;
    // The count was written straight into the record, so the button state has to be refreshed by
    // hand. From 06:00 to 05:00 the next day are 23 hours.
    add->UpdateAdButtonState();
    EXPECT_EQ(add->timeTxt->GetText(), "Refresh: 23:00:00");

    // No gold row for the frontier: nothing to pay, the button disabled, no countdown.
    Record().GoldAdCount = 0;
    // Level 0 has no row, and the count is back at 0, so the disabled button can only come from
    // the missing reward. The frontier is restored after Init, and the popup keeps the empty
    // reward it worked out.
    Frontier(1, 0);
    add->Init(CurrencyType::Gold);
    Frontier(1, 8);
    EXPECT_EQ(add->reward.Amount, 0);
    EXPECT_FALSE(Active(add->adBtn.Get()));
    EXPECT_TRUE(Active(add->disableBtn.Get()));
    EXPECT_EQ(add->timeTxt->GetText(), "");
    // Calls the handler directly, since the button that leads to it is hidden. Even then no reward
    // may appear.
    add->OnClick_Ad();
    Input().Step(1);
    EXPECT_FALSE(Shown(PopupKey::Popup_Reward));
}

TEST_F(SettingsPopupsTest, SwitchesToggleAndTheLanguageListSwitchesAtOnce) {
    ASSERT_TRUE(EnterHome());
    ASSERT_TRUE(Press("Btn_Setting"));
    ASSERT_TRUE(WaitShown(PopupKey::Popup_Setting));
    auto* setting = popups->Show<Popup_Setting>(PopupKey::Popup_Setting);
    struct Switch {
        const char* button;
        UIItem* item;
        // A pointer to the flag in the save record, which lets one loop check both switches.
        bool Save::*flag;
    };
    for (Switch s : {Switch{"Btn_Music", setting->musicItem.Get(), &Save::MusicOn},
                     Switch{"Btn_Sound", setting->soundItem.Get(), &Save::SoundOn}}) {
        SCOPED_TRACE(s.button);
        // Entry 0 of the item is the picture for on, entry 1 the one for off; exactly one of them
        // may be active.
        auto on = [&] { return s.item->Get<engine::SceneObject>(0)->ActiveSelf(); };
        auto off = [&] { return s.item->Get<engine::SceneObject>(1)->ActiveSelf(); };
        EXPECT_TRUE(on() && !off());
        ASSERT_TRUE(Press(s.button));
        EXPECT_TRUE(!on() && off());
        EXPECT_FALSE(Record().*s.flag);
        // The second press puts the switch back on, which the check of the sound manager after the
        // loop relies on.
        ASSERT_TRUE(Press(s.button));
        EXPECT_TRUE(on() && !off());
        EXPECT_TRUE(Record().*s.flag);
    }
    EXPECT_TRUE(SoundManager::Instance->IsMusicOn() && SoundManager::Instance->IsSoundOn());

    ASSERT_TRUE(Press("Btn_Language"));
    ASSERT_TRUE(WaitShown(PopupKey::Popup_Language));
    auto* list = popups->Show<Popup_Language>(PopupKey::Popup_Language);
    // Reads the visible rows in list order and marks the selected one with a star, so a single
    // comparison covers both text and selection.
    auto rows = [&] {
        std::vector<std::string> out;
        for (const auto& r : list->LanguageItems())
            if (r->GetSceneObject()->ActiveSelf())
                out.push_back(r->text->GetText() + (r->onObj->ActiveSelf() ? "*" : ""));
        return out;
    };
    const std::vector<std::string> english = rows();
    ASSERT_EQ(english.size(), 19u);
    EXPECT_EQ(english[0], "English*");
    EXPECT_EQ(english[9], "Chinese (Simplified)");
    EXPECT_EQ(english[16], "Arabic");
    EXPECT_EQ(english[18], "Italian");

    // Arabic lies below the first screen of the list, Hindi back above it.
    struct Choice {
        const char* row;
        const char* code;
        // The position in rows(). It stays the same in every language, as the list is not sorted
        // again by the translated names.
        size_t index;
        // The expected texts after the switch: the row for English, the chosen row with its star,
        // and the title of the settings popup. The Arabic ones begin with U+200F, the
        // right-to-left mark.
        std::string first, chosen, title;
    };
    for (const Choice& c :
         {Choice{"Language_Arabic", "ar", 16, "\u200fالإنجليزية", "\u200fالعربية*", "\u200fالإعدادات"},
          Choice{"Language_Hindi", "hi", 2, "अंग्रेज़ी", "हिन्दी*", "सेटिंग्स"},
          Choice{"Language_Chinese(Simplified)", "zh-Hans", 9, "英语", "简体中文*", "设置"}}) {
        SCOPED_TRACE(c.code);
        ASSERT_TRUE(game->ScrollIntoView(c.row));
        ASSERT_TRUE(Press(c.row));
        EXPECT_EQ(engine::Localization::Get().CurrentLanguageCode(), c.code);
        // Read again after each press, because the rows rename themselves in the new language.
        const std::vector<std::string> shown = rows();
        ASSERT_EQ(shown.size(), 19u);
        EXPECT_EQ(shown[0], c.first);
        EXPECT_EQ(shown[c.index], c.chosen);
        EXPECT_EQ(
            std::count_if(shown.begin(), shown.end(), [](const std::string& r) { return r.ends_with('*'); }),
            1);
        // What is already on screen follows: the popup underneath and the home screen.
        EXPECT_EQ(
            setting->GetSceneObject()->Find("Panel")->Find("Title")->GetComponent<engine::Text>()->GetText(),
            c.title);
        // The expected text is looked up after the switch, so it is already in the new language.
        EXPECT_EQ(Find("Btn_Play")->Find("Text")->GetComponent<engine::Text>()->GetText(),
                  Expansion::TermText("Main_Button_Play"));
    }

    // The current language again: the same list, no row made twice.
    const std::vector<std::string> chinese = rows();
    // No scrolling is needed, as the loop ended on this row and left it in view.
    ASSERT_TRUE(Press("Language_Chinese(Simplified)"));
    EXPECT_EQ(rows(), chinese);
    // Counts hidden items as well, which rows() leaves out.
    EXPECT_EQ(list->LanguageItems().size(), 19u);
}

}  // namespace
