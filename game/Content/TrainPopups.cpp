/*
 * Builds the object trees of the training and pet popups and stores the finished controls in the
 * fields of Popup_Train and Popup_Pet. Both builders add the popup component first, pass it to a
 * shared frame builder, then hang a picture column, an unlocked and a locked group and a bottom
 * list on the body that comes back. List rows are handed over as named builder functions, not as
 * built objects. Later siblings lie over earlier ones, so the order of creation matters, and
 * states that replace one another share the same area.
 */
#include "Content/TrainPopups.h"

#include <string>

#include "Content/UiKit.h"
#include "JQ/Constants/GameEnums.h"
#include "JQ/Expansion/Expansion_Term.h"
#include "JQ/UI/UISelectGroup.h"
#include "JQ/UI/UISelectItem.h"
#include "UI/AttributeItem.h"
#include "UI/PetUIItem.h"
#include "UI/Pet_SelectRoleItem.h"
#include "UI/Popup_Pet.h"
#include "UI/Popup_Train.h"
#include "UI/RoleUIItem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/resources/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace Content {

namespace {

using namespace Ui;

// Used for the title in Shell and for the title of the pet chooser, so a change shows in both.
const Color TitlePlate{0.24f, 0.2f, 0.3f, 0.85f};
const Color Shade{0, 0, 0, 0.45f};
// The panel sits under the currency bar at the top right.
constexpr Vector2 PanelSize{1220, 660};
constexpr Vector2 PanelOffset{0, -35};
// Both screens: the picture and texts on the left, the entry's controls on the right, the list
// along the bottom.
constexpr float LeftX = -390;
// Controls on the right add their own offsets to this: AddUpgrade puts the cost at 230 - 130 = 100
// and the button at 230 + 140 = 370.
constexpr float RightX = 230;
// Shared by the three row builders. The list heights, 154 along the bottom and 164 in the pet
// chooser, leave room for a row 146 high, so change them together.
constexpr Vector2 RowSize{130, 146};

// Gives both popups the same frame; the callers differ just in the title term and the name of the
// close button. The caller hangs its content on the returned body and passes the returned
// currencyBar on to its popup.
PopupShell Shell(SceneObject& root, JQ::UIPopup& popup, const std::string& titleTerm,
                 const std::string& closeName) {
    return BuildPopupShell(root, popup,
                           {.panelSize = PanelSize,
                            .panelOffset = PanelOffset,
                            .panelSprite = "Panel_Wide",
                            .titleTerm = titleTerm,
                            .titleSize = 38,
                            .titleBold = false,
                            .titlePlate = TitlePlate,
                            .titleAt = At({0, 290}, {420, 60}),
                            .closeName = closeName,
                            .closeAt = At({578, 298}, {72, 72}),
                            .currencyBar = true});
}

engine::Text* Label(SceneObject* parent, const std::string& name, const Placement& at, const TextDef& def) {
    return AddText(parent, name, at, def);
}

// The text of an image's object, for labels that sit on a plate.
engine::Text* Plated(SceneObject* parent, const std::string& name, const Placement& at, int size) {
    SceneObject* plate = AddImage(parent, name, at, {.color = Shade})->GetSceneObject();
    return MakeText(plate, {.size = size, .outline = true, .bestFitMin = 14});
}

// The picture frame of the left column: the picture at its own size, its locked look over it.
struct Picture {
    engine::Image* icon = nullptr;
    engine::Image* iconLock = nullptr;
    // Kept so that AddUpgradeEffect can add its object here once the two images exist.
    SceneObject* frame = nullptr;
};
// The two images have the same place and size, so iconLock covers the icon exactly; it must be
// added second to lie on top.
Picture AddPicture(SceneObject* body) {
    Picture p;
    p.frame = AddImage(body, "PictureFrame", At({LeftX, 130}, {280, 270}), {.sprite = "Panel_Dark"})
                  ->GetSceneObject();
    p.icon = AddImage(p.frame, "Icon", At({0, 0}, {256, 256}), {});
    p.iconLock =
        AddImage(p.frame, "IconLock", At({0, 0}, {256, 256}), {.color = Color{0.1f, 0.1f, 0.14f, 0.8f}});
    return p;
}

// The one-shot upgrade effect over the picture.
engine::SkeletonAnimation* AddUpgradeEffect(SceneObject* frame) {
    // Created after icon and iconLock in the same frame, so the effect plays over both. At 270 it
    // reaches slightly past the 256 picture.
    SceneObject* fx =
        AddImage(frame, "UpgradeEffect", At({0, 0}, {270, 270}), {.sprite = "Fx_Holy"})->GetSceneObject();
    auto* skeleton = fx->AddComponent<engine::SkeletonAnimation>();
    // Unscaled time keeps the effect running when game time is slowed or stopped.
    skeleton->unscaledTime = true;
    skeleton->startingLoop = false;
    return skeleton;
}

// The cost (gold icon and amount, in its own group) and the upgrade button beside it.
void AddUpgrade(SceneObject* parent, float y, engine::Ref<engine::Text>& cost,
                engine::Ref<engine::Button>& button) {
    SceneObject* group =
        AddImage(parent, "Cost", At({RightX - 130, y}, {230, 70}), {.color = Shade})->GetSceneObject();
    AddImage(group, "Gold", At({-80, 0}, {56, 56}), {.sprite = "Gold"});
    // cost and button are references to the popup's own fields, so these assignments wire the
    // popup directly and nothing is returned. The amount may shrink from size 34 down to 18 to fit
    // its box.
    cost = AddText(group, "Amount", At({30, 0}, {150, 60}),
                   {.size = 34, .align = engine::TextAnchor::MiddleLeft, .outline = true, .bestFitMin = 18});
    button = AddButton(parent, "Btn_Upgrade", At({RightX + 140, y}, {240, 84}),
                       {.sprite = "Ui_btn_green", .term = "Button_Name_Upgrade", .labelSize = 32})
                 .button;
}

// The list along the bottom of the panel.
engine::ScrollRect* AddEntryList(SceneObject* body, const std::string& name) {
    // Rows are 130 wide with gaps of 10, so eight whole ones take 8 * 130 + 7 * 10 = 1110 of the
    // 1170; a ninth would need 1250 and has to be scrolled to.
    return AddScrollList(body, name, At({0, -240}, {1170, 154}), {.spacing = 10, .padding = 8});
}

// A tab: its face and label, and the grey face with a lock shown while it is locked.
JQ::UISelectItem* AddTab(SceneObject* parent, const std::string& name, Vector2 at, const std::string& term) {
    ButtonParts b = AddButton(parent, name, At(at, {210, 64}),
                              {.sprite = "", .color = Color::Clear(), .withLabel = false});
    // The button's own graphic is clear, so a tint on it would show nothing; the look of the tab
    // comes from the sprites given to UISelectItem below.
    b.button->transition = engine::Selectable::Transition::None;
    SceneObject* o = b.button->GetSceneObject();
    auto* tab = o->AddComponent<JQ::UISelectItem>();
    tab->Btn = b.button;
    engine::Image* face = AddImage(o, "Face", Fill(), {.sprite = "Ui_btn_gray_small"});
    AddText(face->GetSceneObject(), "Text", Fill(),
            {.term = term, .size = 28, .outline = true, .bestFitMin = 16});
    JQ::SwitchImage look;
    look.Image = face;
    look.NeedImageSprite = true;
    // The order of the pair matters: orange first, grey second. The face above is built with the
    // grey one, so a new tab starts in the second look.
    look.ImageSprite = {AtlasSprite("Ui_btn_orange_small"), AtlasSprite("Ui_btn_gray_small")};
    tab->images.push_back(look);
    // A sibling of Face under the button's object, so either can be hidden without switching off
    // the button or the other face. That is why the label is built twice, once in each.
    SceneObject* locked = AddImage(o, "Locked", Fill(), {.sprite = "Ui_btn_gray_small"})->GetSceneObject();
    // Moved 18 to the left and narrowed to 150 to leave room for the lock at the right end.
    AddText(locked, "Text", At({-18, 0}, {150, 60}),
            {.term = term,
             .size = 28,
             .color = Color{0.85f, 0.85f, 0.85f, 1},
             .outline = true,
             .bestFitMin = 16});
    AddImage(locked, "Lock", At({78, 0}, {40, 40}), {.sprite = "Home_Lock"});
    // Tabs start unlocked: Face is showing and the locked face is off until something turns it on.
    locked->SetActive(false);
    tab->noLockObject = face->GetSceneObject();
    tab->lockObject = locked;
    return tab;
}

// ---- rows

// A training row: the soldier look (bg, selected bg, picture) and the cannon-and-bomb look.
void BuildRoleRow(SceneObject& obj) {
    obj.AddComponent<engine::RectTransform>();
    engine::Place(&obj, At({0, 0}, RowSize));
    // Catches the pointer; the looks lie on it.
    engine::Image* hit = MakeImage(&obj, {.color = Color::Clear(), .touchable = true});
    auto* button = obj.AddComponent<engine::Button>();
    button->targetGraphic = hit;
    auto* row = obj.AddComponent<JQ::RoleUIItem>();
    row->button = button;
    // Both looks are built into every row, and no sprites are named for their backgrounds and
    // pictures here. The selected backgrounds come after the plain ones so that they cover them,
    // and the pictures come after all four.
    row->bg = AddImage(&obj, "Bg", Fill(), {});
    row->bg2 = AddImage(&obj, "Bg2", Fill(), {});
    row->bgSelect = AddImage(&obj, "BgSelect", Fill(), {});
    row->bgSelect2 = AddImage(&obj, "BgSelect2", Fill(), {});
    row->icon = AddImage(&obj, "Icon", At({0, 8}, {128, 128}), {});
    // Smaller than the soldier picture, 96 against 128, at the same spot.
    row->icon2 = AddImage(&obj, "Icon2", At({0, 8}, {96, 96}), {});
    SceneObject* lock = AddElement(&obj, "Lock", Fill());
    AddImage(lock, "LockIcon", At({42, 52}, {38, 38}), {.sprite = "Home_Lock"});
    row->lockObj = lock;
    // Parented to the row and not to Lock, so hiding lockObj alone leaves the count and its plate
    // in place. BuildPetRow does this the other way round.
    row->lockTxt = Plated(&obj, "Cards", At({0, -55}, {120, 32}), 22);
    row->selectObj =
        AddImage(&obj, "Ready", At({-44, 52}, {40, 40}), {.sprite = "Home_Claim"})->GetSceneObject();
}

void BuildAttributeLine(SceneObject& obj) {
    obj.AddComponent<engine::RectTransform>();
    // The height of 38 is part of the sum that sizes the Lines column in BuildTrain.
    engine::Place(&obj, At({0, 0}, {520, 38}));
    // Dark, so the attribute colours of the names read well.
    MakeImage(&obj, {.color = Color{0.18f, 0.16f, 0.2f, 0.8f}});
    auto* line = obj.AddComponent<JQ::AttributeItem>();
    line->icon = AddImage(&obj, "Icon", At({-236, 0}, {36, 36}), {});
    line->name =
        AddText(&obj, "Name", At({-70, 0}, {280, 38}),
                {.size = 26, .align = engine::TextAnchor::MiddleLeft, .outline = true, .bestFitMin = 14});
    // Right-aligned, so values of different length end on the same edge from line to line.
    line->value = AddText(&obj, "Value", At({170, 0}, {160, 38}),
                          {.size = 28, .align = engine::TextAnchor::MiddleRight, .bestFitMin = 14});
}

void BuildPetChoice(SceneObject& obj) {
    obj.AddComponent<engine::RectTransform>();
    engine::Place(&obj, At({0, 0}, RowSize));
    engine::Image* hit = MakeImage(&obj, {.color = Color::Clear(), .touchable = true});
    auto* button = obj.AddComponent<engine::Button>();
    button->targetGraphic = hit;
    auto* row = obj.AddComponent<JQ::Pet_SelectRoleItem>();
    row->btn = button;
    row->monsterBg = AddImage(&obj, "Bg", Fill(), {});
    // Lies over Bg at the same size, so it hides the plain background while it is active.
    row->monsterBgLight = AddImage(&obj, "BgLight", Fill(), {});
    row->monsterIcon = AddImage(&obj, "Icon", At({0, 6}, {116, 116}), {});
    // The choice row has a mark for the equipped pet but no lock, count or ready mark, unlike the
    // rows of the bottom lists.
    row->monsterEquip =
        AddImage(&obj, "Equipped", At({42, -52}, {40, 40}), {.sprite = "Selected"})->GetSceneObject();
}

void BuildPetRow(SceneObject& obj) {
    obj.AddComponent<engine::RectTransform>();
    engine::Place(&obj, At({0, 0}, RowSize));
    engine::Image* hit = MakeImage(&obj, {.color = Color::Clear(), .touchable = true});
    auto* button = obj.AddComponent<engine::Button>();
    button->targetGraphic = hit;
    // The same layout as the training row with a single look, so there is one background, one
    // selected background and one picture.
    auto* row = obj.AddComponent<JQ::PetUIItem>();
    row->button = button;
    row->bg = AddImage(&obj, "Bg", Fill(), {});
    row->bgSelect = AddImage(&obj, "BgSelect", Fill(), {});
    row->icon = AddImage(&obj, "Icon", At({0, 8}, {128, 128}), {});
    SceneObject* lock = AddElement(&obj, "Lock", Fill());
    AddImage(lock, "LockIcon", At({42, 52}, {38, 38}), {.sprite = "Home_Lock"});
    row->lockObj = lock;
    // A child of Lock, so the count and its plate disappear together with the lock icon when
    // lockObj is hidden.
    row->lockTxt = Plated(lock, "Cards", At({0, -55}, {120, 32}), 22);
    row->selectObj =
        AddImage(&obj, "Ready", At({-44, 52}, {40, 40}), {.sprite = "Home_Claim"})->GetSceneObject();
}

// ---- training

void BuildPetTab(SceneObject* page, JQ::Popup_Train* popup) {
    // No pet: an empty slot to add one.
    SceneObject* none = AddElement(page, "NoPet", At({RightX, 20}, {600, 300}));
    // The slot has the same 136 x 172 size as the pet card below, so an empty and a filled slot
    // look alike in size.
    popup->addPetButton =
        AddButton(none, "Btn_AddPet", At({0, 40}, {136, 172}), {.sprite = "Slot", .withLabel = false}).button;
    Label(none, "Hint", At({0, -95}, {560, 44}),
          {.term = "Train_Text_NoPet", .size = 26, .color = Ink, .bestFitMin = 16});
    // This group, the cannon plate and the pet group share one 600 x 300 area and are all left
    // active here, so the popup has to choose which one shows.
    popup->petLockObj = none;
    // The cannon and the bomb carry none: a plate over the slot takes its touches.
    SceneObject* canon = AddImage(page, "NoPetCanon", At({RightX, 20}, {600, 300}),
                                  {.sprite = "Panel_Dark", .touchable = true})
                             ->GetSceneObject();
    AddText(canon, "Text", At({0, 0}, {540, 120}),
            {.term = "Train_Text_NoPetCanon", .size = 30, .bestFitMin = 16});
    // The plate covers the empty slot because it is added after it. The pet group is added later
    // still and would lie over the plate, so it has to be off while the plate is meant to show.
    popup->petLockObj_canon = canon;

    // A pet: its card, name, bonus lines, change and remove.
    SceneObject* pet = AddElement(page, "Pet", At({RightX, 20}, {600, 300}));
    popup->petBg = AddImage(pet, "PetBg", At({-200, 40}, {136, 172}), {});
    popup->petIcon = AddImage(pet, "PetIcon", At({-200, 48}, {116, 116}), {});
    popup->petName =
        AddText(pet, "PetName", At({90, 110}, {400, 48}),
                {.size = 32, .color = Ink, .align = engine::TextAnchor::MiddleLeft, .bestFitMin = 18});
    for (int i = 0; i < 2; ++i)
        popup->petDescs.emplace_back(
            AddText(pet, "PetDesc" + std::to_string(i), At({90, 50.0f - 52 * i}, {400, 48}),
                    {.size = 24, .color = Ink, .align = engine::TextAnchor::MiddleLeft, .bestFitMin = 14}));
    // A separate button from addPetButton, because that one sits in the NoPet group and vanishes
    // with it once a pet is shown.
    popup->addPetButton2 = AddButton(pet, "Btn_ChangePet", At({-90, -110}, {220, 76}),
                                     {.sprite = "Ui_btn_blue", .term = "Button_Name_Change", .labelSize = 28})
                               .button;
    popup->petButton = AddButton(pet, "Btn_RemovePet", At({150, -110}, {220, 76}),
                                 {.sprite = "Ui_btn_red", .term = "Button_Name_Remove", .labelSize = 28})
                           .button;
    popup->petUnlockObj = pet;
}

void BuildSelectPetPanel(SceneObject& root, JQ::Popup_Train* popup) {
    // Hangs on the popup's root and not on the panel body, so that it fills the whole popup, frame
    // included.
    SceneObject* panel = AddElement(&root, "SelectPet", Fill());
    // The touchable mask takes the touches meant for the controls behind it. It has no button, so
    // a tap beside the face does not close the chooser; Btn_CloseSelectPet is there for that.
    AddImage(panel, "Mask", Fill(), {.color = Color{0, 0, 0, 0.5f}, .touchable = true});
    SceneObject* face =
        AddImage(panel, "Face", At({0, -40}, {880, 500}), {.sprite = "Panel_Wide", .touchable = true})
            ->GetSceneObject();
    SceneObject* title =
        AddImage(face, "Title", At({0, 200}, {420, 56}), {.color = TitlePlate})->GetSceneObject();
    MakeText(title, {.term = "Popup_Name_SelectPet", .size = 32, .outline = true, .bestFitMin = 18});
    // Five whole rows fit: 5 * 130 + 4 * 10 = 690 of 820, while six would need 830.
    popup->petSRect = AddScrollList(face, "Pets", At({0, 55}, {820, 164}), {.spacing = 10});
    popup->pet_SelectRoleItem = {"Pet_SelectRoleItem", BuildPetChoice, true};
    for (int i = 0; i < 2; ++i)
        popup->petAttributes.emplace_back(AddText(face, "PetBonus" + std::to_string(i),
                                                  At({0, -58.0f - 44 * i}, {760, 40}),
                                                  {.size = 26, .color = Ink, .bestFitMin = 14}));
    popup->petEquipButton =
        AddButton(face, "Btn_Equip", At({0, -180}, {240, 80}),
                  {.sprite = "Ui_btn_green", .term = "Button_Name_Equip", .labelSize = 30})
            .button;
    popup->petCloseButton = AddCloseButton(face, "Btn_CloseSelectPet", At({410, 220}, {72, 72})).button;
    popup->selectPetPopup = panel;
    // Switched off last, once everything is wired, so the popup opens without the chooser.
    panel->SetActive(false);
}

void BuildTrain(SceneObject& root) {
    root.AddComponent<engine::RectTransform>();
    // Must exist before Shell, which takes the popup by reference.
    auto* popup = root.AddComponent<JQ::Popup_Train>();
    PopupShell shell = Shell(root, *popup, "Popup_Name_Train", "Btn_CloseTrain");
    SceneObject* body = shell.body;
    popup->currencyContainer = shell.currencyBar;
    popup->currencyTypes = {JQ::CurrencyType::Gold};

    Picture picture = AddPicture(body);
    popup->icon = picture.icon;
    popup->iconLock = picture.iconLock;
    popup->Name =
        AddText(body, "Name", At({LeftX, -35}, {400, 46}), {.size = 34, .color = Ink, .bestFitMin = 18});
    popup->Desc =
        AddText(body, "Desc", At({LeftX, -100}, {400, 80}), {.size = 24, .color = Ink, .bestFitMin = 14});
    // Has the same place and size as Name, as DescLock has for Desc. The two versions would
    // overprint each other if both were active, so they must be switched as a pair.
    popup->NameLockObj = Label(body, "NameLock", At({LeftX, -35}, {400, 46}),
                               {.term = "Train_Text_Locked", .size = 34, .color = Ink, .bestFitMin = 18})
                             ->GetSceneObject();
    popup->DescLockObj = Label(body, "DescLock", At({LeftX, -100}, {400, 80}),
                               {.term = "Train_Text_LockedDesc", .size = 24, .color = Ink, .bestFitMin = 14})
                             ->GetSceneObject();

    // Unlocked: the tabs and their pages.
    SceneObject* unlocked = AddElement(body, "Unlocked", Fill());
    // Holds the tabs and both pages, so hiding this one object removes every control of an
    // unlocked entry.
    popup->rObj = unlocked;
    SceneObject* tabs = AddElement(unlocked, "Tabs", At({RightX, 215}, {460, 64}));
    auto* group = tabs->AddComponent<JQ::UISelectGroup>();
    // The order in the group is the order on screen: attributes first, pet second. The tabs are
    // 230 apart and 210 wide, which leaves a gap of 20.
    group->tabs.emplace_back(AddTab(tabs, "Tab_Attribute", {-115, 0}, "Train_Tab_Attribute"));
    group->tabs.emplace_back(AddTab(tabs, "Tab_Pet", {115, 0}, "Train_Tab_Pet"));
    popup->selectGroup = group;

    SceneObject* attributes = AddElement(unlocked, "Attributes", Fill());
    popup->attributeObj = attributes;
    popup->level =
        AddText(attributes, "Level", At({RightX, 160}, {300, 50}), {.size = 36, .color = Ink, .bold = true});
    // The height holds exactly five attribute lines: 5 * 38 + 4 * 4 = 206. A sixth line, or a
    // taller one, needs a new height here, and the upgrade controls stand just below.
    Row* lines = AddRow(attributes, "Lines", At({RightX, 32}, {540, 206}),
                        {.vertical = true, .spacing = 4, .childAlignment = engine::TextAnchor::UpperCenter});
    popup->attributeSRect = lines->GetSceneObject();
    popup->attributeItem = {"AttributeItem", BuildAttributeLine, true};
    // Part of the attributes page and not of the tab bar, so the cost and the button go away while
    // the pet page is open.
    AddUpgrade(attributes, -115, popup->upgrade, popup->upgradeButton);

    SceneObject* pet = AddElement(unlocked, "PetPage", Fill());
    popup->petObj = pet;
    BuildPetTab(pet, popup);
    // The attributes page stays active, which matches the first tab, so the two pages do not
    // overlap before a tab is chosen.
    pet->SetActive(false);

    // Locked: the cards collected and the unlock button.
    SceneObject* locked = AddElement(body, "Locked", Fill());
    // Fills the same area as Unlocked and is also left active here, so exactly one of rObj and
    // rLockObj should be on at a time.
    popup->rLockObj = locked;
    popup->lockProgress = Plated(locked, "Progress", At({RightX, 70}, {300, 70}), 40);
    popup->unlockButton =
        AddButton(locked, "Btn_Unlock", At({RightX, -60}, {260, 88}),
                  {.sprite = "Ui_btn_orange", .term = "Button_Name_Unlock", .labelSize = 32})
            .button;

    // Added to the body outside both groups, so the list stays in reach whether the entry on show
    // is locked or not.
    engine::ScrollRect* list = AddEntryList(body, "Roles");
    popup->roleSRect = list;
    // Passes the builder under a name; BuildTrain itself creates no rows.
    popup->roleUIItem = {"RoleUIItem", BuildRoleRow, true};

    popup->upgradeSkeleton = AddUpgradeEffect(picture.frame);
    // Only the name of the asset is set here; AddUpgradeEffect gives the skeleton no data of its
    // own.
    popup->upgradeSkeletonAsset = "upgrade_effect";
    // Comes last so that the chooser lies over the panel, the list and the upgrade effect.
    // Anything added to the root after it would show through on top.
    BuildSelectPetPanel(root, popup);
}

// ---- pets

void BuildPet(SceneObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto* popup = root.AddComponent<JQ::Popup_Pet>();
    PopupShell shell = Shell(root, *popup, "Popup_Name_Pet", "Btn_ClosePet");
    SceneObject* body = shell.body;
    popup->currencyContainer = shell.currencyBar;
    popup->currencyTypes = {JQ::CurrencyType::Gold};

    Picture picture = AddPicture(body);
    popup->icon = picture.icon;
    popup->iconLock = picture.iconLock;
    // There is no NameLock or DescLock in this popup. Name and Desc sit outside both groups, so
    // the same two texts serve locked and unlocked pets.
    popup->Name =
        AddText(body, "Name", At({LeftX, -35}, {400, 46}), {.size = 34, .color = Ink, .bestFitMin = 18});
    popup->Desc =
        AddText(body, "Desc", At({LeftX, -100}, {400, 80}), {.size = 24, .color = Ink, .bestFitMin = 14});

    // Unlocked: level, bonus lines and the upgrade, which a locked pet never shows.
    SceneObject* unlocked = AddElement(body, "Unlocked", Fill());
    popup->rObj = unlocked;
    popup->level =
        AddText(unlocked, "Level", At({RightX, 170}, {300, 54}), {.size = 40, .color = Ink, .bold = true});
    SceneObject* bonus =
        AddImage(unlocked, "Bonus", At({RightX, 50}, {580, 150}), {.color = Color{0, 0, 0, 0.08f}})
            ->GetSceneObject();
    // Here the field gets a plain plate with two fixed texts, while in BuildTrain it gets a column
    // to be filled with AttributeItem lines.
    popup->attributeSRect = bonus;
    // Two lines placed evenly about the middle of the plate, at y 32 and 32 - 64 = -32, matching
    // the order in attributeTexts.
    for (int i = 0; i < 2; ++i)
        popup->attributeTexts.emplace_back(AddText(bonus, "Bonus" + std::to_string(i),
                                                   At({0, 32.0f - 64 * i}, {540, 56}),
                                                   {.size = 28, .color = Ink, .bestFitMin = 16}));
    AddUpgrade(unlocked, -115, popup->upgrade, popup->upgradeButton);

    SceneObject* locked = AddElement(body, "Locked", Fill());
    // The hint takes the height where the level stands in the unlocked group, y 170, so the two
    // groups must not show together.
    popup->rLockObj = locked;
    Label(locked, "Hint", At({RightX, 170}, {560, 50}),
          {.term = "Pet_Text_Locked", .size = 28, .color = Ink, .bestFitMin = 16});
    popup->lockProgress = Plated(locked, "Progress", At({RightX, 70}, {300, 70}), 40);
    popup->unlockButton =
        AddButton(locked, "Btn_Unlock", At({RightX, -60}, {260, 88}),
                  {.sprite = "Ui_btn_orange", .term = "Button_Name_Unlock", .labelSize = 32})
            .button;

    engine::ScrollRect* list = AddEntryList(body, "Pets");
    // On the body for the same reason as in BuildTrain: choosing another pet has to work from a
    // locked one too.
    popup->petSRect = list;
    popup->petUIItem = {"PetUIItem", BuildPetRow, true};

    // Left until the picture is complete so that the effect ends up above the lock tint.
    popup->upgradeSkeleton = AddUpgradeEffect(picture.frame);
    popup->upgradeSkeletonAsset = "upgrade_effect";
}

}  // namespace

void RegisterTrainPopupTemplates() {
    // Registering stores a name and a function and builds nothing yet. The names are the lookup
    // keys, so this has to run before either popup is asked for, and renaming one means changing
    // whoever asks for it.
    engine::TemplateRegistry::Register({"Popup_Train", BuildTrain});
    engine::TemplateRegistry::Register({"Popup_Pet", BuildPet});
}

}  // namespace Content
