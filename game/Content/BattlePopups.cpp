#include <string>

#include "Battle/Popup_Choose.h"
#include "Battle/Popup_InteractionUse.h"
#include "Battle/Popup_Lose.h"
#include "Battle/Popup_Pause.h"
#include "Battle/Popup_Win.h"
#include "Battle/SkillOptionItem.h"
#include "Content/BattleScene.h"
#include "Content/HubContent.h"
#include "Content/RoadWidgets.h"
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
using namespace Road;

namespace {

const Color Gold{0.98f, 0.85f, 0.35f, 1};

engine::Text* Title(SceneObject* panel, const std::string& key, Vector2 at, int size = 46) {
    engine::Text* t = AddTerm(Element("Title", panel, at, {620, 70}), key, size, Gold, true);
    t->fontStyle = engine::FontStyle::Bold;
    return t;
}

engine::SkeletonAnimation* TitleSkeleton(SceneObject* panel, const std::string& id, const std::string& key,
                                         Vector2 at) {
    SceneObject* o = Element("TitleAnim", panel, at, {520, 90});
    auto* skeleton = o->AddComponent<engine::SkeletonAnimation>();
    skeleton->skeletonDataId = id;
    skeleton->unscaledTime = true;
    Title(o, key, {0, 0}, 52);
    return skeleton;
}

SceneObject* Panel(SceneObject& root, Vector2 size, const std::string& art = "Panel") {
    SceneObject* panel = Element("Panel", &root, {0, 0}, size);
    AddImage(panel, art, Paper, true);
    return panel;
}

// One card: background, glow, picture, name, description and three level stars.
void BuildCard(SceneObject* parent, JQ::Popup_Choose* popup, int i) {
    const float x = (static_cast<float>(i) - 1) * 300.0f;
    SceneObject* card = Element("Card" + std::to_string(i), parent, {x, 10}, {250, 340});
    auto* item = card->AddComponent<JQ::SkillOptionItem>();
    SceneObject* glow = Element("Glow", card, {0, 0}, {290, 380});
    item->_BgLight = AddImage(glow, "SkillLight_Common");
    glow->SetActive(false);
    item->_Bg = AddImage(Stretched("Bg", card), "SkillBg_Common", Paper, true);
    auto* button = card->AddComponent<engine::Button>();
    button->targetGraphic = item->_Bg.Get();
    item->_button = button;
    item->_icon = AddImage(Element("Icon", card, {0, 70}, {110, 110}), "");
    item->_name = AddText(Element("Name", card, {0, -10}, {230, 44}), 30, Paper, true);
    item->_name->fontStyle = engine::FontStyle::Bold;
    engine::Text* desc = AddText(Element("Desc", card, {0, -80}, {220, 90}), 22, Paper, true);
    desc->resizeTextForBestFit = true;
    desc->resizeTextMinSize = 14;
    desc->resizeTextMaxSize = 22;
    item->_desc = desc;
    for (int s = 0; s < 3; ++s) {
        SceneObject* frame = Element("StarBg" + std::to_string(s), card, {(s - 1) * 46.0f, 140}, {40, 40});
        auto* bg = AddImage(frame, "Star_Common", Color{0.3f, 0.3f, 0.35f, 1});
        item->_starBg.emplace_back(bg);
        SceneObject* star = Element("Star", frame, {0, 0}, {52, 52});
        item->_starBgLight.emplace_back(AddImage(star, "StarLight_Common"));
        item->_stars.emplace_back(star);
    }
    popup->skillOptionItems.emplace_back(item);
}

void BuildChoose(SceneObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto* popup = root.AddComponent<JQ::Popup_Choose>();
    Backdrop(&root, 0.7f);
    Title(&root, "Popup_Name_Choose", {0, 300});
    for (int i = 0; i < 3; ++i) BuildCard(&root, popup, i);
    popup->btn_Ad =
        AddButton(&root, "Btn_Ad", "Ui_btn_orange", {-150, -265}, {260, 88}, "Button_Name_TakeAll", 30);
    popup->adUseTxt =
        AddText(Element("AdUse", popup->btn_Ad->GetSceneObject(), {0, -58}, {200, 30}), 24, Paper, true);
    popup->btn_Refresh =
        AddButton(&root, "Btn_Refresh", "Ui_btn_blue", {150, -265}, {260, 88}, "Button_Name_Refresh", 30);
    Animate(root, popup);
}

void BuildWin(SceneObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto* popup = root.AddComponent<JQ::Popup_Win>();
    Backdrop(&root, 0.7f);
    SceneObject* panel = Panel(root, {760, 520}, "Panel_Dark");  // light reward texts read on it
    popup->titleSkeleton = TitleSkeleton(panel, "win_title", "Popup_Name_Win", {0, 270});
    for (int i = 0; i < 3; ++i) {
        const float x = (static_cast<float>(i) - 1) * 130.0f;
        const float y = i == 1 ? 150.0f : 130.0f;
        SceneObject* slot = Element("StarSlot" + std::to_string(i), panel, {x, y}, {110, 110});
        AddImage(slot, "Battle_StarEmpty");
        SceneObject* star = Element("Star", slot, {0, 0}, {110, 110});
        AddImage(star, "Battle_Star");
        popup->starObjs.emplace_back(star);
    }
    SceneObject* rows = Element("Rows", panel, {0, -20}, {680, 170});
    auto* layout = rows->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = 16;
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    popup->rewardItem = RewardRowTemplate();
    popup->rewardItemParent = rows;
    popup->adButton =
        AddButton(panel, "Btn_Double", "Ui_btn_orange", {-250, -190}, {220, 84}, "Button_Name_Double");
    popup->homeButton = AddButton(panel, "Btn_Home", "Ui_btn_blue", {0, -190}, {220, 84}, "Button_Name_Home");
    popup->nextButton =
        AddButton(panel, "Btn_Next", "Ui_btn_green", {250, -190}, {220, 84}, "Button_Name_Next");
    SceneObject* bar = engine::CreateUIObject("Currencies", &root);
    auto* rect = engine::GetRectTransform(bar);
    rect->SetAnchors({1, 1}, {1, 1});
    rect->SetPivot({1, 1});
    rect->SetSizeDelta({260, 70});
    rect->SetAnchoredPosition({-120, -16});  // clear of the pause button
    popup->currencyContainer = bar;
    popup->currencyTypes = {JQ::CurrencyType::Gold};
    Animate(root, popup);
}

void BuildLose(SceneObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto* popup = root.AddComponent<JQ::Popup_Lose>();
    Backdrop(&root, 0.7f);
    SceneObject* panel = Panel(root, {700, 440});
    popup->titleSkeleton = TitleSkeleton(panel, "lose_title", "Popup_Name_Lose", {0, 230});
    AddTerm(Element("Text", panel, {0, 60}, {600, 120}), "Battle_Text_Revive", 30, Ink, false);
    popup->receiveBtn =
        AddButton(panel, "Btn_Revive", "Ui_btn_orange", {0, -60}, {280, 88}, "Button_Name_Revive", 34);
    popup->againBtn =
        AddButton(panel, "Btn_Retry", "Ui_btn_green", {-140, -165}, {220, 80}, "Button_Name_Retry");
    popup->homeBtn = AddButton(panel, "Btn_Home", "Ui_btn_blue", {140, -165}, {220, 80}, "Button_Name_Home");
    Animate(root, popup);
}

// A switch: its button (index 0), the "on" look (object 0) and the "off" look (object 1).
JQ::UIItem* Switch(SceneObject* panel, const std::string& name, const std::string& icon,
                   const std::string& label, Vector2 at) {
    SceneObject* o = Element(name, panel, at, {96, 96});
    auto* item = o->AddComponent<JQ::UIItem>();
    auto* face = AddImage(o, icon, Paper, true);
    auto* button = o->AddComponent<engine::Button>();
    button->targetGraphic = face;
    item->buttons.Add(0, button);
    SceneObject* on = Stretched("On", o);
    SceneObject* off = Stretched("Off", o);
    AddImage(off, "Battle_Off");
    item->gameObjects.Add(0, on);
    item->gameObjects.Add(1, off);
    AddTerm(Element("Label", o, {0, -70}, {180, 40}), label, 28, Ink, false);
    return item;
}

void BuildPause(SceneObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto* popup = root.AddComponent<JQ::Popup_Pause>();
    Backdrop(&root, 0.7f);
    SceneObject* panel = Panel(root, {640, 460});
    Title(panel, "Popup_Name_Pause", {0, 180});
    AddTerm(Element("LevelLabel", panel, {-60, 110}, {200, 50}), "Battle_Text_Level", 32, Ink, false);
    popup->levelTxt = AddText(Element("Level", panel, {70, 110}, {140, 50}), 36, Ink, false);
    popup->musicItem = Switch(panel, "Music", "Battle_Music", "Battle_Text_Music", {-110, 10});
    popup->soundItem = Switch(panel, "Sound", "Battle_Sound", "Battle_Text_Sound", {110, 10});
    popup->againBtn =
        AddButton(panel, "Btn_Retry", "Ui_btn_green", {-140, -160}, {220, 80}, "Button_Name_Retry");
    popup->homeBtn = AddButton(panel, "Btn_Home", "Ui_btn_blue", {140, -160}, {220, 80}, "Button_Name_Home");
    engine::Button* close = AddButton(panel, "Btn_Close", "Ui_btn_red_small", {290, 200}, {72, 72});
    AddText(Stretched("Text", close->GetSceneObject()), 36, Paper, true)->SetText("X");
    popup->btns_close.emplace_back(close);
    Animate(root, popup);
}

void BuildInteractionUse(SceneObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto* popup = root.AddComponent<JQ::Popup_InteractionUse>();
    Backdrop(&root, 0.6f);
    SceneObject* panel = Panel(root, {600, 380});
    Title(panel, "Popup_Name_InteractionUse", {0, 140});
    AddTerm(Element("Text", panel, {0, 30}, {520, 110}), "Battle_Text_InteractionUse", 30, Ink, false);
    popup->adBtn = AddButton(panel, "Btn_Watch", "Ui_btn_orange", {0, -110}, {240, 84}, "Button_Name_Watch");
    engine::Button* close = AddButton(panel, "Btn_Close", "Ui_btn_red_small", {270, 160}, {72, 72});
    AddText(Stretched("Text", close->GetSceneObject()), 36, Paper, true)->SetText("X");
    popup->btns_close.emplace_back(close);
    Animate(root, popup);
}

}  // namespace

void RegisterBattlePopupTemplates() {
    engine::TemplateRegistry::Register({"Popup_Choose", BuildChoose});
    engine::TemplateRegistry::Register({"Popup_Win", BuildWin});
    engine::TemplateRegistry::Register({"Popup_Lose", BuildLose});
    engine::TemplateRegistry::Register({"Popup_Pause", BuildPause});
    engine::TemplateRegistry::Register({"Popup_InteractionUse", BuildInteractionUse});
}

}  // namespace Content
