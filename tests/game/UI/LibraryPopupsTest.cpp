// The library and the prize wheel as the player uses them from the home screen.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "JQ/Constants/Const.h"
#include "JQ/Expansion/Expansion_AES.h"
#include "JQ/Managers/Ads/ScriptedAdProvider.h"
#include "UI/Popup_Library.h"
#include "UI/Popup_Wheel.h"
#include "UI/WheelModel.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "game/UI/RoadWorld.h"

using namespace JQ;

namespace {

// Drives the real home screen by button presses and compares what the popups show with what the
// save and the store hold. The helpers open a popup and return it; the tests then read its widgets
// directly.
class LibraryPopupsTest : public JQ::testing::RoadWorld {
protected:
    // Returns nothing because the ASSERT macros need a void function; the helpers that return a
    // value use EXPECT instead. The wait lets the blocking object go away before a button is
    // pressed.
    void Home() {
        // Past the wheel's and the library's unlock levels.
        Frontier(1, 12);
        ASSERT_TRUE(EnterHome());
        ASSERT_TRUE(WaitUntil([&] { return !home->blockObj->ActiveSelf(); }, 3));
    }
    Popup_Library* OpenLibrary() {
        Home();
        EXPECT_TRUE(Press("Btn_Library"));
        EXPECT_TRUE(WaitShown(PopupKey::Popup_Library));
        // The button has already opened the popup; this call serves to get it as its own type.
        return popups->Show<Popup_Library>(PopupKey::Popup_Library);
    }
    Popup_Wheel* OpenWheel() {
        // The provider has to be in place before the wheel is used, so that its adverts are
        // counted and steered by the test.
        ads = std::make_shared<ScriptedAdProvider>();
        ui->adProvider = ads;
        Home();
        EXPECT_TRUE(Press("Btn_Wheel"));
        EXPECT_TRUE(WaitShown(PopupKey::Popup_Wheel));
        return popups->Show<Popup_Wheel>(PopupKey::Popup_Wheel);
    }
    LibraySaveData& Entry(const std::string& id) { return *save->GetLibrarySaveData(id); }
    // Must cover each currency the wheel can pay: a missing one would upset the comparison of
    // whole purses and make the at() lookup in the claim test throw.
    std::map<CurrencyType, int64_t> Purse() {
        std::map<CurrencyType, int64_t> p;
        for (CurrencyType c :
             {CurrencyType::Gold, CurrencyType::Energy, CurrencyType::Cannon, CurrencyType::Bomb})
            p[c] = save->GetCurrency(c);
        return p;
    }
    // Kept in sector order, so an index drawn from these weights is also an index into the wheel's
    // prizes.
    static std::vector<int32_t> Weights(Popup_Wheel* wheel) {
        std::vector<int32_t> w;
        for (auto& p : wheel->prizes) w.push_back(p->weight);
        return w;
    }
    // The record as it was last written to the store.
    nlohmann::json Stored() {
        // Reads the encrypted text rather than the live save, so it shows only what has really
        // been written. Text that is not valid JSON makes parse throw.
        return nlohmann::json::parse(
            Expansion::Decrypt(store->GetString(Manager_Save::SAVE_KEY), save->EncryptionKey));
    }
    // Presses spin and waits for the prize; the sector the seeded stream draws for it.
    int SpinToPrize(Popup_Wheel* wheel) {
        // A copy by value, taken before the press: drawing from it predicts the sector without
        // moving the stream that the spin itself is about to use.
        engine::Random copy = engine::RandomStreams::Gameplay();
        const int expected = WheelModel::SelectPrizeByWeight(Weights(wheel), copy);
        EXPECT_TRUE(Press("Btn_Spin"));
        EXPECT_TRUE(WaitShown(PopupKey::Popup_Reward));
        return expected;
    }
    std::shared_ptr<ScriptedAdProvider> ads;
};

TEST_F(LibraryPopupsTest, OpeningPaysTheVillagerAndKillRewardsComeInHundreds) {
    Entry("RedGoblin") = {"RedGoblin", 2, 230};
    // Left unseen so that opening the monster tab, which selects Goblin, pays nothing.
    Entry("Goblin").unLockedIndex = 0;
    ASSERT_EQ(Entry("villager").unLockedIndex, 1);
    const int64_t gold = Gold();
    Popup_Library* library = OpenLibrary();
    // The villager is selected at once, so its unlock reward is paid at once.
    EXPECT_EQ(library->CurrentId(), "villager");
    EXPECT_EQ(Entry("villager").unLockedIndex, 2);
    EXPECT_EQ(Gold() - gold, Const::LibraryUnlockRewardOf("villager"));
    EXPECT_FALSE(library->monsterProgressObj->ActiveSelf());
    EXPECT_TRUE(library->monsterPip->ActiveSelf());
    ASSERT_EQ(library->librayItems.size(), Const::Role_Keys.size());

    ASSERT_TRUE(Press("Btn_TabMonster"));
    EXPECT_EQ(library->CurrentId(), "Goblin");
    // An unseen monster: black, no name, nothing paid.
    EXPECT_EQ(library->icon->color.r, 0);
    EXPECT_FALSE(library->lUnlockObj->ActiveSelf());
    EXPECT_EQ(library->librayItems.size(), Const::Role_Keys.size());
    int shown = 0;
    // The same cells serve both tabs. Their number stays at that of the soldiers, and those the
    // monsters do not need are hidden, so active ones are counted here.
    for (auto& cell : library->librayItems) shown += cell->GetSceneObject()->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, static_cast<int>(Const::Monster_Keys.size()));

    ASSERT_TRUE(Press("Cell_RedGoblin"));
    EXPECT_EQ(library->CurrentId(), "RedGoblin");
    EXPECT_EQ(library->icon->color.r, 1);
    EXPECT_EQ(library->progressText->GetText(), "230/100");
    EXPECT_EQ(library->progressRewardText->GetText(), "500");
    EXPECT_TRUE(library->progressRewardPip->ActiveSelf());
    LibrayItem* cell = Find("Cell_RedGoblin")->GetComponent<LibrayItem>();
    EXPECT_TRUE(cell->pip->ActiveSelf());
    EXPECT_TRUE(cell->selectObj->ActiveSelf());

    const int64_t before = Gold();
    // Two presses take 230 kills to 130 and then 30; the third, further down, is 70 short and only
    // shows the message.
    ASSERT_TRUE(Press("Btn_KillReward"));
    ASSERT_TRUE(Press("Btn_KillReward"));
    EXPECT_EQ(Gold() - before, 2 * Const::LibraryKillReward);
    EXPECT_EQ(Entry("RedGoblin").killCount, 30);
    EXPECT_EQ(library->progressText->GetText(), "30/100");
    EXPECT_FALSE(library->progressRewardPip->ActiveSelf());
    EXPECT_FALSE(cell->pip->ActiveSelf());
    ASSERT_TRUE(Press("Btn_KillReward"));
    EXPECT_EQ(FloatText(), "Defeat 70 enemies");
    EXPECT_EQ(Gold() - before, 2 * Const::LibraryKillReward);

    ASSERT_TRUE(Press("Btn_TabSoldier"));
    EXPECT_EQ(library->CurrentId(), "villager");
    EXPECT_FALSE(library->monsterPip->ActiveSelf());
}

TEST_F(LibraryPopupsTest, ADayOfSpinsCostsEnergyThenAdvertsThenStops) {
    Popup_Wheel* wheel = OpenWheel();
    // Adds the difference, so the energy is exactly 20 whatever it was before. That covers the
    // three paid spins at 3 each.
    save->AddCurrency(CurrencyType::Energy, 20 - Energy(), false);
    EXPECT_EQ(wheel->energyUseCount->GetText(), "0/3");
    for (int spin = 1; spin <= 5; ++spin) {
        SCOPED_TRACE(spin);
        const auto purse = Purse();
        const int expected = SpinToPrize(wheel);
        EXPECT_EQ(Record().WheelCount, spin);
        // Spins 1 to 3 ask for no advert; spin 4 makes the first request and spin 5 the second.
        EXPECT_EQ(ads->Requests(), spin <= 3 ? 0 : spin - 3);
        EXPECT_EQ(Energy(), purse.at(CurrencyType::Energy) - (spin <= 3 ? 3 : 0));
        // The prize is the seeded draw, and the reel stops with its sector under the pointer.
        EXPECT_EQ(wheel->CurrentSector(), expected);
        ASSERT_EQ(wheel->WinSector(), wheel->prizes[expected].Get());
        // The added full turns keep the value positive, since fmod keeps the sign of its first
        // argument.
        const float angle = std::fmod(wheel->reel->GetTransform().localRotationZ + 3600.0f, 360.0f);
        // Each sector is 45 degrees wide, so sector 2 stops at 90. The half degree keeps a tiny
        // rounding error below zero from wrapping to almost 360: -0.001 becomes 0.499, still
        // within the tolerance.
        EXPECT_NEAR(std::fmod(angle - 45.0f * expected + 3600.0f + 0.5f, 360.0f), 0.5f, 0.01f);
        EXPECT_FALSE(wheel->closeButton->Interactable());

        const std::vector<RewardData> prize = wheel->WinSector()->GetRewardData();
        ASSERT_TRUE(Press("ClaimBtn"));
        ASSERT_TRUE(WaitHidden(PopupKey::Popup_Reward));
        // The expected purse starts from the one before the spin, less the cost, plus the prize. A
        // prize of energy thus adds up correctly with the energy just spent.
        auto paid = purse;
        if (spin <= 3) paid[CurrencyType::Energy] -= 3;
        for (const RewardData& line : prize) paid[line.Currency] += line.Amount;
        EXPECT_EQ(Purse(), paid);
        EXPECT_TRUE(wheel->spinRewardButton->Interactable());
        EXPECT_EQ(wheel->adObj->ActiveSelf(), spin >= 3);
    }
    EXPECT_EQ(wheel->energyUseCount->GetText(), "5/3");
    const auto purse = Purse();
    ASSERT_TRUE(Press("Btn_Spin"));
    EXPECT_EQ(FloatText(), "No more tries today");
    EXPECT_EQ(Record().WheelCount, 5);
    EXPECT_EQ(ads->Requests(), 2);
    EXPECT_EQ(Purse(), purse);

    // After midnight the first spin costs energy again.
    clock->AdvanceSeconds(24 * 3600);
    // Lets some frames run so that the game notices the new day. The energy is read only
    // afterwards, or the regeneration would hide the cost of the spin.
    Seconds(0.2);
    EXPECT_EQ(Record().WheelCount, 0);
    const int64_t rested = Energy();  // a day's regeneration came in too
    SpinToPrize(wheel);
    EXPECT_EQ(Energy(), rested - 3);
    EXPECT_EQ(ads->Requests(), 2);
}

TEST_F(LibraryPopupsTest, NothingIsPaidWhileAnAdvertOrATurnIsPendingAndTheClaimIsSaved) {
    Popup_Wheel* wheel = OpenWheel();
    // Stands in for three energy spins, so the next one asks for an advert.
    Record().WheelCount = 3;
    ads->hold = true;
    ASSERT_TRUE(Press("Btn_Spin"));
    ASSERT_EQ(ads->Pending(), 1u);
    // With the advert held open, a second press must not ask for another. The spin is counted only
    // once the advert has finished with success.
    ASSERT_TRUE(Press("Btn_Spin"));
    EXPECT_EQ(ads->Requests(), 1);
    EXPECT_EQ(Record().WheelCount, 3);
    ASSERT_TRUE(ads->Finish(true));
    EXPECT_EQ(Record().WheelCount, 4);
    ASSERT_TRUE(wheel->IsTurning());
    // Pressed in code, past the disabled button: still no second payment.
    const int64_t energy = Energy();
    wheel->SpinTryOnce();
    EXPECT_EQ(Record().WheelCount, 4);
    EXPECT_EQ(ads->Requests(), 1);
    EXPECT_EQ(Energy(), energy);
    ASSERT_TRUE(WaitShown(PopupKey::Popup_Reward));
    // Nor while the prize waits to be claimed.
    wheel->SpinTryOnce();
    EXPECT_EQ(ads->Requests(), 1);

    // The prize was drawn when the spin began; showing the wheel draws nothing more.
    engine::Random copy = engine::RandomStreams::Gameplay();
    Seconds(0.5);
    // Equal next numbers prove that nothing drew in between. The comparison itself moves the live
    // stream on by one.
    EXPECT_EQ(copy.NextU64(), engine::RandomStreams::Gameplay().NextU64());

    const std::vector<RewardData> prize = wheel->WinSector()->GetRewardData();
    ASSERT_FALSE(prize.empty());
    const auto purse = Purse();
    // The double claim shows an advert too, which must now finish without a call to Finish.
    ads->hold = false;
    ASSERT_TRUE(Press("AdBtn"));  // the double claim
    ASSERT_TRUE(WaitHidden(PopupKey::Popup_Reward));
    // The test asks for no save itself, so the doubled prize and the count of 4 can be in the
    // store only if the game wrote them.
    nlohmann::json stored = Stored();
    EXPECT_EQ(stored["WheelCount"], 4);
    for (const RewardData& line : prize) {
        const int64_t now = purse.at(line.Currency) + 2 * line.Amount;
        EXPECT_EQ(save->GetCurrency(line.Currency), now);
        EXPECT_EQ(stored["Currencies"][std::string(engine::EnumName(line.Currency))], now);
    }

    // A failed advert leaves everything as it was.
    ads->results = {false};
    ASSERT_TRUE(Press("Btn_Spin"));
    EXPECT_EQ(Record().WheelCount, 4);
    EXPECT_FALSE(wheel->IsBusy());
}

TEST_F(LibraryPopupsTest, TooLittleEnergyUsesNoSpin) {
    Popup_Wheel* wheel = OpenWheel();
    // One less than the 3 a spin costs, so the press must leave count and energy untouched.
    save->AddCurrency(CurrencyType::Energy, 2 - Energy(), false);
    ASSERT_TRUE(Press("Btn_Spin"));
    EXPECT_EQ(Record().WheelCount, 0);
    EXPECT_EQ(Energy(), 2);
    EXPECT_FALSE(wheel->IsBusy());
    // The energy top-up opens instead.
    EXPECT_TRUE(WaitShown(PopupKey::Popup_CurrencyAdd));
}

}  // namespace
