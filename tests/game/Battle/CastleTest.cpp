/*
 * Checks the castle's star rating, fire size, income, healing and maximum health, and the camera
 * fit that places the waves' border points. The first two tests call Castle directly; the others
 * run on CastleTest, whose base supplies a battle and the accessors for its parts. In the income
 * test the order matters: the opening card has to be taken before the countdown to wave one runs,
 * and gold and wood are read after the card so that its effect stays out of the sums.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Battle/Castle.h"
#include "Battle/WaveSpawner.h"
#include "Content/BattleScene.h"
#include "JQ/Managers/Manager_Data.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "game/Battle/BattleFixture.h"

using namespace JQ;

namespace {

TEST(CastleRating, StarsCompareInSinglePrecision) {
    // 0.45f lies slightly below the double 0.45, so a bound compared in double precision would
    // give that row 1 star instead of 2.
    const std::pair<float, int> rows[] = {{1.0f, 3},   {0.8f, 3}, {0.799f, 2}, {0.45f, 2},
                                          {0.449f, 1}, {0, 1},    {-0.2f, 1}};
    for (auto [fraction, stars] : rows) EXPECT_EQ(Castle::StarOf(fraction), stars) << fraction;
    EXPECT_EQ(Castle::StarOf(800.0f / 1000.0f), 3);
    EXPECT_EQ(Castle::StarOf(799.0f / 1000.0f), 2);
}

TEST(CastleFire, ScalesWithWoodBetweenItsBounds) {
    engine::Runtime rt;
    auto* castle = rt.CreateObject("Castle")->AddComponent<Castle>();
    EXPECT_FLOAT_EQ(castle->FireTargetScale(0), 0.3f);
    // 350 is half of the 700 at which the fire is full, so the scale is halfway from 0.3 to 0.7.
    EXPECT_FLOAT_EQ(castle->FireTargetScale(350), 0.5f);
    EXPECT_FLOAT_EQ(castle->FireTargetScale(700), 0.7f);
    EXPECT_FLOAT_EQ(castle->FireTargetScale(5000), 0.7f);
    // With a zero maximum there is no ratio to take, and the scale stays at its lower bound.
    castle->_totalManaForMaxScale = 0;
    EXPECT_FLOAT_EQ(castle->FireTargetScale(350), 0.3f);
}

class CastleTest : public JQ::testing::BattleTest {};

TEST_F(CastleTest, IncomeStartsWithWaveOneAndHealingStaysWithinTheMaximum) {
    StartBattle(1, 1);
    TakeCard(0);
    const int64_t gold = Gm().gold, wood = Gm().mana;
    Seconds(9.9);
    EXPECT_EQ(Gm().gold, gold);  // nothing during the countdown
    // 9.9 s and 0.2 s together pass the 10 s countdown, so exactly one income payment has been
    // made.
    Seconds(0.2);
    ASSERT_EQ(Waves().WaveNum(), 1);
    EXPECT_EQ(Gm().gold, gold + CastleOf().goldIncrease);
    EXPECT_EQ(Gm().mana, wood + CastleOf().manaIncrease);

    CastleOf().TakeDamage(300);
    EXPECT_FLOAT_EQ(CastleOf().healthbar->FillAmount(), 0.7f);
    CastleOf().Heal(1000);
    EXPECT_FLOAT_EQ(CastleOf().health, 1000);
    // A negative amount goes through the same limits: 1000 - 5000 stops at 0.
    CastleOf().Heal(-5000);
    EXPECT_FLOAT_EQ(CastleOf().health, 0);
}

TEST_F(CastleTest, ANonPositiveCastleHpIsReadAsOne) {
    engine::LogCapture log;
    auto doc = nlohmann::json::parse(
        *Manager_Data::ReadTextFile(std::string(CASTLE_SOURCE_DIR) + "/assets/data/SpecData.json"));
    // Only the parsed copy is changed; the configuration on disk stays as it is for the other
    // tests.
    for (auto& value : doc["CommonDatas"])
        if (value["Id"] == "CastleHp") value["ValueInt"] = 0;
    std::optional<std::string> text = doc.dump();
    Manager_Data broken(text);
    Managers::Add(&broken);
    EXPECT_EQ(Castle::MaxHealth(), 1);
    EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Error, "\"CastleHp\" is 0"));
    Managers::RemoveAll();
}

struct Aspect {
    int width, height;
};

TEST_F(CastleTest, CameraFitGivesTheEightBorderPointsAndTheTipsStayInView) {
    for (Aspect a : {Aspect{1334, 750}, Aspect{1024, 768}}) {
        SCOPED_TRACE(a.width);
        engine::Screen::SetSize(a.width, a.height);
        StartBattle(1, 1);
        const auto& v = Waves().SpriteWorldVertices;
        ASSERT_EQ(v.size(), 8u);
        // The 1334x750 art at 100 px a unit covers a view 7.5 units high at either aspect.
        const float W = 6.67f, H = 3.75f;
        // The order is part of the check, since points are compared by index: four corners, then
        // left, right, top and bottom. W is 1334 / 2 / 100 and H is 750 / 2 / 100.
        const engine::Vector3 expected[] = {{-W, H, 0}, {W, H, 0}, {-W, -H, 0}, {W, -H, 0},
                                            {-W, 0, 0}, {W, 0, 0}, {0, H, 0},   {0, -H, 0}};
        for (size_t i = 0; i < 8; ++i) {
            EXPECT_NEAR(v[i].x, expected[i].x, 1e-4) << i;
            EXPECT_NEAR(v[i].y, expected[i].y, 1e-4) << i;
        }
        // The half width follows the screen: about 1.78 times the camera size at 1334x750 but only
        // 1.33 times at 1024x768, while the border points stay the same. The tips therefore need
        // their own limit.
        const float halfW =
            Content::BattleCameraSize * static_cast<float>(a.width) / static_cast<float>(a.height);
        for (auto& tip : Waves().waveTips) {
            const engine::Vector3 p = tip->GetTransform().Position();
            EXPECT_LT(std::abs(p.x), halfW);
            EXPECT_LT(std::abs(p.y), Content::BattleCameraSize);
        }
    }
}

}  // namespace
