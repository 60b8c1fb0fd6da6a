/*
 * Builds the loading screen on a canvas of its own and hands the artwork, the bar and the
 * percentage to the UILoading component, which is added last, once they exist. Nothing here moves
 * the bar.
 */
#include "Content/LoadingScreen.h"

#include "Content/UiKit.h"
#include "JQ/Expansion/Expansion_Term.h"
#include "JQ/Managers/Managers.h"
#include "JQ/Managers/Scene/Manager_UI.h"
#include "UI/UILoading.h"
#include "engine/ui/Canvas.h"

namespace Content {

using namespace Ui;

engine::SceneObject* BuildLoadingScreen(engine::Runtime& runtime) {
    (void)runtime;
    SceneObject* canvas = engine::CreateCanvasObject("UILoading", 0);
    // The background fills the canvas; the artwork is a separate child, so scaling it leaves the
    // background and the bar alone.
    SceneObject* screen = AddImage(canvas, "Screen", Fill(), {.sprite = "Background1"})->GetSceneObject();

    // The artwork keeps the design aspect and is scaled to the screen's.
    SceneObject* shu = AddElement(screen, "shu", At({0, 40}, DesignSize));
    AddImage(shu, "Castle", At({-260, 10}, {260, 260}), {.sprite = "Warrior_Big"});
    AddImage(shu, "Goblin", At({260, 10}, {260, 260}), {.sprite = "Goblin_Big"});
    AddText(shu, "Title", At({0, 220}, {900, 110}),
            {.text = JQ::Expansion::TermText("Loading_Title"), .size = 72, .outline = true});

    // Anchored to the bottom edge, so the bar stays 120 above it whatever the screen's height.
    const Vector2 bottom{0.5f, 0};
    SceneObject* barBack = AddImage(screen, "BarBack", At({0, 120}, {720, 40}, bottom),
                                    {.color = Color{0.1f, 0.12f, 0.18f, 0.85f}})
                               ->GetSceneObject();
    // Leaves a border of 6 inside the 720x40 back.
    engine::Image* fill = AddImage(barBack, "Bar", At({0, 0}, {708, 28}),
                                   {.color = Color{0.98f, 0.78f, 0.22f, 1},
                                    .type = engine::Image::Type::Filled,
                                    .fillMethod = engine::Image::FillMethod::Horizontal});
    engine::Text* percent =
        AddText(screen, "Percent", At({0, 175}, {300, 50}, bottom), {.size = 34, .outline = true});

    auto* loading = canvas->AddComponent<JQ::UILoading>();
    loading->shu = shu;
    loading->_loadingImage = fill;
    loading->_loadingTxt = percent;
    // Looked up once; the component keeps what Get returns at this moment.
    loading->manager_UI = JQ::Managers::Get<JQ::Manager_UI>();
    return canvas;
}

}  // namespace Content
