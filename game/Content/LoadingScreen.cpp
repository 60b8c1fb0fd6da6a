#include "Content/LoadingScreen.h"

#include "JQ/Expansion/Expansion_Term.h"
#include "JQ/Managers/Manager_Atlas.h"
#include "JQ/Managers/Managers.h"
#include "JQ/Managers/Scene/Manager_UI.h"
#include "UI/UILoading.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Content {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;

SceneObject* Element(const char* name, SceneObject* parent, Vector2 anchor, Vector2 position, Vector2 size) {
    SceneObject* o = engine::CreateUIObject(name, parent);
    auto* rect = engine::GetRectTransform(o);
    rect->SetAnchors(anchor, anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return o;
}

engine::Image* AddImage(SceneObject* o, const char* sprite, Color colour = Color::White()) {
    auto* image = o->AddComponent<engine::Image>();
    auto* atlas = JQ::Managers::Get<JQ::Manager_Atlas>();
    if (atlas && *sprite) image->SetSprite(atlas->GetSprite(sprite));
    image->color = colour;
    image->raycastTarget = false;
    return image;
}

engine::Text* AddText(SceneObject* o, int size, Color colour) {
    auto* text = o->AddComponent<engine::Text>();
    text->fontSize = size;
    text->color = colour;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->raycastTarget = false;
    auto* outline = o->AddComponent<engine::Outline>();
    outline->effectColor = Color{0.18f, 0.16f, 0.2f, 1};
    outline->effectDistance = {2, -2};
    return text;
}

}  // namespace

engine::SceneObject* BuildLoadingScreen(engine::Runtime& runtime) {
    (void)runtime;
    SceneObject* canvas = engine::CreateCanvasObject("UILoading", 0);
    SceneObject* screen = Element("Screen", canvas, {0.5f, 0.5f}, {0, 0}, {1334, 750});
    auto* screenRect = engine::GetRectTransform(screen);
    screenRect->SetAnchors({0, 0}, {1, 1});
    screenRect->SetSizeDelta({0, 0});
    AddImage(screen, "Background1");

    // The artwork keeps the design aspect and is scaled to the screen's.
    SceneObject* shu = Element("shu", screen, {0.5f, 0.5f}, {0, 40}, {1334, 750});
    AddImage(Element("Castle", shu, {0.5f, 0.5f}, {-260, 10}, {260, 260}), "Warrior_Big");
    AddImage(Element("Goblin", shu, {0.5f, 0.5f}, {260, 10}, {260, 260}), "Goblin_Big");
    engine::Text* title =
        AddText(Element("Title", shu, {0.5f, 0.5f}, {0, 220}, {900, 110}), 72, Color::White());
    title->SetText(JQ::Expansion::TermText("Loading_Title"));

    SceneObject* barBack = Element("BarBack", screen, {0.5f, 0}, {0, 120}, {720, 40});
    AddImage(barBack, "", Color{0.1f, 0.12f, 0.18f, 0.85f});
    SceneObject* bar = Element("Bar", barBack, {0.5f, 0.5f}, {0, 0}, {708, 28});
    engine::Image* fill = AddImage(bar, "", Color{0.98f, 0.78f, 0.22f, 1});
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    engine::Text* percent =
        AddText(Element("Percent", screen, {0.5f, 0}, {0, 175}, {300, 50}), 34, Color::White());

    auto* loading = canvas->AddComponent<JQ::UILoading>();
    loading->shu = shu;
    loading->_loadingImage = fill;
    loading->_loadingTxt = percent;
    loading->manager_UI = JQ::Managers::Get<JQ::Manager_UI>();
    return canvas;
}

}  // namespace Content
