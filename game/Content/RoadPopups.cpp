#include "Content/RoadPopups.h"

#include <string>

#include "Content/RoadWidgets.h"
#include "Content/SkeletonLook.h"
#include "JQ/Constants/Const.h"
#include "JQ/UI/UIItem.h"
#include "UI/LevelItem.h"
#include "UI/MonsterUIItem.h"
#include "UI/Popup_Level.h"
#include "UI/Popup_LevelReady.h"
#include "UI/Popup_SoilderSelect.h"
#include "UI/RewardItem.h"
#include "UI/SoilderUiItem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/resources/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace Content {

namespace {

using engine::SceneObject;
using engine::Vector2;
using namespace Road;

constexpr int SquadSlots = 5;

engine::Button* CloseButton(SceneObject* panel, const std::string& name, Vector2 position) {
    engine::Button* close = AddButton(panel, name, "Ui_btn_red_small", position, {72, 72});
    AddText(Stretched("Text", close->GetSceneObject()), 36, Paper, true)->SetText("X");
    return close;
}

// A horizontal list: a masked viewport with its content laid out left to right.
engine::ScrollRect* HorizontalList(SceneObject* parent, const std::string& name, Vector2 position,
                                   Vector2 size, float spacing) {
    SceneObject* view = Element(name, parent, position, size);
    AddImage(view, "", engine::Color{0, 0, 0, 0.12f}, true);
    view->AddComponent<engine::RectMask2D>();
    SceneObject* content = engine::CreateUIObject("Content", view);
    auto* rect = engine::GetRectTransform(content);
    rect->SetAnchors({0, 0}, {0, 1});
    rect->SetPivot({0, 0.5f});
    rect->SetSizeDelta({size.x, 0});
    rect->SetAnchoredPosition({0, 0});
    auto* layout = content->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = spacing;
    layout->padding.left = 12;
    layout->padding.right = 12;
    layout->childAlignment = engine::TextAnchor::MiddleLeft;
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    layout->childForceExpandWidth = false;
    auto* fitter = content->AddComponent<engine::ContentSizeFitter>();
    fitter->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->content = rect;
    scroll->vertical = false;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    return scroll;
}

// ---- level map

// A level cell: face, number, three star marks, the marker of the level last entered.
JQ::LevelItem* LevelCell(SceneObject* parent, int index, Vector2 position) {
    SceneObject* o = Element("Level_" + std::to_string(index + 1), parent, position, {100, 100});
    engine::Image* face = AddImage(o, "Level_CellLocked", Paper, true);
    auto* button = o->AddComponent<engine::Button>();
    button->targetGraphic = face;
    SceneObject* done = Stretched("Completed", o);
    AddImage(done, "Level_Cell");
    SceneObject* lock = Stretched("Lock", o);
    AddImage(lock, "", engine::Color{0, 0, 0, 0});
    engine::Text* label = AddText(Element("Text", o, {0, 10}, {96, 44}), 30, Paper, true);
    auto* cell = o->AddComponent<JQ::LevelItem>();
    cell->button = button;
    cell->levelTxt = label;
    cell->lockObj = lock;
    cell->completedObj = done;
    for (int i = 0; i < 3; ++i) {
        SceneObject* star = Element("Star" + std::to_string(i), o, {-26.0f + 26.0f * i, -28}, {26, 26});
        AddImage(star, "Level_Star");
        cell->stars.emplace_back(star);
    }
    SceneObject* here = Element("Here", o, {0, 67}, {40, 40});
    AddImage(here, "Level_Here");
    cell->here = engine::GetRectTransform(here);
    return cell;
}

// An arrow button with its enabled and disabled looks; the right one points the other way.
engine::Button* Arrow(SceneObject* panel, const std::string& name, Vector2 position, bool right,
                      engine::Ref<SceneObject>& ena, engine::Ref<SceneObject>& dis) {
    SceneObject* o = Element(name, panel, position, {76, 76});
    engine::Image* face = AddImage(o, "", engine::Color{1, 1, 1, 0}, true);
    auto* button = o->AddComponent<engine::Button>();
    button->targetGraphic = face;
    button->transition = engine::Selectable::Transition::None;
    SceneObject* on = Stretched("Ena", o);
    AddImage(on, "Level_Arrow");
    SceneObject* off = Stretched("Dis", o);
    AddImage(off, "Level_ArrowGray");
    if (right) o->GetTransform().localScale = {-1, 1, 1};
    ena = on;
    dis = off;
    return button;
}

// The map: three rows of cells (the chapter's three stages), the covers over stages two and
// three with their boss markers, the title between the arrows.
void BuildLevelMap(SceneObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto* popup = root.AddComponent<JQ::Popup_Level>();
    Backdrop(&root, 0.6f);
    SceneObject* panel = Element("Panel", &root, {0, 0}, {1200, 660});
    AddImage(panel, "Panel", Paper, true);
    popup->shu = panel;

    SceneObject* title = Element("Title", panel, {0, 285}, {420, 64});
    AddImage(title, "", engine::Color{0.24f, 0.2f, 0.3f, 0.85f});
    popup->chapterTxt = AddText(title, 38, Paper, true);
    popup->leftBtn = Arrow(panel, "Btn_Left", {-270, 285}, false, popup->leftEna, popup->leftDis);
    popup->rightBtn = Arrow(panel, "Btn_Right", {270, 285}, true, popup->rightEna, popup->rightDis);
    popup->btns_close.emplace_back(CloseButton(panel, "Btn_CloseLevel", {565, 295}));

    const float rows[3] = {165, 10, -145};
    const int firstOfRow[4] = {0, 8, 16, JQ::Const::MaxLevel};
    for (int row = 0; row < 3; ++row) {
        SceneObject* line = Element("Stage" + std::to_string(row + 1), panel, {0, rows[row]}, {1120, 150});
        for (int i = firstOfRow[row]; i < firstOfRow[row + 1]; ++i)
            popup->levelItems.emplace_back(LevelCell(line, i, {-455.0f + 130.0f * (i - firstOfRow[row]), 0}));
        if (row == 0) continue;
        SceneObject* mask = Stretched("StageMask", line);
        AddImage(mask, "Level_Mask", Paper, true);  // covered cells cannot be pressed
        SceneObject* boss = Element("Boss", line, {515, 0}, {90, 90});
        SceneObject* on = Stretched("Ena", boss);
        AddImage(on, row == 1 ? "Boss2" : "Boss3");
        SceneObject* off = Stretched("Dis", boss);
        AddImage(off, row == 1 ? "Boss2_Gray" : "Boss3_Gray");
        if (row == 1) {
            popup->stageMask2 = mask;
            popup->boss2Ena = on;
            popup->boss2Dis = off;
        } else {
            popup->stageMask3 = mask;
            popup->boss3Ena = on;
            popup->boss3Dis = off;
        }
    }
    Animate(root, popup);
}

// ---- level preview

void BuildMonsterRow(SceneObject& obj) {
    obj.AddComponent<engine::RectTransform>();
    engine::GetRectTransform(&obj)->SetSizeDelta({96, 96});
    AddImage(&obj, "Panel_Dark");
    SceneObject* icon = Element("Icon", &obj, {0, 0}, {84, 84});
    obj.AddComponent<JQ::MonsterUIItem>()->icon = AddImage(icon, "");
}

void BuildRewardRow(SceneObject& obj) {
    obj.AddComponent<engine::RectTransform>();
    engine::GetRectTransform(&obj)->SetSizeDelta({120, 140});
    AddImage(&obj, "Panel_Dark");
    SceneObject* lightObj = Element("Light", &obj, {0, 14}, {110, 110});
    auto* light = lightObj->AddComponent<engine::SkeletonAnimation>();
    light->skeletonDataId = "reward_light";
    light->startingLoop = false;
    lightObj->SetActive(false);
    SceneObject* iconObj = Element("Icon", &obj, {0, 14}, {84, 84});
    engine::Image* icon = AddImage(iconObj, "");
    engine::Text* amount = AddText(Element("Amount", &obj, {0, -46}, {116, 36}), 26, Paper, true);
    auto* row = obj.AddComponent<JQ::RewardItem>();
    row->rewardLight = light;
    row->icon = icon;
    row->amount = amount;
}

engine::Text* Caption(SceneObject* parent, const std::string& key, Vector2 position, Vector2 size,
                      int fontSize) {
    return AddTerm(Element("Caption", parent, position, size), key, fontSize, Ink, false);
}

// The sweep panel over the preview: the count between min/less and more/max, the energy it
// costs, the confirm button with its disabled look.
void BuildSweepPanel(SceneObject* parent, JQ::Popup_LevelReady* popup) {
    SceneObject* panel = Element("SweepPanel", parent, {0, 0}, {640, 400});
    Backdrop(panel, 0.35f);
    SceneObject* face = Element("Face", panel, {0, 0}, {640, 400});
    AddImage(face, "Panel", Paper, true);
    Caption(face, "Popup_Text_SweepCount", {0, 150}, {520, 56}, 34);

    auto bind = [popup](engine::Button* b, void (JQ::Popup_LevelReady::*m)()) {
        b->onClick.AddListener(popup, m);
    };
    bind(AddButton(face, "Btn_Min", "Ui_btn_blue_small", {-235, 55}, {110, 64}, "Button_Name_Min", 26),
         &JQ::Popup_LevelReady::OnClick_Min);
    engine::Button* less = AddButton(face, "Btn_Reduce", "Ui_btn_blue_small", {-110, 55}, {84, 64});
    AddText(Stretched("Text", less->GetSceneObject()), 40, Paper, true)->SetText("-");
    bind(less, &JQ::Popup_LevelReady::OnClick_Reduce);
    SceneObject* count = Element("Count", face, {0, 55}, {110, 64});
    AddImage(count, "", engine::Color{0, 0, 0, 0.15f});
    popup->countTxt = AddText(count, 38, Ink, false);
    engine::Button* more = AddButton(face, "Btn_Add", "Ui_btn_blue_small", {110, 55}, {84, 64});
    AddText(Stretched("Text", more->GetSceneObject()), 40, Paper, true)->SetText("+");
    bind(more, &JQ::Popup_LevelReady::OnClick_Add);
    bind(AddButton(face, "Btn_Max", "Ui_btn_blue_small", {235, 55}, {110, 64}, "Button_Name_Max", 26),
         &JQ::Popup_LevelReady::OnClick_Max);

    AddImage(Element("EnergyIcon", face, {-50, -35}, {52, 52}), "Energy");
    popup->costTxt = AddText(Element("Cost", face, {40, -35}, {140, 52}), 34, Ink, false);

    engine::Button* go =
        AddButton(face, "Btn_Sweep", "Ui_btn_green", {0, -135}, {240, 84}, "Button_Name_Sweep");
    bind(go, &JQ::Popup_LevelReady::OnClick_Sweep);
    engine::Button* goDis =
        AddButton(face, "Btn_SweepDis", "Ui_btn_gray", {0, -135}, {240, 84}, "Button_Name_Sweep");
    bind(goDis, &JQ::Popup_LevelReady::OnClick_SweepPanelDis);
    popup->sweepPanelBtn = go->GetSceneObject();
    popup->sweepPanelBtn_Dis = goDis->GetSceneObject();
    bind(CloseButton(face, "Btn_CloseSweep", {300, 180}), &JQ::Popup_LevelReady::OnClose_SweepPanel);
    popup->sweepPanel = panel;
}

void BuildLevelPreview(SceneObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto* popup = root.AddComponent<JQ::Popup_LevelReady>();
    Backdrop(&root, 0.6f);
    SceneObject* panel = Element("Panel", &root, {0, -10}, {900, 620});
    AddImage(panel, "Panel", Paper, true);
    popup->btns_close.emplace_back(CloseButton(panel, "Btn_ClosePreview", {415, 275}));

    SceneObject* title = Element("Title", panel, {0, 262}, {300, 70});
    AddImage(title, "", engine::Color{0.24f, 0.2f, 0.3f, 0.85f});
    popup->levelTxt = AddText(title, 44, Paper, true);
    for (int i = 0; i < 3; ++i) {
        SceneObject* star = Element("Star" + std::to_string(i), panel, {-56.0f + 56.0f * i, 195}, {48, 48});
        AddImage(star, "Level_Star");
        popup->stars.emplace_back(star);
    }

    Caption(panel, "Popup_Text_Monsters", {0, 140}, {600, 44}, 30);
    popup->monsterScrollRect = HorizontalList(panel, "Monsters", {0, 70}, {780, 110}, 12);
    popup->monsterUIItem = {"MonsterUIItem", BuildMonsterRow, true};
    Caption(panel, "Popup_Text_Rewards", {0, 0}, {600, 44}, 30);
    popup->rewardScrollRect = HorizontalList(panel, "Rewards", {0, -95}, {780, 156}, 12);
    popup->rewardItem = {"RewardItem", BuildRewardRow, true};

    popup->troopBtn =
        AddButton(panel, "Btn_Troop", "Ui_btn_blue", {-180, -240}, {260, 88}, "Button_Name_Troop");
    popup->fightBtn =
        AddButton(panel, "Btn_Fight", "Ui_btn_green", {180, -240}, {260, 88}, "Button_Name_Fight");
    popup->sweepBtn =
        AddButton(panel, "Btn_SweepPanel", "Ui_btn_orange", {180, -240}, {260, 88}, "Button_Name_Sweep");

    // Gold first: the sweep's gold flies to it.
    SceneObject* bar = Element("Currencies", &root, {0, 0}, {460, 60});
    auto* barRect = engine::GetRectTransform(bar);
    barRect->SetAnchors({1, 1}, {1, 1});
    barRect->SetAnchoredPosition({-250, -45});
    auto* layout = bar->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = 20;
    layout->childAlignment = engine::TextAnchor::MiddleRight;
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    layout->childForceExpandWidth = false;
    popup->currencyContainer = bar;
    popup->currencyTypes = {JQ::CurrencyType::Gold, JQ::CurrencyType::Energy};

    BuildSweepPanel(panel, popup);
    Animate(root, popup);
}

// ---- squad selection

engine::SkeletonAnimation* Figure(SceneObject* parent, const std::string& name, Vector2 size) {
    SceneObject* o = Element(name, parent, {0, 0}, size);
    auto* skeleton = o->AddComponent<engine::SkeletonAnimation>();
    skeleton->unscaledTime = true;
    auto* portrait = o->AddComponent<SkeletonPortrait>();
    portrait->skeleton = skeleton;
    portrait->image = AddImage(o, "");
    return skeleton;
}

JQ::UIItem* Slot(SceneObject* parent, int index, Vector2 position) {
    SceneObject* o = Element("Slot_" + std::to_string(index), parent, position, {136, 172});
    engine::Image* face = AddImage(o, "TrainBg", Paper, true);
    auto* button = o->AddComponent<engine::Button>();
    button->targetGraphic = face;
    SceneObject* figureParent = Element("Figure", o, {0, 0}, {120, 120});
    engine::SkeletonAnimation* figure = Figure(figureParent, "Skeleton", {120, 120});
    SceneObject* empty = Stretched("Empty", o);
    AddImage(empty, "Slot");
    auto* item = o->AddComponent<JQ::UIItem>();
    item->skeletons.Add(0, figure);
    item->gameObjects.Add(0, empty);
    item->buttons.Add(0, button);
    return item;
}

void BuildSoldierCell(SceneObject& obj) {
    obj.AddComponent<engine::RectTransform>();
    engine::GetRectTransform(&obj)->SetSizeDelta({128, 162});
    engine::Image* bg = AddImage(&obj, "", Paper, true);
    auto* button = obj.AddComponent<engine::Button>();
    button->targetGraphic = bg;
    button->transition = engine::Selectable::Transition::None;
    engine::Image* icon = AddImage(Element("Icon", &obj, {0, 8}, {108, 108}), "");
    SceneObject* mark = Element("Selected", &obj, {40, -56}, {44, 44});
    AddImage(mark, "Selected");
    auto* cell = obj.AddComponent<JQ::SoilderUiItem>();
    cell->bg = bg;
    cell->icon = icon;
    cell->selectObj = mark;
}

void BuildSquadSelection(SceneObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto* popup = root.AddComponent<JQ::Popup_SoilderSelect>();
    Backdrop(&root, 0.6f);
    SceneObject* panel = Element("Panel", &root, {0, 0}, {1140, 660});
    AddImage(panel, "Panel", Paper, true);
    popup->btns_close.emplace_back(CloseButton(panel, "Btn_CloseSquad", {535, 295}));
    SceneObject* title = Element("Title", panel, {0, 285}, {560, 64});
    AddImage(title, "", engine::Color{0.24f, 0.2f, 0.3f, 0.85f});
    AddTerm(title, "Popup_Name_SoilderSelect", 36, Paper, true);

    SceneObject* slots = Element("Slots", panel, {0, 150}, {1000, 180});
    for (int i = 0; i < SquadSlots; ++i)
        popup->UIItems.emplace_back(Slot(slots, i, {-340.0f + 170.0f * i, 0}));
    Caption(panel, "Popup_Text_SquadHint", {0, 32}, {900, 44}, 28);

    engine::ScrollRect* list = HorizontalList(panel, "Soldiers", {0, -100}, {1040, 184}, 14);
    popup->scrollRect = list;
    popup->_soilderItemTemplate = {"SoilderUiItem", BuildSoldierCell, true};
    popup->_soilderItemParent = list->content->GetSceneObject();

    popup->okBtn = AddButton(panel, "Btn_Ok", "Ui_btn_green", {0, -265}, {260, 88}, "Button_Name_Ok");

    // The figure under the pointer while dragging, above everything in the popup.
    SceneObject* drag = Element("Drag", &root, {0, 0}, {128, 128});
    popup->dragSkeleton = Figure(drag, "Skeleton", {128, 128});
    popup->dragSkeleton->GetSceneObject()->GetTransform().localScale = {1.1f, 1.1f, 1};

    Animate(root, popup);
}

}  // namespace

void RegisterRoadPopupTemplates() {
    engine::TemplateRegistry::Register({"Popup_Level", BuildLevelMap});
    engine::TemplateRegistry::Register({"Popup_LevelReady", BuildLevelPreview});
    engine::TemplateRegistry::Register({"Popup_SoilderSelect", BuildSquadSelection});
}

}  // namespace Content
