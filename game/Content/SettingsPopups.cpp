/*
 * Builds the object trees of four popups and registers each builder under its popup's name. A
 * builder adds the popup component to the root, has Shell make the common frame, then fills the
 * frame's body. Along the way it stores pointers to the pieces in the popup's fields, which is how
 * the popup reaches its texts and buttons later. Where two looks share one spot, both are created
 * active and the choice between them is left to the component that receives them.
 */
#include "Content/SettingsPopups.h"

#include <string>

#include "Content/HubContent.h"
#include "Content/UiKit.h"
#include "JQ/UI/UIItem.h"
#include "UI/LanguageItem.h"
#include "UI/Popup_CurrencyAdd.h"
#include "UI/Popup_Idle.h"
#include "UI/Popup_Language.h"
#include "UI/Popup_Setting.h"
#include "UI/RewardItem.h"
#include "engine/resources/TemplateRegistry.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace Content {

namespace {

using namespace Ui;

const Color TitlePlate{0.24f, 0.2f, 0.3f, 0.85f};
// A 12% black tint, used with no sprite to set groups of content off from the panel.
const Color Shade{0, 0, 0, 0.12f};

// Title and close button are placed from the panel's centre, so their offsets follow from its
// size. For the 820 by 520 idle popup, top is 260, the title's centre sits at y 215 and the close
// button's at (375, 225).
PopupShell Shell(SceneObject& root, JQ::UIPopup& popup, Vector2 panelSize, const std::string& titleTerm,
                 const std::string& closeName) {
    const float top = panelSize.y / 2;
    return BuildPopupShell(root, popup,
                           {.panelSize = panelSize,
                            .panelSprite = "Panel",
                            .titleTerm = titleTerm,
                            .titleSize = 38,
                            .titleBold = false,
                            .titlePlate = TitlePlate,
                            .titleAt = At({0, top - 45}, {360, 64}),
                            .closeName = closeName,
                            .closeAt = At({panelSize.x / 2 - 35, top - 35}, {72, 72})});
}

// A button with the advert mark before its label.
ButtonParts AdButton(SceneObject* parent, const std::string& name, const Placement& at,
                     const std::string& sprite, const std::string& term) {
    // The kit's own label is turned off because the caption needs a wider left margin to make room
    // for the mark.
    ButtonParts b = AddButton(parent, name, at, {.sprite = sprite, .withLabel = false});
    SceneObject* o = b.button->GetSceneObject();
    AddImage(o, "AdMark", At({36, 0}, {46, 46}, {0, 0.5f}), {.sprite = "Ad_Video"});
    // Storing the text in the returned parts gives callers a label to work with, as if the kit had
    // made it. The size may shrink from 28 to 18 for long translations.
    b.label =
        AddText(o, "Text", Fill(64, 0, 12, 0), {.term = term, .size = 28, .outline = true, .bestFitMin = 18});
    return b;
}

// ---- idle reward

void BuildIdle(SceneObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto* popup = root.AddComponent<JQ::Popup_Idle>();
    PopupShell shell = Shell(root, *popup, {820, 520}, "Popup_Name_Idle", "Btn_CloseIdle");
    SceneObject* body = shell.body;

    // The popup gets the pot's scene object rather than its image.
    popup->goldTra =
        AddImage(body, "Pot", At({-230, 40}, {200, 200}), {.sprite = "Idle_Pot"})->GetSceneObject();
    AddText(body, "Hint", At({-230, -105}, {270, 64}),
            {.term = "Popup_Text_IdleHint", .size = 22, .color = Ink, .bestFitMin = 16});

    SceneObject* info = AddImage(body, "Info", At({150, 20}, {420, 290}), {.color = Shade})->GetSceneObject();
    SceneObject* rate = AddElement(info, "Rate", At({0, 100}, {380, 56}));
    AddImage(rate, "Icon", At({100, 0}, {44, 44}, {0, 0.5f}), {.sprite = "Gold"});
    // This text has no term, unlike the captions around it, so it stays blank until the popup
    // writes to it. The same goes for the time and the gold amount below.
    popup->descText =
        AddText(rate, "Text", Fill(154, 0, 10, 0),
                {.size = 30, .color = Ink, .align = engine::TextAnchor::MiddleLeft, .wrap = false});
    AddText(info, "TimeCaption", At({0, 40}, {380, 40}),
            {.term = "Popup_Text_IdleTime", .size = 26, .color = Ink});
    popup->timeText =
        AddText(info, "Time", At({0, -5}, {380, 56}), {.size = 40, .color = Ink, .wrap = false});
    SceneObject* gold = AddImage(info, "Gold", At({0, -85}, {300, 76}), {.color = Shade})->GetSceneObject();
    AddImage(gold, "Icon", At({40, 0}, {60, 60}, {0, 0.5f}), {.sprite = "Gold"});
    popup->goldText =
        AddText(gold, "Amount", Fill(80, 0, 10, 0), {.size = 40, .outline = true, .wrap = false});

    // One placement serves both the green and the gray claim button, so they cover each other
    // exactly and a swap doesn't shift the layout. Move them together by changing it here. It
    // spans x -300 to -40, and the advert button spans 40 to 300.
    const Placement claimAt = At({-170, -190}, {260, 88});
    popup->claimButton =
        AddButton(body, "Btn_IdleClaim", claimAt,
                  {.sprite = "Ui_btn_green", .term = "Button_Name_IdleClaim", .labelSize = 32})
            .button;
    popup->claimButton_Disable =
        AddButton(body, "Btn_IdleClaimDis", claimAt,
                  {.sprite = "Ui_btn_gray", .term = "Button_Name_IdleClaim", .labelSize = 32})
            .button;
    popup->adButton =
        AdButton(body, "Btn_IdleAd", At({170, -190}, {260, 88}), "Ui_btn_orange", "Button_Name_IdleAd")
            .button;

    // The bar hangs from the root, not from the shell's body, so its placement doesn't depend on
    // the panel's size.
    popup->currencyContainer = AddCurrencyBar(&root)->GetSceneObject();
    popup->currencyTypes = {JQ::CurrencyType::Gold};
}

// ---- currency top-up

void BuildCurrencyAdd(SceneObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto* popup = root.AddComponent<JQ::Popup_CurrencyAdd>();
    PopupShell shell = Shell(root, *popup, {640, 500}, "Popup_Name_CurrencyAdd", "Btn_CloseCurrencyAdd");
    SceneObject* body = shell.body;

    SceneObject* slot =
        AddImage(body, "Reward", At({0, 50}, {170, 170}), {.sprite = "Panel_Dark"})->GetSceneObject();
    // The row is an instance of a shared template. It is switched on explicitly so that its
    // visibility doesn't depend on the template's own active state, and the template must carry a
    // RewardItem for the popup's field to be filled.
    SceneObject* row = root.GetRuntime()->Instantiate(RewardRowTemplate(), slot);
    row->SetActive(true);
    popup->rewardItem = row->GetComponent<JQ::RewardItem>();

    SceneObject* count = AddElement(body, "Count", At({0, -62}, {400, 44}));
    // Room to the left for the longer translations, set against the count.
    AddText(count, "Caption", At({-95, 0}, {210, 44}),
            {.term = "Popup_Text_AdToday",
             .size = 28,
             .color = Ink,
             .align = engine::TextAnchor::MiddleRight,
             .bestFitMin = 20});
    // The caption spans x -200 to 10 and this number 20 to 120. Widening either one uses up the 10
    // units between them.
    popup->countTxt =
        AddText(count, "Text", At({70, 0}, {100, 44}), {.size = 30, .color = Ink, .wrap = false});
    popup->timeTxt =
        AddText(body, "Time", At({0, -105}, {520, 40}), {.size = 26, .color = Ink, .wrap = false});

    // The watch button and its gray twin share this spot, as the claim buttons of the idle popup
    // do.
    const Placement buttonAt = At({0, -185}, {280, 88});
    popup->adBtn = AdButton(body, "Btn_AdWatch", buttonAt, "Ui_btn_green", "Button_Name_Watch").button;
    popup->disableBtn = AdButton(body, "Btn_AdDisable", buttonAt, "Ui_btn_gray", "Button_Name_Watch").button;

    // Gold first, energy second: the flights land on them by position.
    popup->currencyContainer = AddCurrencyBar(&root)->GetSceneObject();
    popup->currencyTypes = {JQ::CurrencyType::Gold, JQ::CurrencyType::Energy};

    // An invisible layer over the whole root that takes touches although its colour is clear. It
    // is created last, after the shell and the currency bar, and starts inactive; left active, it
    // would hold back input as soon as the popup opened.
    SceneObject* block =
        AddImage(&root, "Block", Fill(), {.color = Color::Clear(), .touchable = true})->GetSceneObject();
    block->SetActive(false);
    popup->blockObj = block;
}

// ---- settings

// One switch row: its icon and caption on the left, the switch with its on and off looks on
// the right, as a UI item (button 0, object 0 on, object 1 off).
JQ::UIItem* SwitchRow(SceneObject* parent, const std::string& name, Vector2 position, const std::string& icon,
                      const std::string& term) {
    SceneObject* row = AddImage(parent, name, At(position, {480, 100}), {.color = Shade})->GetSceneObject();
    AddImage(row, "Icon", At({50, 0}, {72, 72}, {0, 0.5f}), {.sprite = icon});
    AddText(row, "Caption", At({210, 0}, {200, 60}, {0, 0.5f}),
            {.term = term, .size = 32, .color = Ink, .align = engine::TextAnchor::MiddleLeft});
    // The button has no visible face of its own: it provides the touch area, and the two switch
    // pictures below it are what the player sees. With nothing to tint, its transition is turned
    // off.
    ButtonParts button = AddButton(row, "Btn_" + name, At({-80, 0}, {120, 80}, {1, 0.5f}),
                                   {.sprite = "", .color = Color::Clear(), .withLabel = false});
    button.button->transition = engine::Selectable::Transition::None;
    SceneObject* o = button.button->GetSceneObject();
    SceneObject* on = AddImage(o, "On", Fill(), {.sprite = "Setting_SwitchOn"})->GetSceneObject();
    SceneObject* off = AddImage(o, "Off", Fill(), {.sprite = "Setting_SwitchOff"})->GetSceneObject();
    auto* item = row->AddComponent<JQ::UIItem>();
    // These keys are the contract with the code that reads the item. Swapping the two objects
    // would show the switch reversed.
    item->buttons.Add(0, button.button);
    item->gameObjects.Add(0, on);
    item->gameObjects.Add(1, off);
    return item;
}

void BuildSetting(SceneObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto* popup = root.AddComponent<JQ::Popup_Setting>();
    PopupShell shell = Shell(root, *popup, {620, 480}, "Popup_Name_Setting", "Btn_CloseSetting");
    SceneObject* body = shell.body;
    // The rows are 100 high and 115 apart, which leaves a gap of 15. No listener is attached to
    // the switches here; the popup receives them as items.
    popup->musicItem = SwitchRow(body, "Music", {0, 95}, "Battle_Music", "Battle_Text_Music");
    popup->soundItem = SwitchRow(body, "Sound", {0, -20}, "Battle_Sound", "Battle_Text_Sound");

    ButtonParts language = AddButton(body, "Btn_Language", At({0, -150}, {300, 88}),
                                     {.sprite = "Ui_btn_blue", .withLabel = false});
    SceneObject* o = language.button->GetSceneObject();
    AddImage(o, "Globe", At({40, 0}, {56, 56}, {0, 0.5f}), {.sprite = "Setting_Language"});
    AddText(o, "Text", Fill(76, 0, 12, 0), {.term = "Popup_Name_Language", .size = 32, .outline = true});
    // The listener is bound to this popup instance, so each built popup opens the language list
    // through its own method.
    language.button->onClick.AddListener(popup, &JQ::Popup_Setting::OnClick_Language);
}

// ---- language list

void BuildLanguageRow(SceneObject& obj) {
    obj.AddComponent<engine::RectTransform>();
    engine::Place(&obj, At({0, 0}, {520, 72}));
    // The row object itself becomes the button, so a touch anywhere on its 520 by 72 area counts,
    // not just on the text.
    ButtonParts button = MakeButton(&obj, {.sprite = "", .color = Color::Clear(), .withLabel = false});
    button.button->transition = engine::Selectable::Transition::None;
    SceneObject* off = AddImage(&obj, "Off", Fill(), {.sprite = "Language_Row"})->GetSceneObject();
    SceneObject* on = AddImage(&obj, "On", Fill(), {.sprite = "Language_RowOn"})->GetSceneObject();
    // The mark is a child of the selected look, so it appears and disappears with it and needs no
    // field of its own.
    AddImage(on, "Mark", At({-44, 0}, {44, 44}, {1, 0.5f}), {.sprite = "Selected"});
    auto* row = obj.AddComponent<JQ::LanguageItem>();
    row->button = button.button;
    row->offObj = off;
    row->onObj = on;
    // The text belongs to the row rather than to either look, so it stays visible whichever is
    // shown. The right margin of 90 keeps long names away from the mark.
    row->text = AddText(&obj, "Text", Fill(40, 0, 90, 0),
                        {.size = 30, .color = Ink, .align = engine::TextAnchor::MiddleLeft, .wrap = false});
}

void BuildLanguage(SceneObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto* popup = root.AddComponent<JQ::Popup_Language>();
    PopupShell shell = Shell(root, *popup, {660, 600}, "Popup_Name_Language", "Btn_CloseLanguage");
    engine::ScrollRect* list =
        AddScrollList(shell.body, "Languages", At({0, -25}, {580, 470}), {.vertical = true, .spacing = 10});
    // Only the recipe for a row is stored here; no row is created while the popup is built. The
    // row template goes straight to the popup and isn't registered by name below.
    popup->languageItem = {"LanguageItem", BuildLanguageRow, true};
    // Rows must go under the scroll list's content, not under the list itself, to be laid out and
    // scrolled.
    popup->languageItemParent = list->content->GetSceneObject();
}

}  // namespace

// The strings are the lookup keys, so a popup's name must be changed here and wherever it is
// requested together.
void RegisterSettingsPopupTemplates() {
    engine::TemplateRegistry::Register({"Popup_Idle", BuildIdle});
    engine::TemplateRegistry::Register({"Popup_CurrencyAdd", BuildCurrencyAdd});
    engine::TemplateRegistry::Register({"Popup_Setting", BuildSetting});
    engine::TemplateRegistry::Register({"Popup_Language", BuildLanguage});
}

}  // namespace Content
