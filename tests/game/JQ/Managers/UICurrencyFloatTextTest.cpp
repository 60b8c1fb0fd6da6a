/*
 * Runs the currency counters and the floating text manager on a hub built by the shared fixture,
 * and reads back what they show. Counters are spawned from registered templates, then driven
 * through the save's AddCurrency, bus signals and ui->Update. Floating texts are driven through
 * Init and followed from the layer back to the pool. Time moves only through Step and Steps, so
 * the frame counts in the tests are tied to the animation lengths and must change with them.
 */
#include <gtest/gtest.h>

#include <typeindex>

#include "Content/HubContent.h"
#include "JQ/Expansion/Expansion_Format.h"
#include "JQ/Expansion/Expansion_Term.h"
#include "JQ/UI/UICurrency.h"
#include "JQ/UI/UIItem.h"
#include "engine/resources/TemplateRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/JQ/Managers/HubFixture.h"

using namespace JQ;
using namespace JQ::testing;

namespace {

class CurrencyWidgetTest : public HubTestBase {
protected:
    void SetUp() override {
        HubTestBase::SetUp();
        // The template registry is static and shared by the tests in this process. It is emptied
        // before registering and again in TearDown, so neither older templates nor these ones
        // reach another test.
        engine::TemplateRegistry::Reset();
        Content::RegisterCurrencyTemplates();
        MakeHub();
    }
    void TearDown() override {
        HubTestBase::TearDown();
        engine::TemplateRegistry::Reset();
    }
    // Builds the template name from the enum name, so CurrencyType::Gold looks up
    // "UICurrency_Gold". The result is dereferenced unchecked, so the type must have a template
    // from RegisterCurrencyTemplates.
    UICurrency* Spawn(CurrencyType type) {
        auto tmpl = engine::TemplateRegistry::Find("UICurrency_" + std::string(engine::EnumName(type)));
        return rt->Instantiate(*tmpl, canvas)->GetComponent<UICurrency>();
    }
    std::string Shown(UICurrency* c) { return c->amountTxt->GetText(); }
};

TEST_F(CurrencyWidgetTest, EnergyCounterShowsBalanceOverTheCapAndTheTimeToTheNextPoint) {
    // The balance is written straight into the save before the counter exists, so the text checked
    // next comes from the counter's own start and not from a refresh signal.
    save->Save.Currencies[CurrencyType::Energy] = 12;
    UICurrency* energy = Spawn(CurrencyType::Energy);
    EXPECT_EQ(Shown(energy), "12/30");
    ASSERT_TRUE(energy->timeTxt);
    ui->Update();
    EXPECT_EQ(energy->timeTxt->GetText(), "05:00");
    // Only energy counters listen to the time.
    UICurrency* gold = Spawn(CurrencyType::Gold);
    EXPECT_FALSE(gold->timeTxt);
}

TEST_F(CurrencyWidgetTest, GoldRollsToTheNewBalanceAndOtherCurrenciesLeaveItAlone) {
    save->Save.Currencies[CurrencyType::Gold] = 999;
    UICurrency* gold = Spawn(CurrencyType::Gold);
    EXPECT_EQ(Shown(gold), "999");

    // A refresh names one currency. The gold counter hears this one too, but must not start a roll
    // for Energy.
    bus->Fire(Signal_RefreshCurrency(CurrencyType::Energy));
    EXPECT_FALSE(engine::Tweens::IsTweening(gold->GetSceneObject()));

    save->AddCurrency(CurrencyType::Gold, 1, true);
    EXPECT_TRUE(engine::Tweens::IsTweening(gold->GetSceneObject()));
    // previousAmount is the value now on show, not the target. It still reads 999 until frames
    // run, then ends on 1000.
    EXPECT_EQ(gold->previousAmount, 999);
    Steps(19);  // 0.3 s and the frame that ends it
    EXPECT_EQ(gold->previousAmount, 1000);
    EXPECT_EQ(Shown(gold), Expansion::FormatNumber(1000));
}

TEST_F(CurrencyWidgetTest, BalancesBeyondThirtyTwoBitsRollExactly) {
    // Both ends exceed the signed 32-bit limit of 2147483647, and the difference of 4000000123
    // does not fit either. The odd tail of 123 catches rounding too: a 32-bit float near
    // 7000000000 moves in steps of 512 and could not hold it.
    const int64_t start = 3'000'000'000;
    const int64_t end = 7'000'000'123;
    save->Save.Currencies[CurrencyType::Gold] = start;
    UICurrency* gold = Spawn(CurrencyType::Gold);
    save->AddCurrency(CurrencyType::Gold, end - start, true);
    int64_t last = start;
    // Checks each frame of the roll, not just its end: the value may never step back or pass the
    // target, which an overflow or a rounding error midway would cause.
    for (int i = 0; i < 20; ++i) {
        rt->Step();
        EXPECT_GE(gold->previousAmount, last);
        EXPECT_LE(gold->previousAmount, end);
        last = gold->previousAmount;
    }
    EXPECT_EQ(gold->previousAmount, end);
    EXPECT_EQ(Shown(gold), Expansion::FormatNumber(end));
}

TEST_F(CurrencyWidgetTest, ADestroyedCounterStopsListening) {
    // Counts are compared with those taken before the spawn, since the hub may hold subscribers of
    // its own. An energy counter adds one to each signal.
    const size_t before = bus->SubscriberCount(typeid(Signal_RefreshCurrency));
    const size_t timeBefore = bus->SubscriberCount(typeid(Signal_EnergyTime));
    UICurrency* energy = Spawn(CurrencyType::Energy);
    EXPECT_EQ(bus->SubscriberCount(typeid(Signal_RefreshCurrency)), before + 1);
    EXPECT_EQ(bus->SubscriberCount(typeid(Signal_EnergyTime)), timeBefore + 1);
    rt->Destroy(energy->GetSceneObject());
    // The counts are read only after a frame has run, so that the destruction has taken effect.
    rt->Step();
    EXPECT_EQ(bus->SubscriberCount(typeid(Signal_RefreshCurrency)), before);
    EXPECT_EQ(bus->SubscriberCount(typeid(Signal_EnergyTime)), timeBefore);
    save->AddCurrency(CurrencyType::Energy, 1, true);  // nothing left to reach
}

class FloatTextTest : public HubTestBase {
protected:
    void SetUp() override {
        HubTestBase::SetUp();
        MakeHub();
        layer = engine::CreateUIObject("FloatTexts", canvas);
        floatText = rt->CreateObject("Manager_FloatText")->AddComponent<Manager_FloatText>();
        floatText->textTemplate = {"FloatText",
                                   [](engine::SceneObject& o) {
                                       // Builds the smallest item the manager needs here: a rect
                                       // to move, a group to fade and a text reached through
                                       // UIItem. The group starts at alpha 0, the value it must
                                       // have again once it is back in the pool.
                                       o.AddComponent<engine::RectTransform>();
                                       o.AddComponent<engine::CanvasGroup>()->alpha = 0;
                                       auto* text =
                                           engine::CreateUIObject("Text", &o)->AddComponent<engine::Text>();
                                       o.AddComponent<UIItem>()->texts.items.push_back({0, text});
                                   },
                                   false};
        floatText->textParent = layer;
    }
    engine::Vector3 Pos(engine::SceneObject* o) { return o->GetTransform().localPosition; }
    float Alpha(engine::SceneObject* o) { return o->GetComponent<engine::CanvasGroup>()->alpha; }
    std::string TextOf(engine::SceneObject* o) {
        return o->GetComponentInChildren<engine::Text>(true)->GetText();
    }

    engine::SceneObject* layer = nullptr;
    Manager_FloatText* floatText = nullptr;
};

TEST_F(FloatTextTest, ARefusalRisesFromBelowTheMiddleHoldsAndGoesBackToThePool) {
    rt->SetTimeScale(0);  // shown while the battle is paused too
    const std::string refusal = Expansion::TermText("Window_Text_08");
    floatText->Init(refusal, {0, 0, 0}, 100);
    engine::SceneObject* item = floatText->Current();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Parent(), layer);
    EXPECT_TRUE(item->ActiveSelf());
    EXPECT_EQ(TextOf(item), refusal);
    // The text starts half the distance below the middle, 0 - 100 / 2 = -50, and rises 100 to end
    // at 50.
    EXPECT_FLOAT_EQ(Pos(item).y, -50);

    // The life of a text in frames: 19 to rise and become opaque, still held 60 later, and gone
    // after 20 more, 99 in all.
    Steps(19);
    EXPECT_FLOAT_EQ(Pos(item).y, 50);
    EXPECT_FLOAT_EQ(Alpha(item), 1);
    Steps(60);
    EXPECT_TRUE(item->ActiveSelf());  // held
    Steps(20);
    EXPECT_FALSE(item->ActiveSelf());
    EXPECT_EQ(item->Parent(), pool->Inactive());
    EXPECT_FLOAT_EQ(Alpha(item), 0);
}

TEST_F(FloatTextTest, ASecondTextReplacesTheFirstAtOnce) {
    floatText->Init("first", {0, 0, 0}, 100);
    engine::SceneObject* first = floatText->Current();
    // After 30 frames the first text has finished its 19-frame rise and is being held, so the
    // second Init interrupts a text that is still on show.
    Steps(30);
    floatText->Init("second", {10, 20, 0}, 100);
    engine::SceneObject* second = floatText->Current();
    // The first went back to the pool and was the one handed out again.
    EXPECT_EQ(second, first);
    EXPECT_EQ(layer->ChildCount(), 1u);
    EXPECT_EQ(TextOf(second), "second");
    // With this position the text starts at the given y itself and rises by the distance, 20 + 100
    // = 120, unlike the start at the origin above.
    EXPECT_FLOAT_EQ(Pos(second).y, 20);
    Steps(19);
    EXPECT_FLOAT_EQ(Pos(second).y, 120);
    int visible = 0;
    for (const auto& child : layer->Children()) visible += child->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(visible, 1);
}

}  // namespace
