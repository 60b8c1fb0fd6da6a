/*
 * Drives squad placement from button press to fielded squad, and then follows the squad until it
 * returns to its pool. A button either arms a placement on a short tap or begins a long press;
 * releasing a press on the field then asks the host for a position, pops a squad from the pool and
 * charges its price. The fixture replaces the host's callbacks with recorders and fixed answers,
 * so the tests can compare exact positions, margins and refusals. Gold, squad counts and the pool
 * come from the shared battle fixture, which has to be built before the placement.
 */
#include <gtest/gtest.h>

#include "Battle/CharacterLongPressButton.h"
#include "Battle/MoveCharacter.h"
#include "Battle/Patrol.h"
#include "Battle/SquadPlacement.h"
#include "SoldierFixture.h"
#include "engine/ui/Button.h"

namespace JQ::testing {
namespace {

// A squad template of a kind: a GroupBehaviour holding two soldiers and one extra.
engine::Template SquadTemplate(const std::string& kind) {
    // The kind is captured by value because the builder runs later, when the pool creates a squad,
    // and by then the argument is gone.
    return engine::Template{kind, [kind](engine::SceneObject& root) {
                                auto* g = root.AddComponent<GroupBehaviour>();
                                g->unitName = kind;
                                // Soldiers 0 and 1 become default units and soldier 2 the extra
                                // one; they stand at x 0, 0.5 and 1.
                                for (int i = 0; i < 3; ++i) {
                                    auto* o =
                                        root.GetRuntime()->CreateObject(kind + std::to_string(i), &root);
                                    o->GetTransform().localPosition = {static_cast<float>(i) * 0.5f, 0, 0};
                                    o->layer = engine::LayerMask::NameToLayer("Role");
                                    o->AddComponent<engine::Rigidbody2D>();
                                    o->AddComponent<engine::CircleCollider2D>()->isTrigger = true;
                                    auto* r = o->AddComponent<RoleBehaviour>();
                                    r->unitName = kind;
                                    (i < 2 ? g->defaultUnits : g->addUnits).emplace_back(r);
                                }
                            }};
}

// Call MakePlacement before MakeButton or TapField: it creates the runtime content and the
// placement that the buttons point to.
class SquadPlacementTest : public BattleTestBase {
protected:
    void MakePlacement(int64_t gold = 1000) {
        MakeBattle(gold);
        placement = rt->CreateObject("Placement")->AddComponent<SquadPlacement>();
        // The templates follow the order of Role_Keys, so a character index means the same kind
        // here and there; index 1 is the warrior.
        for (const auto& kind : Const::Role_Keys) placement->charactersToPlace.push_back(SquadTemplate(kind));
        // Squads come from the real pool, so a refused one can be returned to it. Each is recorded
        // as soon as it is popped, before it is known whether its price can be paid.
        placement->host.instanceCharacter = [this](const engine::Template& t,
                                                   engine::Vector3 p) -> GroupBehaviour* {
            engine::SceneObject* o = pool->Pop(t.name, &t);
            o->GetTransform().SetPosition(p);
            placed.push_back(o->GetComponent<GroupBehaviour>());
            return placed.back();
        };
        // Records the requested margin and answers with a fixed point, so the position does not
        // depend on a camera or on where the pointer is.
        placement->host.getPositionLimit = [this](int value) {
            limits.push_back(value);
            return engine::Vector3{3, 4, 0};
        };
        placement->host.setCursor = [this](const std::string& n) { cursor = n; };
        placement->host.floatText = [this](const std::string& key) { refusals.push_back(key); };
        placement->host.shake = [this] { ++shakes; };
        // These three fixed answers decide where the magical squad lands: -5 + 0.5 * 2 = -4 on the
        // x axis.
        placement->host.castlePosition = [] { return engine::Vector3{-5, 0, 0}; };
        placement->host.magicalRange = [] { return 2; };
        placement->host.insideUnitCircle = [] { return engine::Vector2{0.5f, 0}; };
    }
    CharacterLongPressButton* MakeButton(int index) {
        auto* o = rt->CreateObject("Button" + std::to_string(index));
        o->AddComponent<engine::Button>();
        auto* b = o->AddComponent<CharacterLongPressButton>();
        b->characterIndex = index;
        b->placement = placement;
        return b;
    }
    // Press and release go into separate input frames, each followed by a step, so the game sees
    // the button go down and then come up.
    void TapField() {
        engine::Input::BeginFrame();
        engine::Input::MouseButton(0, true, {10, 10});
        Steps(1);
        engine::Input::BeginFrame();
        engine::Input::MouseButton(0, false, {10, 10});
        Steps(1);
    }
    // Converts seconds to the nearest number of frames at 60 a second: 0.49 gives 29.4 + 0.5, cut
    // to 29 frames, one short of the half second that starts a long press.
    void Hold(CharacterLongPressButton* b, float seconds) {
        engine::PointerEventData e;
        b->OnPointerDown(e);
        Steps(static_cast<int>(seconds * 60 + 0.5f));
        b->OnPointerUp(e);
    }

    SquadPlacement* placement = nullptr;
    std::vector<GroupBehaviour*> placed;
    // The margins asked for, in order: 100 after a tap and 80 after a long press.
    std::vector<int> limits;
    std::vector<std::string> refusals;
    std::string cursor;
    int shakes = 0;
};

TEST_F(SquadPlacementTest, PricesFollowTheSquadsOnTheFieldAndStayAtTheLastEntry) {
    MakePlacement();
    // the price list of every kind is {10, 20}
    struct Case {
        int onField;
        int64_t price;
    };
    const Case cases[] = {{0, 10}, {1, 20}, {2, 20}, {3, 20}};
    for (const auto& c : cases) {
        // The count is set directly instead of placing squads. It picks the entry in the price
        // list, and a count past the end keeps the last one: 3 still costs 20.
        skills->sameRoles["warrior"] = c.onField;
        EXPECT_EQ(GroupBehaviour::GetCost("warrior").first, c.price) << c.onField;
        EXPECT_EQ(GroupBehaviour::GetCost("warrior").second, 0);
    }
    // The last case left three squads on the field, so the price is 20 here: 19 is one too few,
    // and exactly 20 is enough.
    gm->gold = 19;
    EXPECT_FALSE(GroupBehaviour::CanAfford("warrior"));
    gm->gold = 20;
    EXPECT_TRUE(GroupBehaviour::CanAfford("warrior"));
}

TEST_F(SquadPlacementTest, ATapArmsAPlacementThatTheNextTapOnTheFieldMakes) {
    MakePlacement(100);
    CharacterLongPressButton* b = MakeButton(1);
    Hold(b, 0.49f);  // a tap
    EXPECT_TRUE(placement->isPlacingCharacter);
    EXPECT_FALSE(placement->isLongPressPlacing);
    EXPECT_EQ(cursor, "warrior");
    EXPECT_TRUE(placed.empty());

    TapField();
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(limits, std::vector<int>{100});
    EXPECT_EQ(placed[0]->GetTransform().Position(), (engine::Vector3{3, 4, 0}));
    // The first warrior squad costs 10, so 100 becomes 90.
    EXPECT_EQ(gm->gold, 90);
    EXPECT_EQ(skills->GetSameRoles("warrior"), 1);
    EXPECT_EQ(placed[0]->units.size(), 2u);
    EXPECT_EQ(placed[0]->Leader.Get(), placed[0]->units[0].Get());
    EXPECT_FALSE(placement->isPlacingCharacter);
    EXPECT_EQ(cursor, "");
    EXPECT_EQ(shakes, 1);
}

TEST_F(SquadPlacementTest, HoldingHalfASecondPlacesWhereTheFingerIsLifted) {
    MakePlacement(100);
    CharacterLongPressButton* b = MakeButton(4);
    engine::PointerEventData e;
    b->OnPointerDown(e);
    // Thirty frames are exactly half a second, so the long press begins while the finger is still
    // down.
    Steps(30);
    EXPECT_TRUE(placement->isLongPressPlacing);
    EXPECT_EQ(placement->longPressCharacterIndex, 4);
    b->OnPointerUp(e);
    EXPECT_FALSE(placement->isPlacingCharacter);  // not a tap
    engine::Input::BeginFrame();
    engine::Input::MouseButton(0, true, {10, 10});
    Steps(1);
    engine::Input::BeginFrame();
    engine::Input::MouseButton(0, false, {10, 10});
    Steps(1);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(limits, std::vector<int>{80});
    EXPECT_FALSE(placement->isLongPressPlacing);
    EXPECT_EQ(placement->longPressCharacterIndex, -1);
}

TEST_F(SquadPlacementTest, NoLongPressBeginsWhileTimeStandsStill) {
    MakePlacement(100);
    CharacterLongPressButton* b = MakeButton(2);
    engine::PointerEventData e;
    // The hold is measured in game time. At scale 0 the 120 frames add nothing to it, so the
    // release still counts as a tap.
    rt->SetTimeScale(0);
    b->OnPointerDown(e);
    Steps(120);
    EXPECT_FALSE(placement->isLongPressPlacing);
    b->OnPointerUp(e);
    EXPECT_TRUE(placement->isPlacingCharacter);  // it was a tap after all
    rt->SetTimeScale(1);
}

TEST_F(SquadPlacementTest, ASecondTouchCancelsAPendingTap) {
    MakePlacement(100);
    placement->PlaceCharacter(3);
    ASSERT_TRUE(placement->isPlacingCharacter);
    // Both touches belong to a single input frame, so the step sees two fingers at once.
    engine::Input::BeginFrame();
    engine::Input::TouchDown(1, {10, 10});
    engine::Input::TouchDown(2, {50, 10});
    Steps(1);
    EXPECT_FALSE(placement->isPlacingCharacter);
    EXPECT_TRUE(placed.empty());
    EXPECT_EQ(cursor, "");
}

TEST_F(SquadPlacementTest, RefusalsAndTheMagicalSquad) {
    // With 5 gold against a price of 10, both ways of starting a placement are refused, each with
    // its own message, and nothing is armed.
    MakePlacement(5);
    placement->PlaceCharacter(1);
    placement->StartLongPressPlacement(1);
    EXPECT_EQ(refusals, (std::vector<std::string>{"Window_Text_08", "Window_Text_08"}));
    EXPECT_FALSE(placement->IsPlacing());

    gm->gold = 100;
    CharacterLongPressButton* magical = MakeButton(5);
    engine::PointerEventData e;
    magical->OnPointerDown(e);  // placed at once: no cursor, no long press
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0]->GetTransform().Position(), (engine::Vector3{-4, 0, 0}));
    EXPECT_EQ(cursor, "");
    // The press is already used up, so holding on cannot turn it into a long press.
    EXPECT_FALSE(magical->isPointerDown);
}

TEST_F(SquadPlacementTest, ASquadRefusedAtPlacementGoesBackToItsPool) {
    MakePlacement(10);
    placement->PlaceCharacter(1);
    // The price is checked twice. 10 gold was enough to arm the placement, but 3 is not enough
    // when the squad is to be fielded.
    gm->gold = 3;  // spent elsewhere before the tap on the field
    TapField();
    // The squad was popped before the charge failed, hence one entry; it then goes back inactive,
    // uncounted and without a shake.
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_FALSE(placed[0]->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(placed[0]->GetSceneObject()->Parent(), pool->obj_inactive.Get());
    EXPECT_EQ(skills->GetSameRoles("warrior"), 0);
    EXPECT_EQ(shakes, 0);
}

TEST_F(SquadPlacementTest, ScreenClampKeepsThePointerInsideTheEdges) {
    struct Case {
        engine::Vector2 p;
        int value;
        engine::Vector2 want;
    };
    // On a 1334 by 750 screen a margin of 100 allows x from 100 to 1234 and y from 100 to 650.
    // When the margins overlap, the lower bound wins: with 500 the upper y bound would be 250, yet
    // the result is 500.
    const Case cases[] = {
        {{5, 5}, 100, {100, 100}},   {{1300, 740}, 100, {1234, 650}}, {{600, 300}, 100, {600, 300}},
        {{-20, 900}, 80, {80, 670}}, {{10, 10}, 0, {10, 10}},         {{10, 10}, 500, {500, 500}},
        {{10, 10}, 700, {700, 700}},  // narrower than twice the margin
    };
    for (const auto& c : cases)
        EXPECT_EQ(SquadPlacement::ClampToScreen(c.p, c.value, 1334, 750), c.want) << c.p.x << "," << c.p.y;
}

TEST_F(SquadPlacementTest, ExtraUnitsLeadersAndTheSquadsReturn) {
    SetRoleLevel("warrior", Stats(100, 5, 1, 1));
    MakePlacement(100);
    // Five extras are asked for but the template holds one, so the squad has 2 + 1 = 3 soldiers.
    skills->addSoilderValue = 5;  // more than the template holds
    placement->PlaceCharacter(1);
    TapField();
    ASSERT_EQ(placed.size(), 1u);
    GroupBehaviour* g = placed[0];
    ASSERT_EQ(g->units.size(), 3u);

    // the leader dies: the active soldier nearest to where it stood leads
    g->units[0]->GetSceneObject()->SetActive(false);
    // The soldiers were built half a unit apart, so the second is nearer to the fallen leader than
    // the third.
    Steps(1);
    EXPECT_EQ(g->Leader.Get(), g->units[1].Get());

    // dragged while the last soldiers fall: let go, back to the pool, uncounted
    auto* handle = rt->CreateObject("Handle", g->GetSceneObject())->AddComponent<MoveCharacter>();
    g->moveCharacter = handle;
    // MovingAUnit is read through the class, not through this handle, so a drag left open by a
    // vanished squad would still show there.
    handle->SetSelected(true);
    for (auto& u : g->units) u->DestroyUnit();
    Steps(1);
    EXPECT_FALSE(MoveCharacter::MovingAUnit);
    EXPECT_FALSE(g->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(skills->GetSameRoles("warrior"), 0);
}

TEST_F(SquadPlacementTest, SharedTargetsAreDroppedOutsideTheLeaderRange) {
    SetRoleLevel("warrior", Stats(100, 5, 1, 1));
    MakePlacement(100);
    placement->PlaceCharacter(1);
    TapField();
    GroupBehaviour* g = placed[0];
    RoleBehaviour* leader = g->Leader.Get();
    engine::Vector3 lp = leader->GetTransform().Position();
    MonsterBehaviour* m = MakeMonster({lp.x + 3.9f, lp.y});
    Steps(15);  // the next detection tick
    EXPECT_EQ(g->CurrentSharedTarget.Get(), m);
    // The distance is taken from where the leader stood before the fifteen frames; the extra 3
    // allows for any walking since then.
    m->GetTransform().SetPosition({lp.x + 4.01f + 3, lp.y, 0});
    leader->Rigidbody()->SetBodyType(engine::RigidbodyType2D::Static);  // holds its ground
    // One frame is enough: dropping a target does not wait for the next detection tick.
    Steps(1);
    EXPECT_FALSE(g->CurrentSharedTarget);
    // with no patrol to walk it, a free leader stops instead of walking off
    leader->Rigidbody()->SetBodyType(engine::RigidbodyType2D::Dynamic);
    // Starts from a speed other than zero, so that the zero below is the squad's doing.
    leader->Rigidbody()->SetVelocity({1, 0});
    Steps(1);
    EXPECT_EQ(leader->Rigidbody()->Velocity(), (engine::Vector2{0, 0}));
}

TEST_F(SquadPlacementTest, APatrolWithoutSpotsIsLeftAlone) {
    SetRoleLevel("warrior", Stats(100, 5, 1, 1));
    MakeBattle();
    RoleBehaviour* r = MakeSoldier("warrior", {0, 0});
    auto* p = r->GetSceneObject()->AddComponent<Patrol>();
    // Initialised without a squad; a patrol with no spots must then report none and leave the
    // soldier where it stands.
    r->InitUnit(nullptr);
    EXPECT_EQ(p->CurrentPatrolSpot(), nullptr);
    Steps(5);
    EXPECT_EQ(r->GetTransform().Position(), (engine::Vector3{0, 0, 0}));
}

}  // namespace
}  // namespace JQ::testing
