/*
 * Checks the scene and UI helpers: anchor presets, button listeners, scrolling a row into view,
 * hierarchy and position helpers, extra canvases, waiting for a popup to hide, and sprite and
 * gradient conversion. Tests that need a scene create a Runtime first and build small object trees
 * in it. Moves, component removal and popup callbacks take effect over frames, so those tests call
 * Step before they look at the result. The popup test also registers a signal bus, which it has to
 * take out again at its end.
 */
#include <gtest/gtest.h>

#include "JQ/Constants/Signals.h"
#include "JQ/Expansion/Expansion_Signal.h"
#include "JQ/Expansion/Expansion_Transform.h"
#include "JQ/Managers/Manager_Signal.h"
#include "JQ/Managers/Managers.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

using namespace JQ;
using namespace engine;

namespace {

Rect ScreenRect(RectTransform* rt) {
    auto c = rt->GetWorldCorners();
    // Corner 0 is the bottom left and corner 2 the top right, so these two give the whole
    // rectangle.
    return Rect::MinMax(c[0].x, c[0].y, c[2].x, c[2].y);
}

// A component with a member function as its handler, because the listener helpers take an owner
// and a method, which lets them find the same listener again.
struct Clicks : Component {
    int count = 0;
    void OnClick() { ++count; }
};

}  // namespace

TEST(Expansion_Transform, SetAnchorsPresets) {
    Runtime rt;
    SceneObject* canvas = CreateCanvasObject("Canvas");
    // x 10, y 20, width 30, height 40 in a 1334 x 750 parent, from a fresh centred 100 x 100.
    struct Case {
        AnchorsType type;
        // The rectangle hangs from the side it is anchored to. For Top_Right the right edge is
        // 1334 + 10 = 1344 and the top edge 750 + 20 = 770; width 30 and height 40 then give 1314
        // and 730. For Center_Center the middle is 667 + 10 = 677, so x runs from 662 to 692.
        Rect expected;
    } cases[] = {
        {AnchorsType::Top_Left, Rect::MinMax(10, 730, 40, 770)},
        {AnchorsType::Top_Center, Rect::MinMax(662, 730, 692, 770)},
        {AnchorsType::Top_Right, Rect::MinMax(1314, 730, 1344, 770)},
        {AnchorsType::Top_Stretch, Rect::MinMax(10, 730, 1304, 770)},
        {AnchorsType::Center_Left, Rect::MinMax(10, 375, 40, 415)},
        {AnchorsType::Center_Center, Rect::MinMax(662, 375, 692, 415)},
        {AnchorsType::Center_Right, Rect::MinMax(1314, 375, 1344, 415)},
        {AnchorsType::Center_Stretch, Rect::MinMax(10, 375, 1304, 415)},
        {AnchorsType::Bottom_Left, Rect::MinMax(10, 20, 40, 60)},
        {AnchorsType::Bottom_Center, Rect::MinMax(662, 20, 692, 60)},
        {AnchorsType::Bottom_Right, Rect::MinMax(1314, 20, 1344, 60)},
        {AnchorsType::Bottom_Stretch, Rect::MinMax(10, 20, 1304, 60)},
        {AnchorsType::Stretch_Left, Rect::MinMax(10, 40, 40, 730)},
        {AnchorsType::Stretch_Center, Rect::MinMax(662, 40, 692, 730)},
        {AnchorsType::Stretch_Right, Rect::MinMax(1314, 40, 1344, 730)},
        {AnchorsType::Stretch_Stretch, Rect::MinMax(10, 40, 1304, 730)},
        {static_cast<AnchorsType>(16), Rect::MinMax(617, 325, 717, 425)},
    };
    // The last case, 16, has no preset and must leave the fresh rectangle alone: 100 x 100 around
    // (667, 375).
    for (const Case& c : cases) {
        auto* r = CreateUIObject("r", canvas)->GetComponent<RectTransform>();
        // On a stretched axis the numbers become margins. Stretch_Stretch leaves 10 on the left
        // and 30 on the right, so x runs from 10 to 1304, and 20 at the top and 40 at the bottom,
        // so y runs from 40 to 730.
        Expansion::SetAnchors(r, c.type, 10, 20, 30, 40);
        Rect got = ScreenRect(r);
        std::string name(engine::EnumName(c.type));
        EXPECT_NEAR(got.XMin(), c.expected.XMin(), 1e-3) << name;
        EXPECT_NEAR(got.YMin(), c.expected.YMin(), 1e-3) << name;
        EXPECT_NEAR(got.XMax(), c.expected.XMax(), 1e-3) << name;
        EXPECT_NEAR(got.YMax(), c.expected.YMax(), 1e-3) << name;
    }
    // The popup stack's call covers the container exactly, whatever came before.
    auto* popup = CreateUIObject("popup", canvas)->GetComponent<RectTransform>();
    popup->SetAnchoredPosition({33, -7});
    // Left in place, this scale would double the rectangle on screen, so the exact match below
    // depends on it being reset.
    popup->GetTransform().localScale = {2, 2, 1};
    Expansion::ResetTransform(popup->GetTransform());
    Expansion::SetAnchors(popup, AnchorsType::Stretch_Stretch, 0, 0, 0, 0);
    EXPECT_EQ(ScreenRect(popup), Rect::MinMax(0, 0, 1334, 750));
    EXPECT_THROW(Expansion::SetAnchors(nullptr, AnchorsType::Top_Left, 0, 0, 0, 0), MissingReferenceError);
}

TEST(Expansion_Transform, ListenerHelpers) {
    Runtime rt;
    SceneObject* o = CreateUIObject("b");
    auto* button = o->AddComponent<Button>();
    auto* owner = o->AddComponent<Clicks>();
    int other = 0;
    // Not tied to the owner, so it shows whether a helper touches listeners that are not its own.
    button->onClick.AddListener([&] { ++other; });
    Expansion::RemoveAndAddListener(button, owner, &Clicks::OnClick);
    // Adding the same owner and method again must replace the first entry; otherwise one press
    // would count twice.
    Expansion::RemoveAndAddListener(button, owner, &Clicks::OnClick);
    button->Press();
    EXPECT_EQ(owner->count, 1);
    EXPECT_EQ(other, 1);  // the others stay

    // Unlike the helper above, this one removes all listeners first, so the next press raises the
    // owner's count but not the other.
    Expansion::ClearAndAddListener(button, owner, &Clicks::OnClick);
    button->Press();
    EXPECT_EQ(owner->count, 2);
    EXPECT_EQ(other, 1);
    Expansion::ClearAndAddListener(nullptr, [] {});  // an absent button is left alone
    Expansion::RemoveAndAddListener(nullptr, owner, &Clicks::OnClick);

    auto* img = o->AddComponent<Image>();
    img->color = {0.1f, 0.2f, 0.3f, 1};
    Expansion::SetAlpha(img, 0.25f);
    EXPECT_EQ(img->color, (Color{0.1f, 0.2f, 0.3f, 0.25f}));
}

TEST(Expansion_Transform, MoveBringsARowIntoView) {
    Runtime rt;
    SceneObject* canvas = CreateCanvasObject("Canvas");
    SceneObject* view = CreateUIObject("View", canvas);
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->movementType = ScrollRect::MovementType::Unrestricted;
    auto* content = CreateUIObject("Content", view)->GetComponent<RectTransform>();
    scroll->content = Ref<RectTransform>(content);
    // Starts from position zero each time and returns the coordinate along the chosen axis once
    // the move has reported its end.
    auto run = [&](bool isX, float target, bool tween) {
        content->SetAnchoredPosition({0, 0});
        bool done = false;
        // Move takes the target and the content and view lengths as functions, so fixed numbers
        // have to be wrapped.
        auto f = [](float v) { return std::function<float()>([v] { return v; }); };
        if (tween)
            Expansion::Move(scroll, f(target), f(2000), f(800), isX, 100, 2000, [&] { done = true; });
        else
            Expansion::Move_NoTween(scroll, f(target), f(2000), f(800), isX, 100, 2000, [&] { done = true; });
        // The frame limit turns a move that never finishes into a failed check instead of an
        // endless loop.
        for (int i = 0; i < 120 && !done; ++i) rt.Step();
        EXPECT_TRUE(done);
        return isX ? content->AnchoredPosition().x : content->AnchoredPosition().y;
    };
    // The target is placed 100 below the edge: 1200 - 100 = 1100. The result is held between 0 and
    // 2000 - 800 = 1200, so target 2000 stops at 1200, and target 50, which would give -50, stops
    // at 0.
    EXPECT_NEAR(run(false, 1200, true), 1100, 1e-3);
    EXPECT_NEAR(run(false, 2000, true), 1200, 1e-3);
    EXPECT_NEAR(run(false, 50, true), 0, 1e-3);
    // Sideways the content moves to the negative side, and a target of -1200 ends at the same
    // place as 1200.
    EXPECT_NEAR(run(true, 1200, true), -1100, 1e-3);
    EXPECT_NEAR(run(true, -1200, false), -1100, 1e-3);

    // A second move stops the first without completing it.
    int completions = 0;
    auto f = [](float v) { return std::function<float()>([v] { return v; }); };
    // At speed 100 the distance of 1100 can't be covered in two frames, so this move is still
    // running when the next one starts.
    Expansion::Move(scroll, f(1200), f(2000), f(800), false, 100, 100, [&] { ++completions; });
    rt.Step();
    rt.Step();
    Expansion::Move(scroll, f(300), f(2000), f(800), false, 100, 100000, [&] { completions += 10; });
    for (int i = 0; i < 30; ++i) rt.Step();
    // The second move adds 10 and the first would add 1, so exactly 10 means that the first never
    // reported an end.
    EXPECT_EQ(completions, 10);
    // The second target decides the position: 300 - 100 = 200.
    EXPECT_NEAR(content->AnchoredPosition().y, 200, 1e-3);
    // Leaves no move running when the local Runtime goes out of scope.
    Expansion::StopAllScrollMoves();
}

TEST(Expansion_Transform, HierarchyHelpers) {
    Runtime rt;
    SceneObject* main = rt.CreateObject("Main");
    SceneObject* panel = rt.CreateObject("Panel", main);
    SceneObject* button = rt.CreateObject("Button", panel);
    EXPECT_EQ(Expansion::GetFullName(button), "Main/Panel/Button");
    EXPECT_EQ(Expansion::GetParent(button->AddComponent<Clicks>()), panel);
    // An object at the top of the scene has no parent, and the answer is null, not an error.
    EXPECT_EQ(Expansion::GetParent(main->AddComponent<Clicks>()), nullptr);
    EXPECT_EQ(Expansion::TryGetCompontent<Clicks>(button), button->GetComponent<Clicks>());

    for (int i = 0; i < 4; ++i) rt.CreateObject("child", panel);
    // Panel now has five children, Button and four more, and one of them is hidden.
    panel->GetChild(2)->SetActive(false);
    // The first flag says whether hidden children go too. The count is read with no frame in
    // between, so the removal must have happened by the time the call returns.
    Expansion::DestoryChild(panel->GetTransform(), false, true);
    EXPECT_EQ(panel->ChildCount(), 1u);  // only the hidden one is left
    Expansion::DestoryChild(panel->GetTransform(), true, true);
    EXPECT_EQ(panel->ChildCount(), 0u);

    SceneObject* o = rt.CreateObject("o", main);
    main->GetTransform().localPosition = {100, 0, 0};
    // The value is a world position: with the parent at x 100, world 150 becomes local 50.
    Expansion::SetPositionX(o->GetTransform(), 150);
    EXPECT_NEAR(o->GetTransform().localPosition.x, 50, 1e-4);
    Expansion::SetPositionY(o->GetTransform(), 7, true);
    EXPECT_NEAR(o->GetTransform().Position().y, 7, 1e-4);
}

TEST(Expansion_Transform, AddCanvasGivesAnObjectItsOwnLayer) {
    Runtime rt;
    SceneObject* canvas = CreateCanvasObject("Canvas");
    SceneObject* tip = CreateUIObject("Tip", canvas);
    // The order 30 needs its own sorting switched on to have an effect. The final false leaves the
    // raycaster attached but disabled, so the layer is drawn without taking pointer hits.
    Canvas* c = Expansion::AddCanvas(tip, true, 30, nullptr, "Default", false);
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->overrideSorting);
    EXPECT_EQ(c->sortingOrder, 30);
    EXPECT_FALSE(tip->GetComponent<GraphicRaycaster>()->Enabled());
    // Layers are listed from back to front, so the last one is drawn on top.
    EXPECT_EQ(Canvas::LayersInDrawOrder(rt).back(), c);
    // A second call reuses the canvas already there and changes its settings, so no duplicate is
    // added.
    EXPECT_EQ(Expansion::AddCanvas(tip, false), c);
    EXPECT_FALSE(c->overrideSorting);
    EXPECT_EQ(Expansion::AddCanvas(nullptr, true), nullptr);
    Expansion::RemoveCanvas(tip);
    // The removal is checked after a frame has run, not straight after the call.
    rt.Step();
    EXPECT_EQ(tip->GetComponent<Canvas>(), nullptr);
    EXPECT_EQ(tip->GetComponent<GraphicRaycaster>(), nullptr);
}

TEST(Expansion_Transform, WaitPopupHideRunsOnceForTheNamedPopup) {
    Runtime rt;
    Manager_Signal bus;
    Managers::Add(&bus);
    int any = 0, named = 0;
    Expansion::WaitPopupHide([&] { ++any; });
    Expansion::WaitPopupHide([&] { ++named; }, "Popup_Win");
    Expansion::Fire(Signal_PopupHide("Popup_Pause"));
    // Fired twice before a frame passes, yet the callback may run once, so the subscription has to
    // end at the first signal.
    Expansion::Fire(Signal_PopupHide("Popup_Pause"));
    EXPECT_EQ(any, 0);  // one frame later
    rt.Step();
    EXPECT_EQ(any, 1);
    // A signal for another popup is ignored, and this waiter stays subscribed until its own name
    // comes.
    EXPECT_EQ(named, 0);
    Expansion::Fire(Signal_PopupHide("Popup_Win"));
    rt.Step();
    EXPECT_EQ(any, 1);
    EXPECT_EQ(named, 1);
    // Both waiters have been served, so neither may still be subscribed.
    EXPECT_EQ(bus.SubscriberCount(typeid(Signal_PopupHide)), 0u);
    // The bus is a local variable, so the manager list and the signal helpers both have to let go
    // of it before it is destroyed.
    Managers::RemoveAll();
    Expansion::ForgetSignalBus(&bus);
}

namespace {

TEST(Expansion_TransformImages, ToSpriteCoversTheTextureAndToTextureCopiesTheRectangle) {
    auto tex = std::make_shared<engine::Texture2D>(4, 3);
    // Each pixel stores its own column in red and row in green, so a copied pixel tells where it
    // came from.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            tex->SetPixel(x, y, {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 0, 255});
    tex->Apply();
    engine::Sprite whole = Expansion::ToSprite(tex);
    EXPECT_EQ(whole.rectWidth, 4);
    EXPECT_EQ(whole.rectHeight, 3);
    // The pivot is the corner (0, 0), not the middle of the sprite.
    EXPECT_EQ(whole.pivot.x, 0);
    EXPECT_EQ(whole.pivot.y, 0);

    struct Case {
        float x, y, w, h;
        int outW, outH, firstX, firstY;
    };
    // Corners are rounded but sizes are cut. In the third case x 2.5 rounds to the even column 2,
    // while width 1.5 is cut to 1.
    const Case cases[] = {
        {1, 1, 2, 2, 2, 2, 1, 1},
        {0.5f, 1.5f, 2.9f, 1, 2, 1, 0, 2},  // corner rounds half to even (0, 2); size truncates to 2
        {2.5f, 0, 1.5f, 2, 1, 2, 2, 0},
    };
    for (const Case& c : cases) {
        engine::Sprite part = whole;
        part.rectX = c.x;
        part.rectY = c.y;
        part.rectWidth = c.w;
        part.rectHeight = c.h;
        auto copy = Expansion::ToTexture(part);
        ASSERT_EQ(copy->Width(), c.outW) << c.x;
        ASSERT_EQ(copy->Height(), c.outH) << c.x;
        EXPECT_EQ(copy->GetPixel(0, 0),
                  (engine::Color32{static_cast<uint8_t>(c.firstX), static_cast<uint8_t>(c.firstY), 0, 255}))
            << c.x;
    }
    // This sprite has a name but no texture, so there are no pixels to copy and the call must
    // throw.
    engine::Sprite sheetSprite;
    sheetSprite.name = "Gold";
    EXPECT_THROW(Expansion::ToTexture(sheetSprite), std::invalid_argument);
}

TEST(Expansion_TransformImages, GradientsTakeTheirCornersByMode) {
    const engine::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1}, green{0, 1, 0, 1};
    auto single = Expansion::GetGradient(0, "#FF0000", "#0000FF");
    EXPECT_EQ(single.colorMode, Expansion::ColorMode::Single);
    // In Single mode the given colours are not used, and the corner stays white.
    EXPECT_EQ(single.colors.topLeft, engine::Color::White());
    for (int mode : {1, 2}) {
        // Green is passed as the third and fourth colour so that it would show if one of these
        // modes used it; both take the top from the first colour and the bottom from the second.
        auto g = Expansion::GetGradient(mode, "#FF0000", "#0000FF", "#00FF00", "#00FF00");
        EXPECT_EQ(static_cast<int>(g.colorMode), mode);
        EXPECT_EQ(g.colors.topLeft, red);
        EXPECT_EQ(g.colors.topRight, red);
        EXPECT_EQ(g.colors.bottomLeft, blue);
        EXPECT_EQ(g.colors.bottomRight, blue);
    }
    auto four = Expansion::GetGradient(3, "#FF0000", "#0000FF", "#00FF00", "#0000FF");
    // In mode 3 the third colour is used, and it goes to the top right corner.
    EXPECT_EQ(four.colors.topRight, green);
    EXPECT_EQ(four.colors.bottomLeft, blue);
}

}  // namespace
