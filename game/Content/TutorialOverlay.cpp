#include "Content/TutorialOverlay.h"

#include "JQ/Managers/JQ_Inspector.h"
#include "JQ/Tutorial/UITutorial.h"
#include "JQ/UI/UIItem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Content {

namespace {

// Above every popup layer.
constexpr int TutorialSortingOrder = 900;

engine::RectTransform* Stretch(engine::SceneObject* obj) {
    auto* rect = engine::GetRectTransform(obj);
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    return rect;
}

}  // namespace

void BuildTutorialOverlay(engine::SceneObject& root, JQ::JQ_Inspector& inspector) {
    engine::SceneObject* canvas = engine::CreateCanvasObject("TutorialCanvas", TutorialSortingOrder, &root);

    engine::SceneObject* overlay = engine::CreateUIObject("UITutorial", canvas);
    Stretch(overlay);
    overlay->SetActive(false);
    auto* tutorial = overlay->AddComponent<JQ::UITutorial>();

    engine::SceneObject* maskObj = engine::CreateUIObject("Mask", overlay);
    Stretch(maskObj);
    auto* mask = maskObj->AddComponent<engine::Image>();
    mask->color = {0, 0, 0, 0.7f};
    maskObj->SetActive(false);
    tutorial->mask = mask;

    engine::SceneObject* anyClick = engine::CreateUIObject("AnyClick", overlay);
    Stretch(anyClick);
    anyClick->AddComponent<engine::Image>()->color = engine::Color::Clear();
    anyClick->AddComponent<engine::Button>();
    anyClick->SetActive(false);
    tutorial->button = anyClick;

    engine::SceneObject* dialogObj = engine::CreateUIObject("Dialog", overlay);
    auto* dialogRect = engine::GetRectTransform(dialogObj);
    dialogRect->SetSizeDelta({600, 160});
    dialogObj->AddComponent<engine::Image>()->color = {0.1f, 0.12f, 0.2f, 0.92f};
    tutorial->dialog = dialogObj->AddComponent<engine::CanvasGroup>();
    tutorial->dialogTransform = dialogRect;
    engine::SceneObject* textObj = engine::CreateUIObject("DialogText", dialogObj);
    auto* textRect = Stretch(textObj);
    textRect->SetOffsetMin({24, 16});
    textRect->SetOffsetMax({-24, -16});
    auto* text = textObj->AddComponent<engine::Text>();
    text->fontSize = 26;
    text->alignment = engine::TextAnchor::MiddleLeft;
    text->raycastTarget = false;
    tutorial->dialogTxt = text;
    dialogObj->SetActive(false);

    // The finger marker's template: a pointer image, reached as image 0.
    engine::SceneObject* fingerObj = engine::CreateUIObject("Finger", overlay);
    engine::GetRectTransform(fingerObj)->SetSizeDelta({64, 64});
    auto* fingerImage = fingerObj->AddComponent<engine::Image>();
    fingerImage->color = {1, 0.85f, 0.3f, 1};
    fingerImage->raycastTarget = false;
    auto* finger = fingerObj->AddComponent<JQ::UIItem>();
    finger->images.items.push_back({0, fingerImage});
    fingerObj->SetActive(false);
    tutorial->finger = finger;

    inspector.uiTutorial = tutorial;
}

}  // namespace Content
