/*
 * Builds the chapter map, the level preview with its sweep panel, and the squad selection. All
 * three take their frame from RoadShell, fill its body and store the widgets in the popup
 * component's fields. Monsters, rewards and soldiers are given as cell builders with a scroll
 * list, while level cells and squad slots are built here in a fixed number. The sweep panel
 * connects its buttons to the popup's methods itself; the preview's large buttons are only handed
 * over. Later siblings cover earlier ones, which several overlapping controls rely on.
 */
#include "Content/RoadPopups.h"

#include <string>

#include "Content/SkeletonLook.h"
#include "Content/UiKit.h"
#include "JQ/Constants/Const.h"
#include "JQ/Expansion/Expansion_Term.h"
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
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace Content {

namespace {

using namespace Ui;

constexpr int SquadSlots = 5;
const Color TitlePlate{0.24f, 0.2f, 0.3f, 0.85f};

// The frame of the road's popups: a "Panel" face, the title on a plate, a close button named
// for the popup so stacked popups can be told apart.
PopupShell RoadShell(SceneObject& root, JQ::UIPopup& popup, Vector2 panelSize, Vector2 panelOffset,
                     const Placement& titleAt, int titleSize, const std::string& closeName, Vector2 closeAt) {
    // No title text or term is passed, so the title starts blank: the map and the preview keep the
    // label to fill it themselves, and the squad selection binds a term to it.
    return BuildPopupShell(root, popup,
                           {.panelSize = panelSize,
                            .panelOffset = panelOffset,
                            .panelSprite = "Panel",
                            .titleSize = titleSize,
                            .titleBold = false,
                            .titlePlate = TitlePlate,
                            .titleAt = titleAt,
                            .closeName = closeName,
                            .closeAt = At(closeAt, {72, 72})});
}

// ---- level map

// A level cell: face, number, three star marks, the marker of the level last entered.
JQ::LevelItem* LevelCell(SceneObject* parent, int index, Vector2 position) {
    // The index counts from 0 and the name from 1, so index 0 becomes "Level_1".
    SceneObject* o = AddElement(parent, "Level_" + std::to_string(index + 1), At(position, {100, 100}));
    ButtonParts button = MakeButton(o, {.sprite = "Level_CellLocked", .withLabel = false});
    // Lies over the button's own locked face. Hiding it uncovers the locked look, so the button's
    // sprite never has to be swapped.
    SceneObject* done = AddImage(o, "Completed", Fill(), {.sprite = "Level_Cell"})->GetSceneObject();
    // Fully transparent, so switching it changes nothing on screen; the locked look comes from the
    // button's face.
    SceneObject* lock = AddImage(o, "Lock", Fill(), {.color = Color::Clear()})->GetSceneObject();
    engine::Text* label = AddText(o, "Text", At({0, 10}, {96, 44}), {.size = 30, .outline = true});
    auto* cell = o->AddComponent<JQ::LevelItem>();
    cell->button = button.button;
    cell->levelTxt = label;
    cell->lockObj = lock;
    cell->completedObj = done;
    // The marks stand at -26, 0 and 26 and are 26 wide, so they touch without overlapping. They
    // are stored from left to right.
    for (int i = 0; i < 3; ++i)
        cell->stars.emplace_back(AddImage(o, "Star" + std::to_string(i),
                                          At({-26.0f + 26.0f * i, -28}, {26, 26}), {.sprite = "Level_Star"})
                                     ->GetSceneObject());
    cell->here = AddImage(o, "Here", At({0, 67}, {40, 40}), {.sprite = "Level_Here"})->GetRectTransform();
    return cell;
}

// An arrow button with its enabled and disabled looks; the right one points the other way.
engine::Button* Arrow(SceneObject* panel, const std::string& name, Vector2 position, bool right,
                      engine::Ref<SceneObject>& ena, engine::Ref<SceneObject>& dis) {
    // The button itself is clear and only provides the area to press; what is seen are its two
    // children. They are written straight into the popup's fields through the reference
    // parameters, so the popup can switch between them.
    ButtonParts arrow = AddButton(panel, name, At(position, {76, 76}),
                                  {.sprite = "", .color = Color::Clear(), .withLabel = false});
    arrow.button->transition = engine::Selectable::Transition::None;
    SceneObject* o = arrow.button->GetSceneObject();
    ena = AddImage(o, "Ena", Fill(), {.sprite = "Level_Arrow"})->GetSceneObject();
    dis = AddImage(o, "Dis", Fill(), {.sprite = "Level_ArrowGray"})->GetSceneObject();
    // Mirrors the button with both pictures, so one set of sprites serves both directions. The
    // children are centred and stay in place.
    if (right) o->GetTransform().localScale = {-1, 1, 1};
    return arrow.button;
}

// The map: three rows of cells (the chapter's three stages), the covers over stages two and
// three with their boss markers, the title between the arrows.
void BuildLevelMap(SceneObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto* popup = root.AddComponent<JQ::Popup_Level>();
    PopupShell shell = RoadShell(root, *popup, {1200, 660}, {0, 0}, At({0, 285}, {420, 64}), 38,
                                 "Btn_CloseLevel", {565, 295});
    SceneObject* panel = shell.body;
    popup->shu = shell.panel;
    popup->chapterTxt = shell.title;
    popup->leftBtn = Arrow(panel, "Btn_Left", {-270, 285}, false, popup->leftEna, popup->leftDis);
    popup->rightBtn = Arrow(panel, "Btn_Right", {270, 285}, true, popup->rightEna, popup->rightDis);

    const float rows[3] = {165, 10, -145};
    // Row r holds the indices from entry r up to, but not including, entry r + 1, so three rows
    // need four bounds. Row 0 gets 0 to 7, shown as levels 1 to 8; MaxLevel closes the last row.
    const int firstOfRow[4] = {0, 8, 16, JQ::Const::MaxLevel};
    for (int row = 0; row < 3; ++row) {
        SceneObject* line =
            AddElement(panel, "Stage" + std::to_string(row + 1), At({0, rows[row]}, {1120, 150}));
        // Cells are appended in level order across the rows, so levelItems[i] is the cell with
        // index i. The eighth cell of a row stands at -470 + 7 * 124 = 398 and ends at 448, just
        // before the boss marker, which begins at 483. A ninth would stand at 522, underneath the
        // marker.
        for (int i = firstOfRow[row]; i < firstOfRow[row + 1]; ++i)
            popup->levelItems.emplace_back(LevelCell(line, i, {-470.0f + 124.0f * (i - firstOfRow[row]), 0}));
        // The first stage has no cover and no boss marker.
        if (row == 0) continue;
        // Covered cells cannot be pressed.
        SceneObject* mask = AddImage(line, "StageMask", Fill(), {.sprite = "Level_Mask", .touchable = true})
                                ->GetSceneObject();
        // Added after the cover, so the marker is drawn on top of it and stays visible while the
        // stage is covered.
        SceneObject* boss = AddElement(line, "Boss", At({525, 0}, {84, 84}));
        SceneObject* on =
            AddImage(boss, "Ena", Fill(), {.sprite = row == 1 ? "Boss2" : "Boss3"})->GetSceneObject();
        SceneObject* off = AddImage(boss, "Dis", Fill(), {.sprite = row == 1 ? "Boss2_Gray" : "Boss3_Gray"})
                               ->GetSceneObject();
        // Only rows 1 and 2 get this far, so the other branch is stage three.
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
}

// ---- level preview

void BuildMonsterRow(SceneObject& obj) {
    obj.AddComponent<engine::RectTransform>();
    engine::Place(&obj, At({0, 0}, {96, 96}));
    MakeImage(&obj, {.sprite = "Panel_Dark"});
    obj.AddComponent<JQ::MonsterUIItem>()->icon = AddImage(&obj, "Icon", At({0, 0}, {84, 84}), {});
}

// The light is created before the icon and therefore shines behind it. It starts switched off and
// is set not to loop, so whoever shows it gets a single run of the animation.
void BuildRewardRow(SceneObject& obj) {
    obj.AddComponent<engine::RectTransform>();
    engine::Place(&obj, At({0, 0}, {120, 140}));
    MakeImage(&obj, {.sprite = "Panel_Dark"});
    SceneObject* lightObj = AddElement(&obj, "Light", At({0, 14}, {110, 110}));
    auto* light = lightObj->AddComponent<engine::SkeletonAnimation>();
    light->skeletonDataId = "reward_light";
    light->startingLoop = false;
    lightObj->SetActive(false);
    engine::Image* icon = AddImage(&obj, "Icon", At({0, 14}, {84, 84}), {});
    engine::Text* amount = AddText(&obj, "Amount", At({0, -46}, {116, 36}), {.size = 26, .outline = true});
    auto* row = obj.AddComponent<JQ::RewardItem>();
    row->rewardLight = light;
    row->icon = icon;
    row->amount = amount;
}

// The objects made here share the name "Caption", and the preview has two of them under one
// parent, so a search by name cannot tell them apart.
engine::Text* Caption(SceneObject* parent, const std::string& key, Vector2 position, Vector2 size,
                      int fontSize) {
    return AddText(parent, "Caption", At(position, size), {.term = key, .size = fontSize, .color = Ink});
}

// The sweep panel over the preview: the count between min/less and more/max, the energy it
// costs, the confirm button with its disabled look.
void BuildSweepPanel(SceneObject* parent, JQ::Popup_LevelReady* popup) {
    SceneObject* panel = AddElement(parent, "SweepPanel", At({0, 0}, {640, 400}));
    // The mask and the face both take touches, so a tap between the sweep controls does not reach
    // the lists and buttons of the preview underneath.
    AddImage(panel, "Mask", Fill(), {.color = Color{0, 0, 0, 0.35f}, .touchable = true});
    SceneObject* face =
        AddImage(panel, "Face", At({0, 0}, {640, 400}), {.sprite = "Panel", .touchable = true})
            ->GetSceneObject();
    Caption(face, "Popup_Text_SweepCount", {0, 150}, {520, 56}, 34);

    // Connects a click to a method of this popup and returns the button, so a caller that needs
    // the button later can keep it in the same statement.
    auto bind = [popup](const ButtonParts& b, void (JQ::Popup_LevelReady::*m)()) {
        b.button->onClick.AddListener(popup, m);
        return b.button;
    };
    // The four count buttons start as copies of this and differ only in their label. Min and max
    // are bound to terms; the signs are plain text, the same in every language, and are set at 40
    // instead of 26.
    const ButtonDef small{.sprite = "Ui_btn_blue_small", .labelSize = 26};
    ButtonDef minDef = small, maxDef = small, lessDef = small, moreDef = small;
    minDef.term = "Button_Name_Min";
    maxDef.term = "Button_Name_Max";
    lessDef.text = "-";
    moreDef.text = "+";
    lessDef.labelSize = moreDef.labelSize = 40;
    bind(AddButton(face, "Btn_Min", At({-235, 55}, {110, 64}), minDef), &JQ::Popup_LevelReady::OnClick_Min);
    bind(AddButton(face, "Btn_Reduce", At({-110, 55}, {84, 64}), lessDef),
         &JQ::Popup_LevelReady::OnClick_Reduce);
    SceneObject* count =
        AddImage(face, "Count", At({0, 55}, {110, 64}), {.color = Color{0, 0, 0, 0.15f}})->GetSceneObject();
    popup->countTxt = MakeText(count, {.size = 38, .color = Ink});
    bind(AddButton(face, "Btn_Add", At({110, 55}, {84, 64}), moreDef), &JQ::Popup_LevelReady::OnClick_Add);
    bind(AddButton(face, "Btn_Max", At({235, 55}, {110, 64}), maxDef), &JQ::Popup_LevelReady::OnClick_Max);

    AddImage(face, "EnergyIcon", At({-50, -35}, {52, 52}), {.sprite = "Energy"});
    popup->costTxt = AddText(face, "Cost", At({40, -35}, {140, 52}), {.size = 34, .color = Ink});

    engine::Button* go =
        bind(AddButton(face, "Btn_Sweep", At({0, -135}, {240, 84}),
                       {.sprite = "Ui_btn_green", .term = "Button_Name_Sweep", .labelSize = 32}),
             &JQ::Popup_LevelReady::OnClick_Sweep);
    // Lies exactly over the green button, so the popup has to show one of the two. The gray one
    // has a handler of its own, which lets a press on it be answered instead of being ignored.
    engine::Button* goDis =
        bind(AddButton(face, "Btn_SweepDis", At({0, -135}, {240, 84}),
                       {.sprite = "Ui_btn_gray", .term = "Button_Name_Sweep", .labelSize = 32}),
             &JQ::Popup_LevelReady::OnClick_SweepPanelDis);
    popup->sweepPanelBtn = go->GetSceneObject();
    popup->sweepPanelBtn_Dis = goDis->GetSceneObject();
    // Closes only the sweep panel; the preview has its own close button from RoadShell.
    bind(AddCloseButton(face, "Btn_CloseSweep", At({300, 180}, {72, 72})),
         &JQ::Popup_LevelReady::OnClose_SweepPanel);
    // The popup gets the outermost object, so a single switch hides the mask, the face and all the
    // controls.
    popup->sweepPanel = panel;
}

// Arranged from top to bottom: title and stars, monsters, rewards, then the large buttons. The
// rows of both lists are left to the popup, which gets a scroll rect and a cell builder for each.
void BuildLevelPreview(SceneObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto* popup = root.AddComponent<JQ::Popup_LevelReady>();
    // The close button sits at (415, 275) from the panel's centre, which is 10 below the screen's.
    PopupShell shell = RoadShell(root, *popup, {900, 620}, {0, -10}, At({0, 262}, {300, 70}), 44,
                                 "Btn_ClosePreview", {415, 275});
    SceneObject* panel = shell.body;
    popup->levelTxt = shell.title;
    for (int i = 0; i < 3; ++i)
        popup->stars.emplace_back(AddImage(panel, "Star" + std::to_string(i),
                                           At({-56.0f + 56.0f * i, 195}, {48, 48}), {.sprite = "Level_Star"})
                                      ->GetSceneObject());

    Caption(panel, "Popup_Text_Monsters", {0, 140}, {600, 44}, 30);
    // Seven cells of 96 with gaps of 12 take 744 of the 780 available; an eighth makes it 852 and
    // the list has to scroll.
    popup->monsterScrollRect = AddScrollList(panel, "Monsters", At({0, 70}, {780, 110}), {.spacing = 12});
    popup->monsterUIItem = {"MonsterUIItem", BuildMonsterRow, true};
    Caption(panel, "Popup_Text_Rewards", {0, 0}, {600, 44}, 30);
    popup->rewardScrollRect = AddScrollList(panel, "Rewards", At({0, -95}, {780, 156}), {.spacing = 12});
    popup->rewardItem = {"RewardItem", BuildRewardRow, true};

    auto bigButton = [panel](const std::string& name, const std::string& sprite, Vector2 at,
                             const std::string& term) {
        return AddButton(panel, name, At(at, {260, 88}), {.sprite = sprite, .term = term, .labelSize = 32})
            .button;
    };
    popup->troopBtn = bigButton("Btn_Troop", "Ui_btn_blue", {-180, -240}, "Button_Name_Troop");
    popup->fightBtn = bigButton("Btn_Fight", "Ui_btn_green", {180, -240}, "Button_Name_Fight");
    // Shares its place with the fight button and is added later, so it would cover that one if
    // both were shown. The popup holds both and chooses.
    popup->sweepBtn = bigButton("Btn_SweepPanel", "Ui_btn_orange", {180, -240}, "Button_Name_Sweep");

    // Gold first: the sweep's gold flies to it.
    popup->currencyContainer = AddCurrencyBar(&root)->GetSceneObject();
    popup->currencyTypes = {JQ::CurrencyType::Gold, JQ::CurrencyType::Energy};

    // Built last in the panel, so it lies over the lists and the large buttons. The currency bar
    // hangs on the root after the panel, so the sweep panel does not cover it and the gold counter
    // stays in view.
    BuildSweepPanel(panel, popup);
}

// ---- squad selection

engine::SkeletonAnimation* Figure(SceneObject* parent, const std::string& name, Vector2 size) {
    // Puts the image, the skeleton and the portrait on one object and links the portrait to the
    // other two. The image has no sprite of its own here.
    engine::Image* image = AddImage(parent, name, At({0, 0}, size), {});
    SceneObject* o = image->GetSceneObject();
    auto* skeleton = o->AddComponent<engine::SkeletonAnimation>();
    // Keeps the figure moving while the game's time scale is 0.
    skeleton->unscaledTime = true;
    auto* portrait = o->AddComponent<SkeletonPortrait>();
    portrait->skeleton = skeleton;
    portrait->image = image;
    return skeleton;
}

// A slot is a general UIItem whose parts are found by number, not by name. Each kind has its own
// table, so the figure, the empty look and the button can all use key 0; the popup must ask for
// the same key.
JQ::UIItem* Slot(SceneObject* parent, int index, Vector2 position) {
    SceneObject* o = AddElement(parent, "Slot_" + std::to_string(index), At(position, {136, 172}));
    ButtonParts button = MakeButton(o, {.sprite = "TrainBg", .withLabel = false});
    SceneObject* figureParent = AddElement(o, "Figure", At({0, 0}, {120, 120}));
    engine::SkeletonAnimation* figure = Figure(figureParent, "Skeleton", {120, 120});
    // Fills the slot and is added after the figure, so it lies over it. Hiding it reveals the
    // figure.
    SceneObject* empty = AddImage(o, "Empty", Fill(), {.sprite = "Slot"})->GetSceneObject();
    auto* item = o->AddComponent<JQ::UIItem>();
    item->skeletons.Add(0, figure);
    item->gameObjects.Add(0, empty);
    item->buttons.Add(0, button.button);
    return item;
}

void BuildSoldierCell(SceneObject& obj) {
    obj.AddComponent<engine::RectTransform>();
    engine::Place(&obj, At({0, 0}, {128, 162}));
    ButtonParts button = MakeButton(&obj, {.sprite = "", .withLabel = false});
    // The button's image is also the cell's background, so the button must not tint or swap it on
    // its own.
    button.button->transition = engine::Selectable::Transition::None;
    engine::Image* icon = AddImage(&obj, "Icon", At({0, 8}, {108, 108}), {});
    SceneObject* mark =
        AddImage(&obj, "Selected", At({40, -56}, {44, 44}), {.sprite = "Selected"})->GetSceneObject();
    auto* cell = obj.AddComponent<JQ::SoilderUiItem>();
    cell->bg = button.image;
    cell->icon = icon;
    cell->selectObj = mark;
}

// Slots on top, the hint below them, then the list of soldiers and the confirm button. The dragged
// figure is kept outside the panel so that it can pass over all of them.
void BuildSquadSelection(SceneObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto* popup = root.AddComponent<JQ::Popup_SoilderSelect>();
    PopupShell shell = RoadShell(root, *popup, {1140, 660}, {0, 0}, At({0, 285}, {560, 64}), 36,
                                 "Btn_CloseSquad", {535, 295});
    SceneObject* panel = shell.body;
    // RoadShell has no parameter for a title term, so the title is bound here, after the frame
    // exists.
    JQ::Expansion::TermText(shell.title, "Popup_Name_SoilderSelect");

    SceneObject* slots = AddElement(panel, "Slots", At({0, 150}, {1000, 180}));
    // Five slots stand at -340, -170, 0, 170 and 340. Each is 136 wide, which leaves gaps of 34,
    // and UIItems keeps them from left to right. Another slot would need a new starting position
    // to keep the row centred.
    for (int i = 0; i < SquadSlots; ++i)
        popup->UIItems.emplace_back(Slot(slots, i, {-340.0f + 170.0f * i, 0}));
    // Two lines fit between the slots and the list, for the languages whose hint runs long.
    AddText(panel, "Caption", At({0, 28}, {1000, 64}),
            {.term = "Popup_Text_SquadHint", .size = 28, .color = Ink, .bestFitMin = 18});

    engine::ScrollRect* list = AddScrollList(panel, "Soldiers", At({0, -100}, {1040, 184}), {.spacing = 14});
    popup->scrollRect = list;
    popup->_soilderItemTemplate = {"SoilderUiItem", BuildSoldierCell, true};
    // Cells belong under the list's content, the part that moves when scrolling, and not under the
    // list object itself.
    popup->_soilderItemParent = list->content->GetSceneObject();

    popup->okBtn = AddButton(panel, "Btn_Ok", At({0, -265}, {260, 88}),
                             {.sprite = "Ui_btn_green", .term = "Button_Name_Ok", .labelSize = 32})
                       .button;

    // The figure under the pointer while dragging, above everything in the popup.
    SceneObject* drag = AddElement(&root, "Drag", At({0, 0}, {128, 128}));
    popup->dragSkeleton = Figure(drag, "Skeleton", {128, 128});
    // Scales the figure and not its Drag parent, so the parent can be moved without touching the
    // size. At 1.1 the 128 wide figure appears about 141 wide, larger than the 120 of a slot's
    // figure.
    popup->dragSkeleton->GetSceneObject()->GetTransform().localScale = {1.1f, 1.1f, 1};
}

}  // namespace

// The spelling of each name is part of its key, so "Popup_SoilderSelect" has to be asked for
// exactly as written.
void RegisterRoadPopupTemplates() {
    engine::TemplateRegistry::Register({"Popup_Level", BuildLevelMap});
    engine::TemplateRegistry::Register({"Popup_LevelReady", BuildLevelPreview});
    engine::TemplateRegistry::Register({"Popup_SoilderSelect", BuildSquadSelection});
}

}  // namespace Content
