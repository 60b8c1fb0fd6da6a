#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Battle/CursorFollow.h"
#include "Battle/FireEffect.h"
#include "Battle/FireManager.h"
#include "Battle/GroupBehaviour.h"
#include "Battle/RessourceSpot.h"
#include "Battle/RoleBehaviour.h"
#include "Battle/Shoot.h"
#include "JQ/Managers/Scene/Manager_Pool.h"
#include "engine/render/Camera.h"
#include "engine/window/SdlPlatform.h"
#include "game/Battle/BattleFixture.h"
#include "game/UI/ScreenshotWorld.h"
#include "tests/engine/core/TempFolder.h"
#include "tests/engine/render/ScreenPixels.h"

using namespace JQ;

using engine::test::Count;
using engine::test::Rgb;

namespace {

// The battle as a player sees it: the field in the middle of a wave, then the win popup with
// three stars. CASTLE_KEEP_SCREENSHOT keeps the pictures in the temp folder for a look.
class BattleScreenshotTest : public JQ::testing::BattleTest {
protected:
    void SetUp() override {
        platform = JQ::testing::MakeScreenshotPlatform();
        ASSERT_TRUE(platform);
        BattleTest::SetUp();
    }
    void TearDown() override {
        BattleTest::TearDown();
        platform.reset();
    }
    SDL_Surface* Shot(const std::string& name) {
        file = folder.File("battle_" + name + ".png");
        platform->Present(rt());
        if (!platform->SaveScreenshot(file)) return nullptr;
        return IMG_Load(file.c_str());
    }
    void Done(SDL_Surface* s) { SDL_FreeSurface(s); }

    engine::test::TempFolder folder{"castle-battle", "CASTLE_KEEP_SCREENSHOT"};
    std::unique_ptr<engine::IPlatform> platform;
    std::string file;
};

TEST_F(BattleScreenshotTest, FieldMidWaveAndTheThreeStarWin) {
    StartBattle(1, 8);
    OpenWaves();
    Seconds(6);  // groups walking in from the lit border points
    ASSERT_FALSE(Waves().monsterGroupBehaviours.empty());
    SDL_Surface* field = Shot("field");
    ASSERT_NE(field, nullptr);
    ASSERT_EQ(field->w, 1334);
    ASSERT_EQ(field->h, 750);
    auto white = [](Rgb p) { return p.r > 230 && p.g > 230 && p.b > 230; };
    auto grass = [](Rgb p) { return p.g > p.r && p.g > p.b && p.g > 140; };
    EXPECT_GT(Count(field, 300, 200, 1000, 500, grass), 50000);  // the field shows through
    EXPECT_GT(Count(field, 470, 660, 870, 740, white), 200);     // "Wave 1" at the top
    EXPECT_GT(Count(field, 80, 680, 250, 730, white), 100);      // the gold purse
    Done(field);

    CastleOf().health = 1000;
    Gm().GameWin();
    Seconds(2.5);  // the popup and its rows
    SDL_Surface* win = Shot("win");
    ASSERT_NE(win, nullptr);
    auto star = [](Rgb p) { return p.r > 230 && p.g > 190 && p.b < 120; };
    // Three gold stars across the top of the panel.
    EXPECT_GT(Count(win, 480, 470, 580, 560, star), 800);
    EXPECT_GT(Count(win, 617, 490, 717, 580, star), 800);
    EXPECT_GT(Count(win, 750, 470, 850, 560, star), 800);
    Done(win);
}

// Mid-battle with every kind on the field: squads, goblins and a boss closing in, arrows and
// shots in the air, villagers at a resource spot and a fire wall laid from a lit beacon.
TEST_F(BattleScreenshotTest, MidBattleShowsSquadsMonstersABossProjectilesVillagersAndTheFireWall) {
    Save().Save.SelectedRoleIds = {"villager", "warrior", "archer", "gunner", "paladin"};
    StartBattle(1, 8);
    TakeCard(0);
    Gm().gold = 5000;  // a purse saved up over the earlier waves
    Gm().mana = 200;
    engine::Camera* cam = engine::Camera::Main();
    auto screen = [cam](engine::Vector3 world) {
        engine::Vector3 s = cam->WorldToScreenPoint(world);
        return engine::Vector2{s.x, s.y};
    };
    auto place = [&](const std::string& kind, engine::Vector3 at) {
        engine::ScriptedInput input(rt());
        ASSERT_TRUE(input.PressButton("Unit_" + kind));
        input.Tap(screen(at));
    };
    place("warrior", {1.6f, 1.2f, 0});
    place("warrior", {1.6f, -1.0f, 0});
    place("archer", {0.2f, 0.6f, 0});
    place("gunner", {0.2f, -1.4f, 0});
    place("paladin", {-0.8f, 2.0f, 0});
    place("villager", {-2.4f, -1.6f, 0});
    Seconds(10.1);  // the countdown: wave 1 walks in
    ASSERT_EQ(Waves().WaveNum(), 1);

    // The cursor rests on a beacon until it catches fire, then a stroke lays the wall.
    engine::SceneObject* beacon = nullptr;
    for (auto& fire : Waves().fireEffects)
        if (fire) beacon = fire->GetSceneObject();
    ASSERT_NE(beacon, nullptr);
    {
        engine::ScriptedInput input(rt());
        input.MoveTo(screen(beacon->GetTransform().Position()));
        Seconds(0.8);
        ASSERT_TRUE(CursorFollow::Instance && CursorFollow::Instance->CursorOnFire());
        input.MoveTo(screen({3.0f, -2.4f, 0}));
        input.Step();
        input.Press(screen({3.0f, -2.4f, 0}));
        for (int i = 0; i <= 24; ++i) {
            input.MoveTo(screen({3.0f, -2.4f + 0.2f * static_cast<float>(i), 0}));
            input.Step();
        }
        input.Release(screen({3.0f, 2.4f, 0}));
        // A lit cursor pressed down lays fire wherever it goes: shaken hard, it goes out.
        for (int i = 0; i < 600 && CursorFollow::Instance->CursorOnFire(); ++i) {
            input.MoveTo(screen({i % 2 ? -4.0f : 4.0f, 3.0f, 0}));
            input.Step();
        }
        ASSERT_FALSE(CursorFollow::Instance->CursorOnFire());
    }
    ASSERT_GE(FireManager::Instance->GetSceneObject()->Children().size(), 4u);

    // The boss of this level's last wave and two goblin groups, brought forward for the picture.
    auto bringOn = [&](MonsterGroupType type, engine::Vector3 at) {
        const GgoblinDatas* kind = Waves().GetMonsterGroup(type);
        ASSERT_NE(kind, nullptr);
        auto* group = Managers::Get<Manager_Pool>()->Pop<MonsterGroupBehaviour>(
            kind->poolName, &kind->monsterGroupBehaviour, Gm().PoolActive.Get());
        ASSERT_NE(group, nullptr);
        group->GetTransform().SetPosition(at);
        group->TakeCost(1);
    };
    bringOn(MonsterGroupType::Boss1, {5.4f, 1.4f, 0});
    bringOn(MonsterGroupType::Goblin, {4.2f, -0.4f, 0});
    bringOn(MonsterGroupType::RedGoblin, {5.0f, -1.8f, 0});

    // Villagers onto the resource spot nearest the middle of the field.
    auto spots = Gm().PoolActive->GetComponentsInChildren<RessourceSpot>();
    ASSERT_FALSE(spots.empty());
    RessourceSpot* spot = spots.front();
    for (auto* s : spots)
        if (s->GetTransform().Position().Magnitude() < spot->GetTransform().Position().Magnitude()) spot = s;
    for (auto* squad : Gm().PoolActive->GetComponentsInChildren<GroupBehaviour>()) {
        if (squad->unitName != "villager" || !squad->Leader) continue;
        engine::ScriptedInput input(rt());
        input.Drag(screen(squad->Leader->GetTransform().Position()), screen(spot->GetTransform().Position()),
                   20);
    }

    // Until the goblins close in and shots fly at them across the open field.
    auto flying = [&] {
        int n = 0;
        for (auto* s : Gm().PoolActive->GetComponentsInChildren<Shoot>())
            n += s->isFlying && s->GetTransform().Position().x > 0.8f ? 1 : 0;
        return n;
    };
    for (int guard = 0; guard < 600 && flying() < 2; ++guard) rt().Step();
    EXPECT_GE(flying(), 2);
    EXPECT_FALSE(Gm().PoolActive->GetComponentsInChildren<RessourceSpot>().empty());
    EXPECT_GE(Gm().PoolActive->GetComponentsInChildren<MonsterBehaviour>().size(), 4u);
    EXPECT_FALSE(Popups().IsShown(PopupKey::Popup_Lose));

    SDL_Surface* shot = Shot("mid");
    ASSERT_NE(shot, nullptr);
    auto grass = [](Rgb p) { return p.g > p.r && p.g > p.b && p.g > 140; };
    EXPECT_GT(Count(shot, 300, 200, 1000, 500, grass), 20000);  // the field still shows through
    Done(shot);
}

}  // namespace
