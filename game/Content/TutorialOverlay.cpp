/*
 * Builds the tutorial canvas with one hidden overlay object, puts a JQ::UITutorial on it and fills
 * that component's fields with the parts created underneath. The finished component is handed over
 * through the inspector at the very end. Mask, click catcher, dialog and finger are each switched
 * off individually as well, so activating the overlay alone shows none of them.
 */
#include "Content/TutorialOverlay.h"

#include "Content/UiKit.h"
#include "JQ/Managers/JQ_Inspector.h"
#include "JQ/Tutorial/UITutorial.h"
#include "JQ/UI/UIItem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Content {

namespace {

using namespace Ui;

// Above every popup layer.
constexpr int TutorialSortingOrder = 900;

}  // namespace

void BuildTutorialOverlay(engine::SceneObject& root, JQ::JQ_Inspector& inspector) {
    SceneObject* canvas = engine::CreateCanvasObject("TutorialCanvas", TutorialSortingOrder, &root);

    SceneObject* overlay = AddElement(canvas, "UITutorial", Fill());
    overlay->SetActive(false);
    auto* tutorial = overlay->AddComponent<JQ::UITutorial>();

    engine::Image* mask = AddImage(overlay, "Mask", Fill(), {.color = {0, 0, 0, 0.7f}, .touchable = true});
    mask->GetSceneObject()->SetActive(false);
    tutorial->mask = mask;

    // Invisible but still pressable: AddButton makes the face touchable whatever its colour, and
    // the clear colour hides it over the full overlay.
    ButtonParts anyClick =
        AddButton(overlay, "AnyClick", Fill(), {.sprite = "", .color = Color::Clear(), .withLabel = false});
    anyClick.button->GetSceneObject()->SetActive(false);
    // This field takes the scene object, not the Button component, whereas mask above takes the
    // Image itself.
    tutorial->button = anyClick.button->GetSceneObject();

    engine::Image* dialog = AddImage(overlay, "Dialog", At({0, 0}, {600, 160}),
                                     {.color = {0.1f, 0.12f, 0.2f, 0.92f}, .touchable = true});
    SceneObject* dialogObj = dialog->GetSceneObject();
    tutorial->dialog = dialogObj->AddComponent<engine::CanvasGroup>();
    tutorial->dialogTransform = engine::GetRectTransform(dialogObj);
    // The insets run left, bottom, right, top, which leaves the text 552 by 128 inside the 600 by
    // 160 dialog.
    tutorial->dialogTxt = AddText(dialogObj, "DialogText", Fill(24, 16, 24, 16),
                                  {.size = 26, .align = engine::TextAnchor::MiddleLeft});
    dialogObj->SetActive(false);

    // The finger marker's template: a pointer image, reached as image 0.
    engine::Image* fingerImage =
        AddImage(overlay, "Finger", At({0, 0}, {64, 64}), {.color = {1, 0.85f, 0.3f, 1}});
    // The image keeps the touchable default of false, so the marker does not take touches meant
    // for what it points at.
    SceneObject* fingerObj = fingerImage->GetSceneObject();
    auto* finger = fingerObj->AddComponent<JQ::UIItem>();
    finger->images.items.push_back({0, fingerImage});
    fingerObj->SetActive(false);
    tutorial->finger = finger;

    inspector.uiTutorial = tutorial;
}

}  // namespace Content
