/*
 * Tests the small styling widgets one by one: mesh effects, the state button, the progress bar,
 * the safe area fitter and the tag component. The mesh effects are called directly on a hand-made
 * vertex list, while the fitter and the tag depend on objects being activated, stepped and
 * destroyed in a world. ButtonCommon and UITag reach their services through the shared Managers
 * list, so their tests clear it before and after use.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "JQ/Managers/Manager_Atlas.h"
#include "JQ/Managers/Manager_ResourceAsset.h"
#include "JQ/Managers/Manager_Resources.h"
#include "JQ/Managers/Manager_Tag.h"
#include "JQ/Managers/Managers.h"
#include "JQ/UI/ButtonCommon.h"
#include "JQ/UI/SafeArea.h"
#include "JQ/UI/UIFlip.h"
#include "JQ/UI/UIOutline.h"
#include "JQ/UI/UISlider.h"
#include "JQ/UI/UITag.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestWorld.h"

using namespace JQ;
using engine::SceneObject;
using engine::UIVertex;
using engine::Vector2;

namespace {

// Holds three corners of a 100 by 40 rectangle, one triangle's worth. The alpha of 0.5 makes it
// visible whether an effect multiplies the vertex alpha or replaces it.
std::vector<UIVertex> Quad() {
    std::vector<UIVertex> v;
    for (Vector2 p : {Vector2{-50, -20}, Vector2{-50, 20}, Vector2{50, 20}})
        v.push_back({{p.x, p.y, 3}, engine::Color{1, 1, 1, 0.5f}, {}});
    return v;
}

TEST(UIOutline, CopiesRoundTheCircleUnderTheUnchangedMesh) {
    engine::test::UiTestWorld w;
    auto* outline = engine::CreateUIObject("o")->AddComponent<UIOutline>();
    outline->effectDistance = {2, 3};
    outline->effectColor = {0, 0, 0, 0.8f};

    // With no steps round the circle the mesh is left as it was.
    outline->_smoothness = 0;
    auto mesh = Quad();
    outline->ModifyMesh(mesh);
    EXPECT_EQ(mesh.size(), 3u);

    // Four copies and the original of three vertices each make 15.
    outline->_smoothness = 4;
    outline->ModifyMesh(mesh);
    ASSERT_EQ(mesh.size(), 15u);
    // Four steps of 90 degrees starting at +x, with effectDistance as the two radii: (2 cos, 3
    // sin).
    const Vector2 offsets[4] = {{2, 0}, {0, 3}, {-2, 0}, {0, -3}};
    for (size_t copy = 0; copy < 4; ++copy) {
        // Copies are laid out one after another, so copy * 3 is the first vertex of each, the one
        // that began at (-50, -20).
        const UIVertex& v = mesh[copy * 3];
        EXPECT_NEAR(v.position.x, -50 + offsets[copy].x, 1e-4) << copy;
        EXPECT_NEAR(v.position.y, -20 + offsets[copy].y, 1e-4) << copy;
        EXPECT_FLOAT_EQ(v.color.a, 0.4f);  // effect alpha times the vertex's own
    }
    EXPECT_EQ(mesh[12].position.x, -50);  // the original, drawn last
    EXPECT_EQ(mesh[12].color.a, 0.5f);
}

TEST(UIFlip, MirrorsAboutTheRectangleCentre) {
    engine::test::UiTestWorld w;
    SceneObject* o = engine::CreateUIObject("f");
    auto* rect = engine::GetRectTransform(o);
    rect->SetSizeDelta({100, 40});
    rect->SetPivot({0, 0});  // rectangle (0,0)-(100,40)
    auto* flip = o->AddComponent<UIFlip>();
    flip->horizontal(true);
    flip->vertical(true);
    // The centre is (50, 20), so x becomes 100 - x and y becomes 40 - y: (0, 0) goes to (100, 40)
    // and (100, 10) to (0, 30).
    std::vector<UIVertex> mesh{{{0, 0, 5}, {}, {}}, {{100, 10, 0}, {}, {}}};
    flip->ModifyMesh(mesh);
    EXPECT_EQ(mesh[0].position.x, 100);
    EXPECT_EQ(mesh[0].position.y, 40);
    // The flip does not carry depth over: the 5 given above becomes 0.
    EXPECT_EQ(mesh[0].position.z, 0);
    EXPECT_EQ(mesh[1].position.x, 0);
    EXPECT_EQ(mesh[1].position.y, 30);
}

class ButtonCommonTest : public ::testing::Test {
protected:
    void SetUp() override {
        Managers::RemoveAll();
        Managers::Add(&atlas);
    }
    // The resource cache keeps what this registry found (and missed) for the whole process.
    void TearDown() override {
        Managers::RemoveAll();
        Manager_Resources::Reset();
    }
    engine::test::UiTestWorld w;
    Manager_ResourceAsset res;
    // Takes the address of res, so it is declared after it and destroyed before it.
    Manager_Atlas atlas{&res};
};

TEST_F(ButtonCommonTest, StateSetsSpriteOutlineAndCaptionAndGreyRunsTheLockAction) {
    SceneObject* o = engine::CreateUIObject("btn");
    auto* button = o->AddComponent<ButtonCommon>();
    button->btn = o->AddComponent<engine::Button>();
    button->img = o->AddComponent<engine::Image>();
    SceneObject* caption = engine::CreateUIObject("txt", o);
    button->txt = caption->AddComponent<engine::Text>();
    button->outline = caption->AddComponent<engine::Outline>();
    button->isSmall = true;
    // The button looks its caption up by state in this list. Blue is left out for the last check.
    button->options = {
        {ButonColorState::Gray, "Locked"}, {ButonColorState::Orange, ""}, {ButonColorState::Red, "Go"}};
    int clicks = 0, locks = 0;
    button->AddListener([&] { ++clicks; }, [&] { ++locks; });
    // The second call replaces both actions, so a press counts 1 and not 2.
    button->AddListener([&] { ++clicks; }, [&] { ++locks; });  // rebinding does not double

    button->SetState(ButonColorState::Red);
    // The name is made from the state's colour, with the _small ending because isSmall is set.
    EXPECT_EQ(button->img->GetSprite()->name, "Ui_btn_red_small");
    EXPECT_EQ(button->txt->GetText(), "Go");
    // The caption's outline colour follows the state as well; red has 0x61, that is 97 of 255, in
    // its red channel.
    EXPECT_NEAR(button->outline->effectColor.r, 0x61 / 255.0f, 1e-6);
    button->btn->Press();
    EXPECT_EQ(clicks, 1);

    button->SetState(ButonColorState::Gray);
    // In the grey state a press runs the second action instead of the first, so clicks stays at 1.
    button->btn->Press();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(locks, 1);
    EXPECT_EQ(button->txt->GetText(), "Locked");

    button->SetState(ButonColorState::Orange);
    EXPECT_EQ(button->outline->effectColor, engine::Color::White());
    EXPECT_EQ(button->txt->GetText(), "Locked");  // an empty caption keeps the last one

    button->SetState(ButonColorState::Blue);  // no option for it: nothing changes
    EXPECT_EQ(button->img->GetSprite()->name, "Ui_btn_orange_small");
}

TEST(UISlider, WidthFollowsProgressUnclamped) {
    engine::test::UiTestWorld w;
    auto* slider = engine::CreateUIObject("s")->AddComponent<UISlider>();
    slider->length = 300;
    auto* bar = engine::GetRectTransform(engine::CreateUIObject("bar"));
    bar->SetSizeDelta({10, 24});
    slider->rect = bar;
    // Width is length times progress: 300 * 0.5 is 150, and 300 * 1.2 is 360, wider than the full
    // bar. The height of 24 must survive each call.
    for (auto [p, width] : {std::pair{0.5f, 150.0f}, std::pair{1.2f, 360.0f}, std::pair{0.0f, 0.0f}}) {
        slider->Set(p);
        EXPECT_FLOAT_EQ(bar->SizeDelta().x, width) << p;
        EXPECT_EQ(bar->SizeDelta().y, 24);
        EXPECT_EQ(slider->Progress(), p);
    }
}

// A fitter on a panel under a canvas scaled from 1125x2436 with the height matched.
struct SafeAreaWorld {
    engine::test::UiTestWorld w;
    SceneObject* canvas = engine::CreateUIObject("Canvas");
    SceneObject* panel;
    SafeAreaWorld() {
        canvas->AddComponent<engine::Canvas>();
        auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
        scaler->referenceResolution = {562.5f, 1218};
        scaler->matchWidthOrHeight = 1;
        // Twice the reference size in both directions, so two screen pixels make one canvas unit.
        engine::Screen::SetSize(1125, 2436);
        // Kept inactive so that a test can set the safe area and the fitter's edge before the
        // fitter first runs.
        canvas->SetActive(false);
        panel = engine::CreateUIObject("Panel", canvas);
    }
    engine::RectTransform* Rect() { return engine::GetRectTransform(panel); }
};

TEST(SafeArea, InsetsOnlyTheChosenEdgesByTheScaledMargins) {
    SafeAreaWorld s;
    // Leaves 102 pixels free at the bottom and 88 at the top, as the area ends at 102 + 2246 =
    // 2348 of 2436.
    engine::Screen::SetSafeArea({0, 102, 1125, 2436 - 102 - 88});
    auto* fitter = s.panel->AddComponent<SafeArea>();
    fitter->edge = SafeAreaEdge::Top;
    s.canvas->SetActive(true);
    EXPECT_FLOAT_EQ(fitter->ScreenRatio(), 2);
    EXPECT_EQ(s.Rect()->AnchorMin(), (Vector2{0, 0}));
    EXPECT_EQ(s.Rect()->AnchorMax(), (Vector2{1, 1}));
    EXPECT_EQ(s.Rect()->OffsetMin(), (Vector2{0, 0}));
    // 88 pixels at scale 2 are 44 units, negative because the top edge moves down. The bottom
    // margin is ignored, since only Top is chosen.
    EXPECT_EQ(s.Rect()->OffsetMax(), (Vector2{0, -44}));

    // An unchanged safe area is not applied again; a new one is.
    s.Rect()->SetOffsetMax({5, 5});
    s.w.runtime.Step();
    EXPECT_EQ(s.Rect()->OffsetMax(), (Vector2{5, 5}));
    fitter->edge = SafeAreaEdge::Top | SafeAreaEdge::Bottom;
    // The bottom margin is now 100 pixels, or 50 units, while the top stays at 44.
    engine::Screen::SetSafeArea({0, 100, 1125, 2436 - 100 - 88});
    s.w.runtime.Step();
    EXPECT_EQ(s.Rect()->OffsetMin(), (Vector2{0, 50}));
    EXPECT_EQ(s.Rect()->OffsetMax(), (Vector2{0, -44}));
}

TEST(SafeArea, NoEdgesStretchesOverTheParent) {
    SafeAreaWorld s;
    // Has margins on all four sides, so a fitter that used one without being told to would leave
    // an offset.
    engine::Screen::SetSafeArea({40, 30, 1000, 2000});
    // Gives the panel a size and position that stretching has to clear.
    s.Rect()->SetSizeDelta({10, 10});
    s.Rect()->SetAnchoredPosition({7, 7});
    s.panel->AddComponent<SafeArea>();
    s.canvas->SetActive(true);
    EXPECT_EQ(s.Rect()->OffsetMin(), (Vector2{0, 0}));
    EXPECT_EQ(s.Rect()->OffsetMax(), (Vector2{0, 0}));
}

TEST(UITag, ListsItsObjectWhileAliveAndMovesWithItsKey) {
    Managers::RemoveAll();
    Manager_Tag tags;
    // Registered before the world exists, so the tag finds the manager when its object is created.
    // The inner block then destroys the world while tags is still alive and registered.
    Managers::Add(&tags);
    {
        engine::test::UiTestWorld w;
        // The key is set while the object is being built, and Instantiate returns with it already
        // listed.
        engine::Template tmpl{"Tagged", [](SceneObject& root) { root.AddComponent<UITag>()->key = "start"; }};
        SceneObject* obj = w.runtime.Instantiate(tmpl);
        EXPECT_EQ(tags.Get("start", 0), obj);

        obj->GetComponent<UITag>()->SetKey("later");
        // Changing the key must also clear the old entry, or the object would be found under both.
        EXPECT_EQ(tags["start"], nullptr);
        EXPECT_EQ(tags.Get("later", 0), obj);

        w.runtime.Destroy(obj);
        // Destruction takes effect with the step, and the entry goes with the object.
        w.runtime.Step();
        EXPECT_EQ(tags["later"], nullptr);
    }
    Managers::RemoveAll();
}

}  // namespace
