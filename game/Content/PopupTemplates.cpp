#include <string>

#include "Content/PopupLayer.h"
#include "JQ/Expansion/Expansion_Format.h"
#include "JQ/Expansion/Expansion_Term.h"
#include "JQ/Managers/Manager_Atlas.h"
#include "JQ/Managers/Managers.h"
#include "UI/Popup_Common.h"
#include "UI/Popup_Common2.h"
#include "UI/Popup_Loading.h"
#include "engine/anim/Animator.h"
#include "engine/resources/TemplateRegistry.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Content {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;

const Color Ink{0.18f, 0.16f, 0.2f, 1};
const Color Paper{1, 1, 1, 1};

const engine::Sprite* AtlasSprite(const std::string& name) {
    auto* atlas = JQ::Managers::Get<JQ::Manager_Atlas>();
    return atlas && !name.empty() ? atlas->GetSprite(name) : nullptr;
}

// A centred element of the given size at an offset from its parent's centre.
SceneObject* Element(const std::string& name, SceneObject* parent, Vector2 position, Vector2 size) {
    SceneObject* o = engine::CreateUIObject(name, parent);
    auto* rect = engine::GetRectTransform(o);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return o;
}

engine::Image* AddImage(SceneObject* o, const std::string& sprite, Color colour = Paper) {
    auto* image = o->AddComponent<engine::Image>();
    image->SetSprite(AtlasSprite(sprite));
    image->color = colour;
    return image;
}

engine::Text* AddText(SceneObject* o, int size, Color colour, bool outlined) {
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

// Fills the parent.
SceneObject* Stretched(const std::string& name, SceneObject* parent) {
    SceneObject* o = engine::CreateUIObject(name, parent);
    auto* rect = engine::GetRectTransform(o);
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    return o;
}

// The dimmed backdrop that keeps touches off the screen under a popup.
void Backdrop(SceneObject* root, float alpha) {
    AddImage(Stretched("Mask", root), "", Color{0, 0, 0, alpha});
}

// The "Show"/"Hide" states of every popup: scale on the transform, fade on a canvas group.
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

engine::Button* AddButton(SceneObject* o, engine::Image* face) {
    auto* button = o->AddComponent<engine::Button>();
    button->targetGraphic = face;
    return button;
}

// Panel 720x440 in the middle: title on top, the message, "no" left and "yes" right, a close
// button on the top right corner.
template <class P>
void BuildMessageDialog(SceneObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto* popup = root.AddComponent<P>();
    Backdrop(&root, 0.6f);
    SceneObject* panel = Element("Panel", &root, {0, 0}, {720, 440});
    AddImage(panel, "CommonBg");

    popup->title = AddText(Element("Title", panel, {0, 165}, {600, 70}), 42, Paper, true);
    popup->title->fontStyle = engine::FontStyle::Bold;
    popup->title->SetText(JQ::Expansion::TermText("Popup_Name_Common"));
    auto* desc = AddText(Element("Desc", panel, {0, 25}, {600, 190}), 32, Ink, false);
    desc->resizeTextForBestFit = true;
    desc->resizeTextMinSize = 20;
    desc->resizeTextMaxSize = 32;
    popup->desc = desc;

    SceneObject* no = Element("Btn_No", panel, {-150, -150}, {240, 88});
    popup->noBtn = AddButton(no, AddImage(no, "Ui_btn_red"));
    popup->noBtnText = AddText(Stretched("Text", no), 34, Paper, true);
    popup->noBtnText->SetText(JQ::Expansion::TermText("Button_Name_Cancel"));
    SceneObject* yes = Element("Btn_Yes", panel, {150, -150}, {240, 88});
    popup->yesBtn = AddButton(yes, AddImage(yes, "Ui_btn_green"));
    popup->yesBtnText = AddText(Stretched("Text", yes), 34, Paper, true);
    popup->yesBtnText->SetText(JQ::Expansion::TermText("Button_Name_Ok"));

    SceneObject* close = Element("Btn_Close", panel, {345, 205}, {72, 72});
    popup->closeBtn = AddButton(close, AddImage(close, "Ui_btn_red_small"));
    AddText(Stretched("Text", close), 36, Paper, true)->SetText("X");

    Animate(root, popup);
}

// A full-screen backdrop with the bar near the bottom and the percentage under it.
void BuildLoading(SceneObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto* popup = root.AddComponent<JQ::Popup_Loading>();
    SceneObject* art = Stretched("Shu", &root);
    AddImage(art, "Background1");
    popup->shu = art;

    SceneObject* label = Element("Label", &root, {0, -200}, {600, 60});
    JQ::Expansion::TermText(AddText(label, 36, Paper, true), "Popup_Text_Loading");

    SceneObject* frame = Element("BarFrame", &root, {0, -260}, {808, 44});
    AddImage(frame, "", Ink);
    SceneObject* bar = Element("Bar", frame, {0, 0}, {800, 36});
    auto* fill = AddImage(bar, "", JQ::Expansion::HexToColor("#f2c14e"));
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    fill->fillOrigin = 0;
    popup->_loadingImage = fill;
    popup->_loadingTxt = AddText(Element("Percent", &root, {0, -310}, {300, 50}), 32, Paper, true);
    // No show/hide states: the overlay comes and goes at once.
}

}  // namespace

void RegisterPopupTemplates() {
    engine::TemplateRegistry::Register({"Popup_Common", BuildMessageDialog<JQ::Popup_Common>});
    engine::TemplateRegistry::Register({"Popup_Common2", BuildMessageDialog<JQ::Popup_Common2>});
    engine::TemplateRegistry::Register({"Popup_Loading", BuildLoading});
}

}  // namespace Content
