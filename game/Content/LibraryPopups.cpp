/*
 * Builds the library popup and the prize wheel as trees of UI objects. Each builder puts the popup
 * component on the root, gets its frame from Shell, fills the frame's body and stores the widgets
 * in the popup's fields, which is how the popup reaches them later. The library receives a recipe
 * for its cells, while the wheel's sectors are built at once from a fixed table. Siblings added
 * later are drawn over earlier ones, so the order of the calls is part of the layout.
 */
#include "Content/LibraryPopups.h"

#include <string>

#include "Content/KeepUpright.h"
#include "Content/UiKit.h"
#include "JQ/Expansion/Expansion_Term.h"
#include "JQ/Managers/Manager_ResourceAsset.h"
#include "JQ/Managers/Managers.h"
#include "JQ/UI/UISelectGroup.h"
#include "JQ/UI/UISelectItem.h"
#include "UI/LibrayItem.h"
#include "UI/Popup_Library.h"
#include "UI/Popup_Wheel.h"
#include "UI/PrizeWheelItem.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/FileAssets.h"
#include "engine/resources/TemplateRegistry.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Content {

namespace {

using namespace Ui;
using JQ::Expansion::TermText;

const Color TitlePlate{0.24f, 0.2f, 0.3f, 0.85f};
const Color Shade{0, 0, 0, 0.12f};

// Places the title and the close button from the panel's size, measured from its centre: the title
// 45 below the top edge, the button 35 in from the top right corner. The library's 1160x610 panel
// has its edges at 580 and 305, which gives (0, 260) for the title and (545, 270) for the button.
PopupShell Shell(SceneObject& root, JQ::UIPopup& popup, Vector2 panelSize, Vector2 panelOffset,
                 const std::string& titleTerm, const std::string& closeName, bool closeHides) {
    const float top = panelSize.y / 2;
    const float right = panelSize.x / 2;
    return BuildPopupShell(root, popup,
                           {.panelSize = panelSize,
                            .panelOffset = panelOffset,
                            .panelSprite = "Panel",
                            .titleTerm = titleTerm,
                            .titleSize = 38,
                            .titleBold = false,
                            .titlePlate = TitlePlate,
                            .titleAt = At({0, top - 45}, {420, 64}),
                            .closeName = closeName,
                            .closeAt = At({right - 35, top - 35}, {72, 72}),
                            .closeHides = closeHides});
}

// Returns the dot switched off, so a marker stays hidden until the component that receives it
// turns it on.
SceneObject* RedDot(SceneObject* parent, Vector2 position) {
    SceneObject* dot =
        AddImage(parent, "Pip", At(position, {32, 32}), {.sprite = "RedDot"})->GetSceneObject();
    dot->SetActive(false);
    return dot;
}

// ---- library

void BuildLibraryCell(SceneObject& obj) {
    obj.AddComponent<engine::RectTransform>();
    engine::Place(&obj, At({0, 0}, {100, 132}));
    ButtonParts face = MakeButton(&obj, {.sprite = "Library_CellGray", .withLabel = false});
    // The button leaves its face alone when pressed or disabled; the face is handed to the cell
    // below, together with the sprites it may show.
    face.button->transition = engine::Selectable::Transition::None;
    engine::Image* iconBg = AddImage(&obj, "IconBg", At({0, 14}, {84, 84}), {.sprite = "Library_IconBg"});
    engine::Image* icon = AddImage(&obj, "Icon", At({0, 14}, {74, 74}), {});
    engine::Text* name = AddText(&obj, "Name", At({0, -46}, {96, 32}),
                                 {.size = 19, .outline = true, .bestFitMin = 11, .wrap = false});
    SceneObject* lock =
        AddImage(&obj, "Lock", At({0, 14}, {46, 46}), {.sprite = "Library_Lock"})->GetSceneObject();
    // The reward takes the same strip as the name, 96x32 at (0, -46). With both active, the
    // reward's plate would be drawn over the name, so the cell gets them as separate fields to
    // switch.
    SceneObject* reward = AddElement(&obj, "UnlockReward", At({0, -46}, {96, 32}));
    AddImage(reward, "Plate", Fill(), {.color = Color{0, 0, 0, 0.4f}});
    AddImage(reward, "Gold", At({-30, 0}, {26, 26}), {.sprite = "Gold"});
    engine::Text* amount = AddText(reward, "Amount", At({12, 0}, {60, 30}), {.size = 20, .outline = true});
    SceneObject* select =
        AddImage(&obj, "Select", Fill(-4, -4, -4, -4), {.sprite = "Library_Select"})->GetSceneObject();
    // The dot reaches 6 past the cell's top edge: 56 + 16 = 72 against a half height of 66. The
    // grid's top padding of 12 leaves room for that in the first row, where the mask would
    // otherwise cut it.
    SceneObject* pip = RedDot(&obj, {40, 56});

    auto* cell = obj.AddComponent<JQ::LibrayItem>();
    cell->btn = face.button;
    cell->bg = face.image;
    // Entries are told apart by position alone: gray, soldier, monster here, and plain, unlocked
    // for the icon's background. Keep the order when replacing a sprite.
    cell->bg_Sprites = {AtlasSprite("Library_CellGray"), AtlasSprite("Library_CellSoldier"),
                        AtlasSprite("Library_CellMonster")};
    cell->iconBg_Sprites = {AtlasSprite("Library_IconBg"), AtlasSprite("Library_IconBgUnlocked")};
    cell->iconBg = iconBg;
    cell->icon = icon;
    cell->nameText = name;
    cell->lockObj = lock;
    cell->unlockReward = reward;
    cell->unlockRewardText = amount;
    cell->selectObj = select;
    cell->pip = pip;
}

// A tab: its face switches between the selected and the plain look.
JQ::UISelectItem* Tab(SceneObject* parent, const std::string& name, Vector2 position,
                      const std::string& term) {
    // Starts with the gray face, the same sprite as the unselected look, so a tab that has not
    // been switched yet already looks unselected.
    ButtonParts b = AddButton(parent, name, At(position, {200, 68}),
                              {.sprite = "Ui_btn_gray", .term = term, .labelSize = 30});
    auto* tab = b.button->GetSceneObject()->AddComponent<JQ::UISelectItem>();
    tab->Btn = b.button;
    JQ::SwitchImage look;
    look.Image = b.image;
    look.NeedImageSprite = true;
    look.ImageSprite.Select = AtlasSprite("Ui_btn_orange");
    look.ImageSprite.Unselect = AtlasSprite("Ui_btn_gray");
    // The list stores a copy, so the look has to be complete before this call; later changes to
    // the local one would not reach the tab.
    tab->images.push_back(look);
    return tab;
}

// The grid of cells: a masked view over a grid that grows downwards with its cells.
engine::ScrollRect* Grid(SceneObject* parent, const Placement& at) {
    // The backing takes touches itself, so a drag that begins in a gap between two cells still
    // lands on the scrolling view.
    SceneObject* view = AddImage(parent, "Grid", at, {.color = Shade, .touchable = true})->GetSceneObject();
    view->AddComponent<engine::RectMask2D>();
    // The anchors span the view's top edge and the pivot lies on it, so added height extends
    // downwards and the first row stays put. With stretched anchors the width of 0 means exactly
    // as wide as the view.
    SceneObject* content =
        AddElement(view, "Content", Placement{{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, at.size.y}});
    auto* grid = content->AddComponent<engine::GridLayoutGroup>();
    // Five columns need 5 * 100 + 4 * 6 + 2 + 2 = 528, which fits the library's 534 wide view.
    // Changing the cell size, the spacing or the column count means checking this sum again,
    // because the view does not scroll sideways.
    grid->cellSize = {100, 132};
    grid->spacing = {6, 12};
    grid->padding = {.left = 2, .right = 2, .top = 12, .bottom = 12};
    grid->childAlignment = engine::TextAnchor::UpperCenter;
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 5;
    // Sets the content's height from its rows, which gives the scroll rect its range. Three rows
    // need 3 * 132 + 2 * 12 + 24 = 444, so a 430 high view starts to scroll at the third. The
    // width is left to the anchors.
    content->AddComponent<engine::ContentSizeFitter>()->verticalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->content = engine::GetRectTransform(content);
    scroll->horizontal = false;
    scroll->vertical = true;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    return scroll;
}

// Tabs and grid go on the left, the detail panel on the right. Parts that are shown or hidden
// together share one parent, so the popup switches a single object for each group.
void BuildLibrary(SceneObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto* popup = root.AddComponent<JQ::Popup_Library>();
    PopupShell shell =
        Shell(root, *popup, {1160, 610}, {0, -32}, "Popup_Name_Library", "Btn_CloseLibrary", true);
    SceneObject* panel = shell.body;

    SceneObject* tabs = AddElement(panel, "Tabs", At({-283, 200}, {520, 80}));
    auto* group = tabs->AddComponent<JQ::UISelectGroup>();
    // The tabs are told apart by their place in this list: soldiers first, monsters second.
    group->tabs.emplace_back(Tab(tabs, "Btn_TabSoldier", {-130, 0}, "Popup_Text_LibrarySoldiers"));
    JQ::UISelectItem* monsters = Tab(tabs, "Btn_TabMonster", {100, 0}, "Popup_Text_LibraryMonsters");
    group->tabs.emplace_back(monsters);
    // The dot is a child of the tab and so moves with it; the soldiers' tab has none.
    popup->monsterPip = RedDot(monsters->GetSceneObject(), {92, 26});
    popup->selectGroup = group;

    popup->scrollRect = Grid(panel, At({-283, -68}, {534, 430}));
    // The popup gets the cell's builder rather than finished cells; the grid's content is still
    // empty when this function returns.
    popup->librayItem = {"LibrayItem", BuildLibraryCell, true};

    // The detail panel: the large picture, the name and description, the kill progress.
    SceneObject* detail =
        AddImage(panel, "Detail", At({268, -45}, {560, 476}), {.sprite = "Panel_Dark"})->GetSceneObject();
    SceneObject* frame = AddElement(detail, "Picture", At({-140, 86}, {256, 256}));
    popup->icon = AddImage(frame, "Icon", At({0, 0}, {256, 256}), {.preserveAspect = true});
    // Holds the name and the description, so switching lUnlockObj affects both texts. The picture
    // lies outside it and stays as it is.
    SceneObject* about = AddElement(detail, "About", At({130, 86}, {270, 280}));
    popup->lUnlockObj = about;
    popup->nameText =
        AddText(about, "Name", At({0, 108}, {270, 56}), {.size = 34, .outline = true, .bestFitMin = 20});
    popup->descriptionText = AddText(about, "Desc", At({0, -30}, {270, 200}),
                                     {.size = 24, .align = engine::TextAnchor::UpperLeft, .bestFitMin = 14});

    // The bar, its count and the reward button all hang below this object and disappear with it.
    SceneObject* progress = AddElement(detail, "KillProgress", At({0, -160}, {520, 110}));
    popup->monsterProgressObj = progress;
    SceneObject* bar =
        AddImage(progress, "Bar", At({-90, 0}, {320, 44}), {.sprite = "Library_BarBack"})->GetSceneObject();
    // The fill is 308x32 inside a 320x44 bar, which leaves a border of 6 on each side. As a
    // horizontally filled image it shows progress through its fill amount, so its size never has
    // to change.
    popup->progressImg = AddImage(bar, "Fill", At({0, 0}, {308, 32}),
                                  {.sprite = "Library_BarFill",
                                   .type = engine::Image::Type::Filled,
                                   .fillMethod = engine::Image::FillMethod::Horizontal});
    popup->progressText = AddText(bar, "Count", Fill(), {.size = 26, .outline = true});
    ButtonParts claim = AddButton(progress, "Btn_KillReward", At({170, 0}, {150, 70}),
                                  {.sprite = "Ui_btn_orange_small", .withLabel = false});
    popup->progressRewardBtn = claim.button;
    AddImage(claim.button->GetSceneObject(), "Gold", At({-38, 2}, {40, 40}), {.sprite = "Gold"});
    popup->progressRewardText = AddText(claim.button->GetSceneObject(), "Amount", At({18, 2}, {80, 44}),
                                        {.size = 28, .outline = true});
    popup->progressRewardPip = RedDot(claim.button->GetSceneObject(), {66, 26});

    // The bar hangs on the root and not on the panel, so the panel's offset does not move it.
    popup->currencyContainer = AddCurrencyBar(&root)->GetSceneObject();
    // The home screen's pair, so the popup's counters cover it; gold first, where its flights land.
    popup->currencyTypes = {JQ::CurrencyType::Gold, JQ::CurrencyType::Energy};
}

// ---- prize wheel

// The sectors in their order round the reel; sector 0 starts under the pointer, sector i sits
// i sector angles clockwise of it.
struct SectorDef {
    const char* sprite;
    JQ::WheelSectorData data;
};
// A row's place in this table decides both its angle on the reel and its index in the popup's
// prizes. Each row sets one kind of prize; gold rows name a gold type instead of an amount. The
// weights are relative and add up to 940, so the last row's 40 is about 4.3 % of the total.
const SectorDef Sectors[] = {
    {"Gold", {.weight = 200, .wheelGoldType = JQ::WheelGoldType::WheelGold}},
    {"Energy", {.weight = 150, .energyAmount = 5}},
    {"Gold", {.weight = 120, .wheelGoldType = JQ::WheelGoldType::WheelGold2}},
    {"Cannon", {.weight = 80, .cannonAmount = 1}},
    {"Gold", {.weight = 200, .wheelGoldType = JQ::WheelGoldType::WheelGold}},
    {"Bomb", {.weight = 80, .bombAmount = 1}},
    {"Energy", {.weight = 70, .energyAmount = 10}},
    {"Gold", {.weight = 40, .wheelGoldType = JQ::WheelGoldType::wheelGold3}},
};
constexpr float ReelSize = 440;

// Builds one sector and copies its row into the item, so the popup reads weights and prizes from
// the items and not from the table. The amount's text is left for the item to fill.
JQ::PrizeWheelItem* Sector(SceneObject* reel, int index, const SectorDef& def, float angle) {
    // The sector covers the whole reel and therefore turns about the reel's centre. That rotation
    // alone carries its label round a circle of radius 128.
    SceneObject* o = AddElement(reel, "Sector_" + std::to_string(index), Fill());
    // Positive angles turn counter-clockwise, hence the minus sign. With eight sectors of 45
    // degrees, index 2 gets -90 and its label ends up on the right.
    o->GetTransform().localRotationZ = -angle * static_cast<float>(index);
    // The icon and amount stand upright on the sector's middle line, wherever the reel stops.
    SceneObject* label = AddElement(o, "Label", At({0, 128}, {100, 100}));
    label->AddComponent<KeepUpright>();
    AddImage(label, "Icon", At({0, 18}, {58, 58}), {.sprite = def.sprite});
    engine::Text* amount = AddText(label, "Amount", At({0, -30}, {100, 34}), {.size = 26, .outline = true});
    auto* item = o->AddComponent<JQ::PrizeWheelItem>();
    item->weight = def.data.weight;
    item->energyAmount = def.data.energyAmount;
    item->cannonAmount = def.data.cannonAmount;
    item->bombAmount = def.data.bombAmount;
    item->wheelGoldType = def.data.wheelGoldType;
    item->amounts.emplace_back(amount);
    return item;
}

// Reel on the left, hint and spin button on the right. The reel, the hub and the pointer are
// siblings on the stand, so turning the reel moves the sectors and leaves the other two still.
void BuildWheel(SceneObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto* popup = root.AddComponent<JQ::Popup_Wheel>();
    PopupShell shell = Shell(root, *popup, {960, 620}, {0, -36}, "Popup_Name_Wheel", "Btn_CloseWheel", false);
    SceneObject* panel = shell.body;
    // Shell was told not to let this button hide the popup, so the popup receives the button and
    // decides what a press does.
    popup->closeButton = shell.close.button;

    SceneObject* stand = AddElement(panel, "Stand", At({-200, -30}, {ReelSize, ReelSize}));
    SceneObject* reel = AddImage(stand, "Reel", Fill(), {.sprite = "Wheel_Reel"})->GetSceneObject();
    popup->reel = reel;
    // Follows the number of rows, 360 / 8 = 45 now. The reel's picture does not follow it, so
    // adding or removing a row also needs a picture with matching divisions.
    const float angle = 360.0f / static_cast<float>(std::size(Sectors));
    for (size_t i = 0; i < std::size(Sectors); ++i)
        popup->prizes.emplace_back(Sector(reel, static_cast<int>(i), Sectors[i], angle));
    // Added after the reel, so it covers the centre where the sectors meet.
    AddImage(stand, "Hub", At({0, 0}, {84, 84}), {.sprite = "Wheel_Hub"});
    // The pointer hangs over the top of the reel and ticks past the sectors while it turns.
    SceneObject* pointer = AddElement(stand, "Pointer", At({0, ReelSize / 2 + 6}, {56, 76}));
    MakeImage(pointer, {.sprite = "Wheel_Pointer"});
    auto* ticks = pointer->AddComponent<engine::Animator>();
    ticks->controllerId = "wheel_pointer";
    // Unscaled time keeps the pointer ticking when the game's time scale is 0.
    ticks->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    popup->pointerAnimator = ticks;

    SceneObject* side = AddElement(panel, "Side", At({255, -30}, {380, 460}));
    AddText(side, "Hint", At({0, 120}, {360, 170}),
            {.term = "Popup_Text_WheelHint", .size = 28, .color = Ink, .bestFitMin = 16});
    popup->energyUseCount = AddText(side, "Count", At({0, -40}, {200, 56}), {.size = 40, .color = Ink});

    ButtonParts spin =
        AddButton(side, "Btn_Spin", At({0, -140}, {260, 96}), {.sprite = "Ui_btn_green", .withLabel = false});
    popup->spinRewardButton = spin.button;
    SceneObject* face = spin.button->GetSceneObject();
    // This look and the ad look below fill the same button. The popup gets both objects so that it
    // can show the one that applies, while the button and its click stay the same.
    SceneObject* energy = AddElement(face, "EnergyLook", Fill());
    AddText(energy, "Label", At({-30, 4}, {150, 60}),
            {.term = "Button_Name_Spin", .size = 34, .outline = true, .bestFitMin = 20});
    AddImage(energy, "Energy", At({70, 4}, {40, 40}), {.sprite = "Energy"});
    // A fixed text that the popup has no reference to, so a change of the price has to be entered
    // here as well.
    AddText(energy, "Cost", At({106, 4}, {40, 44}), {.text = "3", .size = 30, .outline = true});
    popup->energyObj = energy;
    SceneObject* ad = AddElement(face, "AdLook", Fill());
    AddImage(ad, "Ad", At({-82, 4}, {52, 52}), {.sprite = "Wheel_Ad"});
    AddText(ad, "Label", At({30, 4}, {160, 60}),
            {.term = "Button_Name_Spin", .size = 34, .outline = true, .bestFitMin = 20});
    popup->adObj = ad;

    auto* audio = root.AddComponent<engine::AudioSource>();
    // The source repeats its clip, so one clip can cover a spin of any length; it sounds until it
    // is stopped.
    audio->loop = true;
    popup->audioSource = audio;
    // Without the manager or the clip, spinSound keeps its default and the rest of the wheel is
    // still built.
    if (auto* res = JQ::Managers::Get<JQ::Manager_ResourceAsset>())
        if (auto clip = res->GetByCategory<engine::SoundClipAsset>("Spin", JQ::ResourceCategory::SoundClip))
            popup->spinSound = engine::AudioClipLibrary::FromAsset(*clip);

    popup->currencyContainer = AddCurrencyBar(&root)->GetSceneObject();
    popup->currencyTypes = {JQ::CurrencyType::Gold, JQ::CurrencyType::Energy};
}

}  // namespace

// The names are the keys the popups are registered under, so renaming one means changing whoever
// asks for it.
void RegisterLibraryPopupTemplates() {
    engine::TemplateRegistry::Register({"Popup_Library", BuildLibrary});
    engine::TemplateRegistry::Register({"Popup_Wheel", BuildWheel});
}

}  // namespace Content
