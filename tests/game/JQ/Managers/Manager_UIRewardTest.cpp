/*
 * Follows a reward from credit to counter with the real dialog. ClaimRward changes the save,
 * ShowReward passes a message of lines and callbacks to the dialog on the popup stack, and Fly
 * sends icons whose landings can fire the refresh signal that makes a counter roll. These steps
 * are independent, so the caller decides the order and whether the credit is announced at once.
 * The tests step the runtime at 60 frames to a second, so durations appear as frame counts.
 */
#include <gtest/gtest.h>

#include "Battle/SoundManager.h"
#include "Content/HubContent.h"
#include "JQ/Expansion/Expansion_Format.h"
#include "JQ/Managers/Ads/ScriptedAdProvider.h"
#include "JQ/Managers/Manager_Atlas.h"
#include "JQ/Managers/Manager_ResourceAsset.h"
#include "JQ/Managers/Scene/Manager_Popup.h"
#include "JQ/UI/UICurrency.h"
#include "JQ/UI/UIItem.h"
#include "UI/Popup_Reward.h"
#include "UI/RewardItem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/input/ScriptedInput.h"
#include "engine/resources/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/JQ/Managers/HubFixture.h"

using namespace JQ;
using namespace JQ::testing;

namespace {

// The hub with the real reward dialog: resource registry and atlas over the game's assets, the
// popup stack, and a layer for flying icons.
class RewardTest : public HubTestBase {
protected:
    void SetUp() override {
        HubTestBase::SetUp();
        engine::TemplateRegistry::Reset();
        Content::RegisterCurrencyTemplates();
        Content::RegisterRewardTemplates();
        // The atlas is given a pointer to res, so res is created first and TearDown frees it last.
        res = std::make_unique<Manager_ResourceAsset>();
        atlas = std::make_unique<Manager_Atlas>(res.get());
        Managers::Add(atlas.get());
        MakeHubWithPopups();
    }
    void TearDown() override {
        // The base goes first, so whatever it takes down can still use the atlas and the resource
        // registry.
        HubTestBase::TearDown();
        atlas.reset();
        res.reset();
        engine::TemplateRegistry::Reset();
    }
    // Order matters: the popup manager is initialised and registered, and the fields of ui are
    // filled, before InAwake runs. Anything set later would be missing while the hub wakes.
    void MakeHubWithPopups() {
        MakeHubWorld();
        popups = rt->CreateObject("Manager_Popup")->AddComponent<Manager_Popup>();
        popups->obj_root = canvas;
        popups->obj_active = engine::CreateUIObject("Active", canvas);
        popups->obj_inactive = engine::CreateUIObject("Inactive", canvas);
        Managers::Add(popups->Init(res.get()));
        flyLayer = engine::CreateUIObject("FlyIcons", canvas);
        ui = rt->CreateObject("Manager_UI")->AddComponent<Manager_UI>();
        ui->UICanvas = canvas->GetComponent<engine::Canvas>();
        ui->flyTemplate = {"FlyIcon",
                           [](engine::SceneObject& o) {
                               o.AddComponent<engine::RectTransform>();
                               auto* image =
                                   engine::CreateUIObject("Icon", &o)->AddComponent<engine::Image>();
                               // The image has to be in slot 0, because the icon's sprite is
                               // looked up by that index.
                               o.AddComponent<UIItem>()->images.items.push_back({0, image});
                           },
                           false};
        ui->flyParent = flyLayer;
        // The results are dereferenced unchecked, so both sprites must exist in the game's assets.
        ui->resourceSprites = {*atlas->GetSprite("Energy"), *atlas->GetSprite("Gold")};
        Managers::Add(ui);
        ui->InAwake();
    }
    Popup_Reward* Dialog() {
        auto* d = rt->FindComponent<Popup_Reward>();
        return d;
    }
    // The dialog keeps the rows of earlier showings and switches off those it does not need. After
    // a reward of three lines and then one of a single line, RewardItems still has 3 entries and
    // this returns 1.
    std::vector<RewardItem*> ActiveRows(Popup_Reward* d) {
        std::vector<RewardItem*> rows;
        for (auto& r : d->RewardItems())
            if (r && r->GetSceneObject()->ActiveSelf()) rows.push_back(r.Get());
        return rows;
    }
    int64_t Gold() { return save->GetCurrency(CurrencyType::Gold); }

    std::unique_ptr<Manager_ResourceAsset> res;
    std::unique_ptr<Manager_Atlas> atlas;
    Manager_Popup* popups = nullptr;
    engine::SceneObject* flyLayer = nullptr;
};

TEST_F(RewardTest, CreditingSkipsEmptyLinesAndAnnouncesOnlyWhenAsked) {
    const int64_t gold = Gold();
    // The None line must neither credit its 7 nor stop the gold line after it. With false the save
    // changes but no refresh signal is fired.
    ui->ClaimRward({{CurrencyType::None, 7}, {CurrencyType::Gold, 50}}, false);
    EXPECT_EQ(Gold(), gold + 50);
    EXPECT_TRUE(hub.refreshed.empty());
    ui->ClaimRward({{CurrencyType::Gold, 5}}, true);
    EXPECT_EQ(hub.refreshed, (std::vector<CurrencyType>{CurrencyType::Gold}));
    ASSERT_EQ(ui->GetRewardIcons(RewardData{CurrencyType::Energy, 1}).size(), 1u);
    EXPECT_EQ(ui->GetRewardIcons(RewardData{CurrencyType::Energy, 1})[0].name, "Energy");
    EXPECT_TRUE(ui->GetRewardIcons(RewardData{CurrencyType::None, 1}).empty());
    EXPECT_EQ(
        ui->GetRewardIcons({{CurrencyType::Gold, 1}, {CurrencyType::None, 1}, {CurrencyType::Energy, 2}})
            .size(),
        2u);
}

TEST_F(RewardTest, FlightLandsEveryIconOnUnscaledTimeThenCompletesOnce) {
    rt->SetTimeScale(0);
    int landed = 0;
    int completed = 0;
    FlyStyle style;
    style.Start = {100, 100, 0};
    style.End = {600, 400, 0};
    style.OnSingleCompleted = [&] { ++landed; };
    style.OnCompleted = [&] { ++completed; };
    style.Scale = engine::Vector3{1.5f, 1.5f, 1};
    ui->Fly(&style);
    // Fly fills in the caller's own style: no sprite was set, and afterwards the default is there
    // to read.
    ASSERT_TRUE(style.Sprite.has_value());
    EXPECT_EQ(style.Sprite->name, "Gold");  // the default icon
    // Without a Count the number of icons varies between 5 and 8, so the timings below are worked
    // out from the actual n.
    const int n = static_cast<int>(flyLayer->ChildCount());
    EXPECT_GE(n, 5);
    EXPECT_LE(n, 8);
    for (const auto& icon : flyLayer->Children()) {
        auto* image = icon->GetComponent<UIItem>()->Get<engine::Image>(0);
        EXPECT_EQ(image->GetSprite()->name, "Gold");
        // The requested scale goes on the inner image, while the outer object starts at 0 so that
        // the icon can grow in.
        EXPECT_EQ(image->GetSceneObject()->GetTransform().localScale.x, 1.5f);
        EXPECT_EQ(icon->GetTransform().localScale.x, 0);
    }
    // Icon i lands at 0.1 i + 0.7 s; the last at 0.1 (n - 1) + 0.7 s.
    const int lastFrame = static_cast<int>((0.1 * (n - 1) + 0.7) * 60 + 0.5);
    // 42 frames are 0.7 s: the first icon is down and the second is due at 0.8 s.
    Steps(42);
    EXPECT_EQ(landed, 1);
    // Stops one frame short of the last landing; the two steps after it leave a frame of slack for
    // rounding.
    Steps(lastFrame - 42 - 1);
    EXPECT_EQ(completed, 0);
    Steps(2);
    EXPECT_EQ(landed, n);
    EXPECT_EQ(completed, 1);
    // Landed icons go back to the pool for reuse instead of being destroyed.
    EXPECT_EQ(pool->Inactive()->ChildCount(), static_cast<size_t>(n));
    Steps(30);
    EXPECT_EQ(completed, 1);
}

TEST_F(RewardTest, CreditFirstThenTheCounterRollsOnlyAsTheIconsLand) {
    // A screen's usual order: credit quietly, show the dialog, fly on close.
    auto counterTemplate = engine::TemplateRegistry::Find("UICurrency_Gold");
    UICurrency* counter = rt->Instantiate(*counterTemplate, canvas)->GetComponent<UICurrency>();
    const int64_t before = Gold();
    ASSERT_EQ(counter->previousAmount, before);

    const std::vector<RewardData> lines{{CurrencyType::Gold, 300}};
    // Credits without a signal, so the counter keeps showing the old amount until an icon lands.
    ui->ClaimRward(lines, false);
    RewardUIMessage m;
    m.Tile = "Rewards";
    m.Datas = lines;
    m.CloseCallBack = [&] {
        FlyStyle style;
        style.End = counter->GetSceneObject()->GetTransform().Position();
        // Equal bounds fix the number at five, which makes the time of the last landing known.
        style.Count = Range<int>(5, 5);
        style.OnSingleCompleted = [&] { bus->Fire(Signal_RefreshCurrency(CurrencyType::Gold)); };
        ui->Fly(&style);
    };
    ui->ShowReward(m);
    Popup_Reward* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(popups->IsShown(PopupKey::Popup_Reward));
    Steps(30);
    EXPECT_EQ(counter->previousAmount, before);  // credited, not yet shown

    dialog->closeBtn->Press();
    Steps(5);
    EXPECT_FALSE(popups->IsShown(PopupKey::Popup_Reward));
    // Five frames are about 0.08 s, far from the first landing at 0.7 s, so closing the dialog
    // alone must not move the counter.
    EXPECT_EQ(counter->previousAmount, before);
    // The last of the five icons lands at 1.1 s; the roll then takes 0.3 s.
    Steps(90);
    EXPECT_EQ(counter->previousAmount, before + 300);
    EXPECT_NE(std::find(hub.refreshed.begin(), hub.refreshed.end(), CurrencyType::Gold), hub.refreshed.end());
}

TEST_F(RewardTest, DialogGrowsItsRowsShowsOnlyTheButtonsAskedForAndPopsRowsIn) {
    RewardUIMessage three;
    three.Tile = "Title";
    three.Datas = {{CurrencyType::Gold, 2500}, {CurrencyType::Boss2, 3}, {CurrencyType::Energy, 5}};
    ui->ShowReward(three);
    Popup_Reward* d = Dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->titleTxt->GetText(), "Title");
    auto rows = ActiveRows(d);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->amount->GetText(), "x" + Expansion::FormatNumber(2500));
    EXPECT_EQ(rows[1]->icon->GetSprite()->name, "Boss2_Currency");
    EXPECT_EQ(rows[2]->icon->GetSprite()->name, "Energy");
    EXPECT_TRUE(d->closeBtn->GetSceneObject()->ActiveSelf());
    // The buttons follow the callbacks in the message. This one sets neither a claim nor an advert
    // callback, so both stay hidden; the second message sets a claim callback and its button
    // appears.
    EXPECT_FALSE(d->claimBtn->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(d->adBtn->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(rows[0]->GetSceneObject()->GetTransform().localScale.x, 0);

    // Rows pop in 0.2 s apart after 0.2 s, on scaled time, and stay at 1.2.
    Steps(12 + 13);
    // After 25 frames the first row has finished. The third starts at 0.2 + 2 x 0.2 = 0.6 s, frame
    // 36, and is done by frame 55.
    EXPECT_FLOAT_EQ(rows[0]->GetSceneObject()->GetTransform().localScale.x, 1.2f);
    EXPECT_LT(rows[2]->GetSceneObject()->GetTransform().localScale.x, 1.2f);
    EXPECT_TRUE(rows[0]->rewardLight->GetSceneObject()->ActiveSelf());
    Steps(30);
    EXPECT_FLOAT_EQ(rows[2]->GetSceneObject()->GetTransform().localScale.x, 1.2f);

    d->closeBtn->Press();
    // Gives the dialog time to finish hiding before it is shown again.
    Steps(40);
    RewardUIMessage one;
    one.Datas = {{CurrencyType::Gold, 1}};
    int claimed = 0;
    one.ClaimCallBack = [&] { ++claimed; };
    ui->ShowReward(one);
    EXPECT_EQ(Dialog(), d);  // reused
    rows = ActiveRows(d);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(d->RewardItems().size(), 3u);
    EXPECT_EQ(rows[0]->amount->GetText(), "x1");
    EXPECT_TRUE(d->claimBtn->GetSceneObject()->ActiveSelf());
    d->claimBtn->Press();
    EXPECT_EQ(claimed, 1);
}

TEST_F(RewardTest, TheAdvertButtonRunsItsCallbackAndHidesOnlyWhenWatched) {
    auto ads = std::make_shared<ScriptedAdProvider>();
    ads->results = {false, true};
    ui->adProvider = ads;
    RewardUIMessage m;
    m.Datas = {{CurrencyType::Gold, 10}};
    int doubled = 0;
    m.AdCallBack = [&] { ++doubled; };
    ui->ShowReward(m);
    Popup_Reward* d = Dialog();
    ASSERT_TRUE(d->adBtn->GetSceneObject()->ActiveSelf());
    // The first advert is reported as not watched, so nothing is paid and the dialog stays open
    // for another try. The second press gets the scripted true.
    d->adBtn->Press();
    EXPECT_EQ(doubled, 0);
    EXPECT_TRUE(popups->IsShown(PopupKey::Popup_Reward));
    d->adBtn->Press();
    EXPECT_EQ(doubled, 1);
    EXPECT_FALSE(popups->IsShown(PopupKey::Popup_Reward));
    // The dialog itself never credits.
    EXPECT_TRUE(hub.refreshed.empty());
}

TEST_F(RewardTest, QuickRepeatedTapsPayOncePerShowing) {
    engine::ScriptedInput input(*rt);
    struct Case {
        const char* button;
        bool claim, ad, close;
    };
    auto ads = std::make_shared<ScriptedAdProvider>();
    ui->adProvider = ads;
    for (const Case& c : {Case{"ClaimBtn", true, false, false}, Case{"AdBtn", false, true, false},
                          Case{"CloseBtn", false, false, true}}) {
        SCOPED_TRACE(c.button);
        int paid = 0;
        RewardUIMessage m;
        m.Datas = {{CurrencyType::Gold, 10}};
        if (c.claim) m.ClaimCallBack = [&] { ++paid; };
        if (c.ad) m.AdCallBack = [&] { ++paid; };
        // Set in all three cases but counted only when the close button is under test, so a close
        // that follows a claim or an advert does not add to the total.
        m.CloseCallBack = [&] { paid += c.close ? 1 : 0; };
        // One watched result for each tap: if a repeated tap started another advert, it would pay
        // again and the count would show it.
        ads->results = {true, true, true};
        ui->ShowReward(m);
        input.Step(40);  // fully open
        Popup_Reward* d = Dialog();
        ASSERT_NE(d, nullptr);
        engine::Button* b = std::string(c.button) == "ClaimBtn" ? d->claimBtn.Get()
                            : std::string(c.button) == "AdBtn"  ? d->adBtn.Get()
                                                                : d->closeBtn.Get();
        engine::SceneObject* button = b->GetSceneObject();
        // The point is taken once, while the dialog is fully open, and all three taps go there
        // even as the dialog hides.
        const engine::Vector2 at = engine::ScriptedInput::ScreenCentre(button);
        // Taps two frames apart, while the dialog is hiding.
        for (int tap = 0; tap < 3; ++tap) {
            input.Tap(at);
        }
        input.Step(40);
        EXPECT_EQ(paid, 1);
        EXPECT_FALSE(popups->IsShown(PopupKey::Popup_Reward));
    }
}

TEST_F(RewardTest, TheDialogOpensFullyWhileTheGameIsPaused) {
    rt->SetTimeScale(0);
    RewardUIMessage m;
    m.Datas = {{CurrencyType::Gold, 10}};
    ui->ShowReward(m);
    Steps(40);
    // Opening must run on unscaled time to reach full size here. The rows pop in on scaled time,
    // so they are not checked.
    EXPECT_FLOAT_EQ(Dialog()->GetSceneObject()->GetTransform().localScale.x, 1.0f);
    rt->SetTimeScale(1);
}

TEST_F(RewardTest, TheDialogAndAGoldFlightPlayTheirEffects) {
    engine::Audio::Reset();
    Managers::Add(res.get());
    auto* sound = rt->CreateObject("SoundManager")->AddComponent<SoundManager>();
    sound->Init(save.get(), ui);
    rt->Step();
    // Casting to a reference throws if another backend is active, so the test fails here and not
    // later on a null pointer.
    auto& backend = dynamic_cast<engine::NullAudioBackend&>(engine::Audio::Backend());
    // Collects the clips played so far, leaving out looping ones. The list is cumulative, which is
    // why "Gold" appears again in the last check.
    auto clips = [&] {
        std::vector<std::string> names;
        for (const auto& e : backend.EventsOf(engine::AudioEventKind::Play))
            if (!e.loop) names.push_back(e.clip);
        return names;
    };

    FlyStyle energy;
    energy.Sprite = *atlas->GetSprite("Energy");
    ui->Fly(&energy);
    // The flight sound belongs to the gold icon: an energy flight makes none.
    EXPECT_TRUE(clips().empty());
    FlyStyle gold;  // the default icon is the gold one
    ui->Fly(&gold);
    EXPECT_EQ(clips(), (std::vector<std::string>{"Gold"}));

    RewardUIMessage m;
    m.Datas = {{CurrencyType::Gold, 1}};
    ui->ShowReward(m);
    Dialog()->closeBtn->Press();
    EXPECT_EQ(clips(), (std::vector<std::string>{"Gold", "RewardPopup", "Button"}));
    // The sound manager is destroyed and a frame stepped before the audio is reset, so it is not
    // left playing through a backend that has been replaced.
    rt->Destroy(sound->GetSceneObject());
    rt->Step();
    engine::Audio::Reset();
    engine::AudioClipLibrary::Reset();
}

}  // namespace
