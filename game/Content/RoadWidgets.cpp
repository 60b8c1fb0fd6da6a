#include "Content/RoadWidgets.h"

#include "JQ/Expansion/Expansion_Term.h"
#include "JQ/Managers/Manager_Atlas.h"
#include "JQ/Managers/Managers.h"
#include "JQ/UI/UIPopup.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"

namespace Content::Road {

using engine::SceneObject;
using engine::Vector2;

const engine::Sprite* Sprite(const std::string& name) {
    auto* atlas = JQ::Managers::Get<JQ::Manager_Atlas>();
    return atlas && !name.empty() ? atlas->GetSprite(name) : nullptr;
}

SceneObject* Element(const std::string& name, SceneObject* parent, Vector2 position, Vector2 size) {
    SceneObject* o = engine::CreateUIObject(name, parent);
    auto* rect = engine::GetRectTransform(o);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return o;
}

SceneObject* Stretched(const std::string& name, SceneObject* parent) {
    SceneObject* o = engine::CreateUIObject(name, parent);
    auto* rect = engine::GetRectTransform(o);
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    return o;
}

engine::Image* AddImage(SceneObject* o, const std::string& sprite, engine::Color colour, bool raycast) {
    auto* image = o->AddComponent<engine::Image>();
    image->SetSprite(Sprite(sprite));
    image->color = colour;
    image->raycastTarget = raycast;
    return image;
}

engine::Text* AddText(SceneObject* o, int size, engine::Color colour, bool outlined) {
    auto* text = o->AddComponent<engine::Text>();
    text->fontSize = size;
    text->color = colour;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->raycastTarget = false;
    if (outlined) {
        auto* outline = o->AddComponent<engine::Outline>();
        outline->effectColor = Ink;
        outline->effectDistance = {2, -2};
    }
    return text;
}

engine::Text* AddTerm(SceneObject* o, const std::string& key, int size, engine::Color colour, bool outlined) {
    engine::Text* text = AddText(o, size, colour, outlined);
    JQ::Expansion::TermText(text, key);
    return text;
}

engine::Button* AddButton(SceneObject* parent, const std::string& name, const std::string& sprite,
                          Vector2 position, Vector2 size, const std::string& captionKey, int captionSize) {
    SceneObject* o = Element(name, parent, position, size);
    engine::Image* face = AddImage(o, sprite, Paper, true);
    auto* button = o->AddComponent<engine::Button>();
    button->targetGraphic = face;
    if (!captionKey.empty()) AddTerm(Stretched("Text", o), captionKey, captionSize, Paper, true);
    return button;
}

void Backdrop(SceneObject* root, float alpha) {
    AddImage(Stretched("Mask", root), "", engine::Color{0, 0, 0, alpha}, true);
}

void Animate(SceneObject& root, JQ::UIPopup* popup) {
    auto* group = root.AddComponent<engine::CanvasGroup>();
    auto* animator = root.AddComponent<engine::Animator>();
    animator->controllerId = "popup";
    animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    engine::Ref<engine::CanvasGroup> groupRef(group);
    animator->BindProperty("alpha", [groupRef](float a) {
        if (auto* g = groupRef.Get()) g->alpha = a;
    });
    popup->animator = animator;
}

}  // namespace Content::Road
