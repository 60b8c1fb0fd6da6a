#include <string>

#include "Content/PopupLayer.h"
#include "Content/UiKit.h"
#include "JQ/Expansion/Expansion_Format.h"
#include "JQ/Expansion/Expansion_Term.h"
#include "UI/Popup_Common.h"
#include "UI/Popup_Common2.h"
#include "UI/Popup_Loading.h"
#include "engine/resources/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace Content {

namespace {

using namespace Ui;
using JQ::Expansion::TermText;

// Panel 720x440 in the middle: title on top, the message, "no" left and "yes" right, a close
// button on the top right corner. The texts are the defaults until Init fills them, so none is
// bound to its term.
template <class P>
void BuildMessageDialog(SceneObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto* popup = root.AddComponent<P>();
    PopupShell shell =
        BuildPopupShell(root, *popup, {.titleText = TermText("Popup_Name_Common"), .closeHides = false});
    popup->title = shell.title;
    popup->closeBtn = shell.close.button;
    popup->desc =
        AddText(shell.body, "Desc", At({0, 25}, {600, 190}), {.size = 32, .color = Ink, .bestFitMin = 20});

    ButtonParts no = AddButton(shell.body, "Btn_No", At({-150, -150}, {240, 88}),
                               {.sprite = "Ui_btn_red", .text = TermText("Button_Name_Cancel")});
    popup->noBtn = no.button;
    popup->noBtnText = no.label;
    ButtonParts yes = AddButton(shell.body, "Btn_Yes", At({150, -150}, {240, 88}),
                                {.sprite = "Ui_btn_green", .text = TermText("Button_Name_Ok")});
    popup->yesBtn = yes.button;
    popup->yesBtnText = yes.label;
}

// A full-screen backdrop with the bar near the bottom and the percentage under it.
void BuildLoading(SceneObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto* popup = root.AddComponent<JQ::Popup_Loading>();
    engine::Image* art = AddImage(&root, "Shu", Fill(), {.sprite = "Background1", .touchable = true});
    popup->shu = art->GetSceneObject();

    AddText(&root, "Label", At({0, -200}, {600, 60}),
            {.term = "Popup_Text_Loading", .size = 36, .outline = true});

    engine::Image* frame = AddImage(&root, "BarFrame", At({0, -260}, {808, 44}), {.color = Ink});
    popup->_loadingImage = AddImage(frame->GetSceneObject(), "Bar", At({0, 0}, {800, 36}),
                                    {.color = JQ::Expansion::HexToColor("#f2c14e"),
                                     .type = engine::Image::Type::Filled,
                                     .fillMethod = engine::Image::FillMethod::Horizontal});
    popup->_loadingTxt = AddText(&root, "Percent", At({0, -310}, {300, 50}), {.size = 32, .outline = true});
    // No show/hide states: the overlay comes and goes at once.
}

}  // namespace

void RegisterPopupTemplates() {
    engine::TemplateRegistry::Register({"Popup_Common", BuildMessageDialog<JQ::Popup_Common>});
    engine::TemplateRegistry::Register({"Popup_Common2", BuildMessageDialog<JQ::Popup_Common2>});
    engine::TemplateRegistry::Register({"Popup_Loading", BuildLoading});
}

}  // namespace Content
