/*
 * Builds the five battle popups in code, one builder function for each registered template. A
 * builder gets an empty root, puts the rect transform and the popup component on it, lays a
 * backdrop, then adds the widgets and stores pointers to them in the popup's fields, which is how
 * the popup's own code reaches them. The popup animator goes on last, once the content is in
 * place. The helpers at the top make the shared parts: titles, panels, skill cards and switches.
 */
#include <string>

#include "Battle/Popup_Choose.h"
#include "Battle/Popup_InteractionUse.h"
#include "Battle/Popup_Lose.h"
#include "Battle/Popup_Pause.h"
#include "Battle/Popup_Win.h"
#include "Battle/SkillOptionItem.h"
#include "Content/BattleScene.h"
#include "Content/HubContent.h"
#include "Content/UiKit.h"
#include "JQ/UI/UIItem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/resources/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Content {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using Ui::Ink;
using Ui::Paper;

namespace {

// The text colour Title uses. JQ::CurrencyType::Gold in the win popup is a currency kind and has
// nothing to do with it.
const Color Gold{0.98f, 0.85f, 0.35f, 1};

// The key is handed over as the text's term. The box stays 620 by 70 whatever the size, so a
// larger size has to fit in the same room.
engine::Text* Title(SceneObject* panel, const std::string& key, Vector2 at, int size = 46) {
    engine::Text* t = Ui::AddText(panel, "Title", Ui::At(at, {620, 70}),
                                  {.term = key, .size = size, .color = Gold, .outline = true});
    t->fontStyle = engine::FontStyle::Bold;
    return t;
}

// The title text is a child of the animated object, so it moves and hides together with it. The
// skeleton is returned for the popup to keep and drive.
engine::SkeletonAnimation* TitleSkeleton(SceneObject* panel, const std::string& id, const std::string& key,
                                         Vector2 at) {
    SceneObject* o = Ui::AddElement(panel, "TitleAnim", Ui::At(at, {520, 90}));
    auto* skeleton = o->AddComponent<engine::SkeletonAnimation>();
    skeleton->skeletonDataId = id;
    // Runs on unscaled time, so the title still animates when game time is slowed or stopped
    // behind the popup.
    skeleton->unscaledTime = true;
    Title(o, key, {0, 0}, 52);
    return skeleton;
}

// The panel image is touchable, so a touch on an empty part of the panel ends there and does not
// reach what lies behind.
SceneObject* Panel(SceneObject& root, Vector2 size, const std::string& art = "Panel") {
    SceneObject* panel = Ui::AddElement(&root, "Panel", Ui::At({0, 0}, size));
    Ui::MakeImage(panel, {.sprite = art, .touchable = true});
    return panel;
}

// One card: background, glow, picture, name, description and three level stars.
void BuildCard(SceneObject* parent, JQ::Popup_Choose* popup, int i) {
    // Centres the row on the middle card: i = 0, 1, 2 gives x = -300, 0, 300. Cards 250 wide then
    // leave gaps of 50.
    const float x = (static_cast<float>(i) - 1) * 300.0f;
    SceneObject* card = Ui::AddElement(parent, "Card" + std::to_string(i), Ui::At({x, 10}, {250, 340}));
    auto* item = card->AddComponent<JQ::SkillOptionItem>();
    // Created before the background so that it lies behind it. At 290 by 380 against the card's
    // 250 by 340, it shows as a rim of 20 on each side once it is switched on.
    SceneObject* glow = Ui::AddElement(card, "Glow", Ui::At({0, 0}, {290, 380}));
    item->_BgLight = Ui::MakeImage(glow, {.sprite = "SkillLight_Common"});
    glow->SetActive(false);
    item->_Bg = Ui::AddImage(card, "Bg", Ui::Fill(), {.sprite = "SkillBg_Common", .touchable = true});
    // The button sits on the card itself while its graphic is the child background, so the
    // background has to exist first and has to be touchable for the card to take presses.
    auto* button = card->AddComponent<engine::Button>();
    button->targetGraphic = item->_Bg.Get();
    item->_button = button;
    // Icon, name and description get no picture or term here; they stay blank until code fills
    // them through the item's fields.
    item->_icon = Ui::AddImage(card, "Icon", Ui::At({0, 70}, {110, 110}), {});
    item->_name = Ui::AddText(card, "Name", Ui::At({0, -10}, {230, 44}), {.size = 30, .outline = true});
    item->_name->fontStyle = engine::FontStyle::Bold;
    engine::Text* desc =
        Ui::AddText(card, "Desc", Ui::At({0, -80}, {220, 90}), {.size = 22, .outline = true});
    // Lets a long description shrink from 22 down to 14 to stay inside its 220 by 90 box.
    desc->resizeTextForBestFit = true;
    desc->resizeTextMinSize = 14;
    desc->resizeTextMaxSize = 22;
    item->_desc = desc;
    // The frames stand at x = -46, 0 and 46. The three lists grow by one entry per pass, so an
    // index means the same star in _starBg, _starBgLight and _stars.
    for (int s = 0; s < 3; ++s) {
        SceneObject* frame =
            Ui::AddElement(card, "StarBg" + std::to_string(s), Ui::At({(s - 1) * 46.0f, 140}, {40, 40}));
        auto* bg = Ui::MakeImage(frame, {.sprite = "Star_Common", .color = Color{0.3f, 0.3f, 0.35f, 1}});
        item->_starBg.emplace_back(bg);
        SceneObject* star = Ui::AddElement(frame, "Star", Ui::At({0, 0}, {52, 52}));
        item->_starBgLight.emplace_back(Ui::MakeImage(star, {.sprite = "StarLight_Common"}));
        // The star object is stored apart from its frame, so hiding it leaves the dark frame
        // visible as an empty level.
        item->_stars.emplace_back(star);
    }
    popup->skillOptionItems.emplace_back(item);
}

// Unlike the other popups this one has no panel: title, cards and buttons stand straight on the
// backdrop. It also puts nothing in btns_close, so no close button is offered.
void BuildChoose(SceneObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto* popup = root.AddComponent<JQ::Popup_Choose>();
    Ui::AddBackdrop(&root, 0.7f);
    Title(&root, "Popup_Name_Choose", {0, 300});
    for (int i = 0; i < 3; ++i) BuildCard(&root, popup, i);
    popup->btn_Ad = Ui::AddButton(&root, "Btn_Ad", Ui::At({-150, -265}, {260, 88}),
                                  {.sprite = "Ui_btn_orange", .term = "Button_Name_TakeAll", .labelSize = 30})
                        .button;
    // A child of the advert button, so it is hidden and moved along with it. It covers y = -43 to
    // -73, right at the button's lower edge at -44.
    popup->adUseTxt = Ui::AddText(popup->btn_Ad->GetSceneObject(), "AdUse", Ui::At({0, -58}, {200, 30}),
                                  {.size = 24, .outline = true});
    popup->btn_Refresh =
        Ui::AddButton(&root, "Btn_Refresh", Ui::At({150, -265}, {260, 88}),
                      {.sprite = "Ui_btn_blue", .term = "Button_Name_Refresh", .labelSize = 30})
            .button;
    Ui::AddPopupAnimator(root, *popup);
}

void BuildWin(SceneObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto* popup = root.AddComponent<JQ::Popup_Win>();
    Ui::AddBackdrop(&root, 0.7f);
    SceneObject* panel = Panel(root, {760, 520}, "Panel_Dark");  // light reward texts read on it
    // Half the panel's height is 260, so y = 270 makes the title straddle the upper edge. The lose
    // popup does the same with 230 on a half height of 220.
    popup->titleSkeleton = TitleSkeleton(panel, "win_title", "Popup_Name_Win", {0, 270});
    for (int i = 0; i < 3; ++i) {
        const float x = (static_cast<float>(i) - 1) * 130.0f;
        // The middle star is raised by 20 to form an arc: (-130, 130), (0, 150), (130, 130).
        const float y = i == 1 ? 150.0f : 130.0f;
        SceneObject* slot = Ui::AddElement(panel, "StarSlot" + std::to_string(i), Ui::At({x, y}, {110, 110}));
        Ui::MakeImage(slot, {.sprite = "Battle_StarEmpty"});
        // Same size as the empty slot under it, so a hidden star uncovers the empty picture.
        // starObjs runs from left to right.
        SceneObject* star = Ui::AddElement(slot, "Star", Ui::At({0, 0}, {110, 110}));
        Ui::MakeImage(star, {.sprite = "Battle_Star"});
        popup->starObjs.emplace_back(star);
    }
    SceneObject* rows = Ui::AddElement(panel, "Rows", Ui::At({0, -20}, {680, 170}));
    // The layout only places its children and leaves their sizes alone, so reward rows need a size
    // of their own. Centred alignment keeps the group in the middle however many rows there are.
    auto* layout = rows->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = 16;
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    // Only the template and its parent are stored. The row container starts empty and is filled
    // from them at run time.
    popup->rewardItem = RewardRowTemplate();
    popup->rewardItemParent = rows;
    popup->adButton =
        Ui::AddButton(panel, "Btn_Double", Ui::At({-250, -190}, {220, 84}),
                      {.sprite = "Ui_btn_orange", .term = "Button_Name_Double", .labelSize = 32})
            .button;
    popup->homeButton = Ui::AddButton(panel, "Btn_Home", Ui::At({0, -190}, {220, 84}),
                                      {.sprite = "Ui_btn_blue", .term = "Button_Name_Home", .labelSize = 32})
                            .button;
    popup->nextButton = Ui::AddButton(panel, "Btn_Next", Ui::At({250, -190}, {220, 84}),
                                      {.sprite = "Ui_btn_green", .term = "Button_Name_Next", .labelSize = 32})
                            .button;
    // Hangs from the root and not from the panel, because it belongs in the screen corner. Anchors
    // and pivot are all (1, 1), so the position counts from the upper right corner: the bar ends
    // 120 left of it, while the pause button of the battle HUD reaches to 16 + 84 = 100.
    SceneObject* bar = engine::CreateUIObject("Currencies", &root);
    auto* rect = engine::GetRectTransform(bar);
    rect->SetAnchors({1, 1}, {1, 1});
    rect->SetPivot({1, 1});
    rect->SetSizeDelta({260, 70});
    rect->SetAnchoredPosition({-120, -16});  // clear of the pause button
    popup->currencyContainer = bar;
    popup->currencyTypes = {JQ::CurrencyType::Gold};
    Ui::AddPopupAnimator(root, *popup);
}

// Leaves btns_close empty, so the player's choices are revive, retry and home.
void BuildLose(SceneObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto* popup = root.AddComponent<JQ::Popup_Lose>();
    Ui::AddBackdrop(&root, 0.7f);
    SceneObject* panel = Panel(root, {700, 440});
    popup->titleSkeleton = TitleSkeleton(panel, "lose_title", "Popup_Name_Lose", {0, 230});
    Ui::AddText(panel, "Text", Ui::At({0, 60}, {600, 120}),
                {.term = "Battle_Text_Revive", .size = 30, .color = Ink});
    popup->receiveBtn =
        Ui::AddButton(panel, "Btn_Revive", Ui::At({0, -60}, {280, 88}),
                      {.sprite = "Ui_btn_orange", .term = "Button_Name_Revive", .labelSize = 34})
            .button;
    popup->againBtn = Ui::AddButton(panel, "Btn_Retry", Ui::At({-140, -165}, {220, 80}),
                                    {.sprite = "Ui_btn_green", .term = "Button_Name_Retry", .labelSize = 32})
                          .button;
    popup->homeBtn = Ui::AddButton(panel, "Btn_Home", Ui::At({140, -165}, {220, 80}),
                                   {.sprite = "Ui_btn_blue", .term = "Button_Name_Home", .labelSize = 32})
                         .button;
    Ui::AddPopupAnimator(root, *popup);
}

// A switch: its button (index 0), the "on" look (object 0) and the "off" look (object 1).
JQ::UIItem* Switch(SceneObject* panel, const std::string& name, const std::string& icon,
                   const std::string& label, Vector2 at) {
    SceneObject* o = Ui::AddElement(panel, name, Ui::At(at, {96, 96}));
    auto* item = o->AddComponent<JQ::UIItem>();
    // The icon is on the switch itself and stays visible in both states, because only the two
    // child objects are meant to be toggled.
    auto* face = Ui::MakeImage(o, {.sprite = icon, .touchable = true});
    auto* button = o->AddComponent<engine::Button>();
    button->targetGraphic = face;
    item->buttons.Add(0, button);
    // "On" carries no image: the on look is just the bare icon. It still exists so that both
    // states can be handled alike, as objects 0 and 1.
    SceneObject* on = Ui::AddElement(o, "On", Ui::Fill());
    SceneObject* off = Ui::AddElement(o, "Off", Ui::Fill());
    Ui::MakeImage(off, {.sprite = "Battle_Off"});
    // The keys 0 and 1 are a contract with the code that holds the item; swapping them would
    // invert the switch. Neither object is turned off here, so the first state has to be set from
    // outside.
    item->gameObjects.Add(0, on);
    item->gameObjects.Add(1, off);
    Ui::AddText(o, "Label", Ui::At({0, -70}, {180, 40}), {.term = label, .size = 28, .color = Ink});
    return item;
}

void BuildPause(SceneObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto* popup = root.AddComponent<JQ::Popup_Pause>();
    Ui::AddBackdrop(&root, 0.7f);
    SceneObject* panel = Panel(root, {640, 460});
    Title(panel, "Popup_Name_Pause", {0, 180});
    // The word and the number are separate texts, so the level can be written without touching the
    // word that comes from a term.
    Ui::AddText(panel, "LevelLabel", Ui::At({-60, 110}, {200, 50}),
                {.term = "Battle_Text_Level", .size = 32, .color = Ink});
    popup->levelTxt = Ui::AddText(panel, "Level", Ui::At({70, 110}, {140, 50}), {.size = 36, .color = Ink});
    popup->musicItem = Switch(panel, "Music", "Battle_Music", "Battle_Text_Music", {-110, 10});
    popup->soundItem = Switch(panel, "Sound", "Battle_Sound", "Battle_Text_Sound", {110, 10});
    popup->againBtn = Ui::AddButton(panel, "Btn_Retry", Ui::At({-140, -160}, {220, 80}),
                                    {.sprite = "Ui_btn_green", .term = "Button_Name_Retry", .labelSize = 32})
                          .button;
    popup->homeBtn = Ui::AddButton(panel, "Btn_Home", Ui::At({140, -160}, {220, 80}),
                                   {.sprite = "Ui_btn_blue", .term = "Button_Name_Home", .labelSize = 32})
                         .button;
    // Placed 30 inside the panel's corner at (320, 230). With a half size of 36 the button sticks
    // out by 6. The popup in BuildInteractionUse keeps the same distance from its corner at (300,
    // 190).
    engine::Button* close = Ui::AddCloseButton(panel, "Btn_Close", Ui::At({290, 200}, {72, 72})).button;
    popup->btns_close.emplace_back(close);
    Ui::AddPopupAnimator(root, *popup);
}

// Offers two ways on: the advert button, or the close button collected in btns_close.
void BuildInteractionUse(SceneObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto* popup = root.AddComponent<JQ::Popup_InteractionUse>();
    Ui::AddBackdrop(&root, 0.6f);
    SceneObject* panel = Panel(root, {600, 380});
    Title(panel, "Popup_Name_InteractionUse", {0, 140});
    Ui::AddText(panel, "Text", Ui::At({0, 30}, {520, 110}),
                {.term = "Battle_Text_InteractionUse", .size = 30, .color = Ink});
    popup->adBtn = Ui::AddButton(panel, "Btn_Watch", Ui::At({0, -110}, {240, 84}),
                                 {.sprite = "Ui_btn_orange", .term = "Button_Name_Watch", .labelSize = 32})
                       .button;
    engine::Button* close = Ui::AddCloseButton(panel, "Btn_Close", Ui::At({270, 160}, {72, 72})).button;
    popup->btns_close.emplace_back(close);
    Ui::AddPopupAnimator(root, *popup);
}

}  // namespace

// The builders are private to this file, so these ids are the only way to them. Call this before
// any of the popups is requested, and keep the ids equal to the names the callers ask for.
void RegisterBattlePopupTemplates() {
    engine::TemplateRegistry::Register({"Popup_Choose", BuildChoose});
    engine::TemplateRegistry::Register({"Popup_Win", BuildWin});
    engine::TemplateRegistry::Register({"Popup_Lose", BuildLose});
    engine::TemplateRegistry::Register({"Popup_Pause", BuildPause});
    engine::TemplateRegistry::Register({"Popup_InteractionUse", BuildInteractionUse});
}

}  // namespace Content
