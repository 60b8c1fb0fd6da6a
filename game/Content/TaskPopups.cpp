/*
 * Builds the task board and the seven-day reward popup, and registers a builder for each. Every
 * builder adds its popup component, gets a frame from TaskShell and fills the body through small
 * helpers, storing pointers to the pieces in component fields for later use. Task rows are handed
 * over as templates, while chests and day cards are created at once. Overlapping looks, such as
 * claim and claimed, are all created active; the item that receives them has to choose.
 */
#include "Content/TaskPopups.h"

#include <string>

#include "Content/TaskWidgets.h"
#include "Content/UiKit.h"
#include "JQ/Expansion/Expansion_Term.h"
#include "JQ/UI/UISelectGroup.h"
#include "JQ/UI/UISelectItem.h"
#include "UI/DailyTaskItem.h"
#include "UI/DailyTaskPointItem.h"
#include "UI/MainTaskItem.h"
#include "UI/Popup_DailyTask.h"
#include "UI/Popup_SevenDay.h"
#include "UI/RewardItem.h"
#include "UI/SevenDayItem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/resources/TemplateRegistry.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Content {

namespace {

using namespace Ui;

// The chests stand at a fixed step, so this count is tied to the panel's width. The fourth is
// centred at x 435; a fifth would land at 660, outside a panel that ends at 580.
constexpr int ChestCount = 4;
// Used both for the row objects and for the recycling list's row size. The two must agree, because
// that list places rows by this number.
constexpr float RowHeight = 96;
const Color TitlePlate{0.24f, 0.2f, 0.3f, 0.85f};
const Color Orange{0.93f, 0.5f, 0.1f, 1};

// Returns copies of the sprites. A name the atlas doesn't have is skipped without leaving a gap,
// so an index matches the argument order only when every name is found.
std::vector<engine::Sprite> Sprites(std::initializer_list<const char*> names) {
    std::vector<engine::Sprite> out;
    for (const char* n : names)
        if (const engine::Sprite* s = AtlasSprite(n)) out.push_back(*s);
    return out;
}

// Title and close button are anchored to the panel's top edge and top right corner, so their
// offsets hold for any panel size.
PopupShell TaskShell(SceneObject& root, JQ::UIPopup& popup, Vector2 size, Vector2 offset,
                     const std::string& titleTerm, const std::string& closeName) {
    return BuildPopupShell(root, popup,
                           {.panelSize = size,
                            .panelOffset = offset,
                            .panelSprite = "Panel",
                            .titleTerm = titleTerm,
                            .titleSize = 38,
                            .titleBold = false,
                            .titlePlate = TitlePlate,
                            .titleAt = At({0, -8}, {420, 64}, {0.5f, 1}),
                            .closeName = closeName,
                            .closeAt = At({-8, -8}, {72, 72}, {1, 1})});
}

// A progress bar: the back, the fill drawn by its fill amount, and the count beside it.
engine::Image* AddBar(SceneObject* parent, const Placement& at, const std::string& fillSprite) {
    SceneObject* back = AddImage(parent, "Bar", at, {.sprite = "Task_BarBack"})->GetSceneObject();
    // The fill is returned, not the back, because progress is shown by changing its fill amount.
    // The 3-unit inset leaves a rim of the back visible: a 440 by 24 bar has a fill of 434 by 18.
    return AddImage(back, "Fill", Fill(3, 3, 3, 3),
                    {.sprite = fillSprite,
                     .type = engine::Image::Type::Filled,
                     .fillMethod = engine::Image::FillMethod::Horizontal});
}

// Carries pointers from the shared row builder to the two row types, which copy them into their
// own fields. It owns nothing; the objects belong to the row.
struct RowLooks {
    engine::Image* bg = nullptr;
    engine::Text* name = nullptr;
    engine::Image* bar = nullptr;
    engine::Text* progress = nullptr;
    SceneObject* lock = nullptr;
    SceneObject* claim = nullptr;
    SceneObject* claimed = nullptr;
    engine::Button* lockBtn = nullptr;
    engine::Button* claimBtn = nullptr;
};

// What the daily and the main rows share: the face, the task's text, its bar, and the three
// looks on the right (under way, claim, claimed).
RowLooks BuildTaskRow(SceneObject& obj, const std::string& prefix) {
    RowLooks r;
    // The face is put on the row object itself, so the other parts become its children. They leave
    // x 80 to 310 empty, between the progress text and the looks on the right, for what each row
    // type adds.
    r.bg = MakeImage(&obj, {.sprite = "Task_Row"});
    r.name = AddText(&obj, "TaskName", At({-290, 18}, {440, 40}),
                     {.size = 28, .color = Ink, .align = engine::TextAnchor::MiddleLeft, .bestFitMin = 18});
    r.bar = AddBar(&obj, At({-290, -22}, {440, 24}), "Task_BarFill");
    r.progress = AddText(&obj, "Progress", At({10, -22}, {140, 30}),
                         {.size = 22, .color = Ink, .align = engine::TextAnchor::MiddleLeft, .wrap = false});
    // The three looks share one centre and size, so switching between them doesn't move anything.
    // The prefix keeps button names apart between row types: "Btn_TaskClaim" and
    // "Btn_MainTaskClaim".
    ButtonParts lock = AddButton(&obj, "Btn_" + prefix + "Ongoing", At({410, 0}, {200, 70}),
                                 {.sprite = "Ui_btn_gray", .term = "Button_Name_Ongoing", .labelSize = 26});
    r.lock = lock.button->GetSceneObject();
    r.lockBtn = lock.button;
    ButtonParts claim = AddButton(&obj, "Btn_" + prefix + "Claim", At({410, 0}, {200, 70}),
                                  {.sprite = "Ui_btn_green", .term = "Button_Name_Claim", .labelSize = 28});
    r.claim = claim.button->GetSceneObject();
    r.claimBtn = claim.button;
    // A plain element rather than a button, which is why the struct has no button for this state.
    r.claimed = AddElement(&obj, "Claimed", At({410, 0}, {200, 70}));
    AddImage(r.claimed, "Check", At({-66, 0}, {48, 48}), {.sprite = "Task_Check"});
    AddText(r.claimed, "Text", At({24, 0}, {130, 50}),
            {.term = "Button_Name_Claimed", .size = 26, .color = Ink, .bestFitMin = 16});
    return r;
}

void BuildDailyRow(SceneObject& obj) {
    obj.AddComponent<engine::RectTransform>();
    engine::Place(&obj, At({0, 0}, {1060, RowHeight}));
    RowLooks r = BuildTaskRow(obj, "Task");
    auto* row = obj.AddComponent<JQ::DailyTaskItem>();
    // Plain look first, finished look second; the order matters to whoever indexes the list. The
    // row starts out with the first one.
    row->bg_Sprites = Sprites({"Task_Row", "Task_RowDone"});
    row->bg = r.bg;
    row->taskName = r.name;
    // Spans x 120 to 240, inside the strip the shared builder leaves free.
    row->exp = AddText(&obj, "Exp", At({180, 0}, {120, 44}),
                       {.size = 30, .color = Orange, .bold = true, .wrap = false});
    row->silder = r.bar;
    row->progress = r.progress;
    row->lockObj = r.lock;
    row->claimObj = r.claim;
    row->claimedObk = r.claimed;
    row->lockBtn = r.lockBtn;
    row->claimBtn = r.claimBtn;
}

// Rows from this template are recycled, so one object may stand for different tasks over time.
// Nothing tied to a particular task belongs here; the item has to set text, bar and looks whenever
// it is given a task.
void BuildMainRow(SceneObject& obj) {
    obj.AddComponent<engine::RectTransform>();
    engine::Place(&obj, At({0, 0}, {1060, RowHeight}));
    RowLooks r = BuildTaskRow(obj, "MainTask");
    auto* row = obj.AddComponent<JQ::MainTaskItem>();
    row->bg_Sprites = Sprites({"Task_Row", "Task_RowDone"});
    row->bg = r.bg;
    row->taskName = r.name;
    // The icon spans x 116 to 164 and the amount 169 to 279, so both fit the free strip and stop
    // short of the buttons at 310.
    AddImage(&obj, "GoldIcon", At({140, 0}, {48, 48}), {.sprite = "Gold"});
    row->amount = AddText(&obj, "Amount", At({224, 0}, {110, 44}),
                          {.size = 28, .color = Ink, .align = engine::TextAnchor::MiddleLeft, .wrap = false});
    row->silder = r.bar;
    row->progress = r.progress;
    row->lockObj = r.lock;
    row->claimObj = r.claim;
    row->claimedObk = r.claimed;
    row->lockBtn = r.lockBtn;
    row->claimBtn = r.claimBtn;
}

// A chest of the points track, with the stretch of the track that leads up to it.
JQ::DailyTaskPointItem* Chest(SceneObject* parent, int index, Vector2 position, float trackLength) {
    // The index counts from zero and the object names from one, so index 0 gives "Chest_1".
    SceneObject* o = AddElement(parent, "Chest_" + std::to_string(index + 1), At(position, {100, 100}));
    auto* chest = o->AddComponent<JQ::DailyTaskPointItem>();
    // Puts the right end of the bar on the chest's left edge, 50 units from its centre. A length
    // of 125 is centred at -112.5 and spans -175 to -50.
    chest->fill = AddBar(o, At({-trackLength / 2 - 50, 6}, {trackLength, 22}), "Task_PointFill");
    chest->lightObj =
        AddImage(o, "Light", At({0, 6}, {130, 130}), {.sprite = "Task_ChestLight"})->GetSceneObject();
    // A clear button that supplies the 92 by 92 touch area; the chest pictures are its children.
    // Its transition is off because it has no face to tint.
    ButtonParts button = AddButton(o, "Btn_Chest_" + std::to_string(index + 1), At({0, 6}, {92, 92}),
                                   {.sprite = "", .color = Color::Clear(), .withLabel = false});
    button.button->transition = engine::Selectable::Transition::None;
    chest->button = button.button;
    SceneObject* face = button.button->GetSceneObject();
    chest->bgObj = AddImage(face, "Closed", Fill(), {.sprite = "Task_Chest"})->GetSceneObject();
    // Despite the field's name, this is a plain picture of the open chest, with no skeleton on it.
    chest->skeletonObj = AddImage(face, "Open", Fill(), {.sprite = "Task_ChestOpen"})->GetSceneObject();
    chest->claimObj =
        AddImage(face, "Claim", At({34, 34}, {36, 36}), {.sprite = "Home_Claim"})->GetSceneObject();
    chest->claimedObj =
        AddImage(face, "Claimed", At({26, -26}, {40, 40}), {.sprite = "Task_Check"})->GetSceneObject();
    chest->pointTxt = AddText(o, "Point", At({0, -56}, {100, 30}), {.size = 24, .color = Ink, .wrap = false});
    return chest;
}

// A tab of the board: its face switches sprite with the selection.
JQ::UISelectItem* Tab(SceneObject* parent, const std::string& name, const std::string& term,
                      Vector2 position) {
    ButtonParts b = AddButton(parent, name, At(position, {220, 70}),
                              {.sprite = "Task_Tab", .term = term, .labelSize = 28});
    auto* tab = b.button->GetSceneObject()->AddComponent<JQ::UISelectItem>();
    tab->Btn = b.button;
    JQ::SwitchImage look;
    look.Image = b.image;
    look.NeedImageSprite = true;
    look.ImageSprite.Select = AtlasSprite("Task_TabSelected");
    // The same sprite the button was created with, so the tab already looks unselected before any
    // selection is applied.
    look.ImageSprite.Unselect = AtlasSprite("Task_Tab");
    tab->images.push_back(look);
    return tab;
}

// A scroll view whose rows a recycling list places itself (no layout group on the content).
engine::ListView* AddRecyclingList(SceneObject* parent, const std::string& name, const Placement& at) {
    // The background is touchable so that a drag starting between rows still reaches the scroll
    // view. The mask added next clips rows that lie partly outside.
    SceneObject* view =
        AddImage(parent, name, at, {.color = Color{0, 0, 0, 0.12f}, .touchable = true})->GetSceneObject();
    view->AddComponent<engine::RectMask2D>();
    // Stretched across the view and hung from its top edge, so a change of height extends it
    // downwards. It starts as tall as the view, which is why the placement passed in needs a real
    // height and not a stretched one.
    SceneObject* content =
        AddElement(view, "Content", Placement{{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, at.size.y}});
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->content = engine::GetRectTransform(content);
    scroll->horizontal = false;
    scroll->vertical = true;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    auto* list = view->AddComponent<engine::ListView>();
    list->scrollRect = scroll;
    return list;
}

void BuildDailyTask(SceneObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto* popup = root.AddComponent<JQ::Popup_DailyTask>();
    PopupShell shell =
        TaskShell(root, *popup, {1160, 620}, {0, -40}, "Popup_Name_DailyTask", "Btn_CloseTask");
    SceneObject* body = shell.body;

    SceneObject* tabs = AddElement(body, "Tabs", At({0, 205}, {1100, 80}));
    auto* group = tabs->AddComponent<JQ::UISelectGroup>();
    // Daily comes first, the page left visible below. The tabs span x -540 to -320 and -305 to
    // -85.
    group->tabs.emplace_back(Tab(tabs, "Tab_Daily", "Popup_Tab_DailyTask", {-430, 0}));
    group->tabs.emplace_back(Tab(tabs, "Tab_Main", "Popup_Tab_MainTask", {-195, 0}));
    popup->selectGroup = group;

    // The day's page: the points and their chests above the list of tasks.
    SceneObject* daily = AddElement(body, "DailyPage", Fill());
    popup->dailyTaskObj = daily;
    SceneObject* points = AddElement(daily, "Points", At({-460, 90}, {180, 120}));
    AddText(points, "Caption", At({0, 38}, {180, 36}),
            {.term = "Popup_Text_TaskPoints", .size = 26, .color = Ink});
    AddImage(points, "Icon", At({-46, -14}, {56, 56}), {.sprite = "Task_Point"});
    popup->currentPointTxt =
        AddText(points, "Value", At({30, -14}, {100, 56}), {.size = 40, .color = Orange, .bold = true});
    // Chest centres fall at x -240, -15, 210 and 435. The stretch between two chests is the step
    // less one chest's width, 225 - 100 = 125, so it joins them edge to edge. The first stretch is
    // 80 long and runs from -370, the right edge of the points block, to -290.
    const float first = -240, step = 225;
    for (int i = 0; i < ChestCount; ++i)
        popup->dailyTaskPointItems.emplace_back(
            Chest(daily, i, {first + step * i, 86}, i == 0 ? 80.0f : step - 100));
    // The list's top edge is at y 10, just under the chests' point labels, which end at 15. Making
    // it taller means moving the track too.
    engine::ScrollRect* list = AddScrollList(daily, "Tasks", At({0, -140}, {1100, 300}),
                                             {.vertical = true, .spacing = 10, .padding = 8});
    popup->scrollRect = list;
    popup->dailyTaskItem = {"DailyTaskItem", BuildDailyRow, true};

    // The chain's page.
    SceneObject* main = AddElement(body, "MainPage", Fill());
    popup->mainTaskObj = main;
    engine::ListView* chain = AddRecyclingList(main, "MainTasks", At({0, -72}, {1100, 440}));
    chain->rowTemplate = {"MainTaskItem", BuildMainRow, true};
    chain->rowSize = RowHeight;
    // Rows therefore start 106 apart after a padding of 8. The fourth runs from 326 to 422, so
    // four whole rows fit the 440-high view.
    chain->spacing = 10;
    chain->paddingStart = chain->paddingEnd = 8;
    popup->mMainTaskList = chain;
    // Both pages fill the same body, so one has to be off at the start or they would show on top
    // of each other.
    main->SetActive(false);

    // Gold first: claimed gold flies to it.
    popup->currencyContainer = AddCurrencyBar(&root)->GetSceneObject();
    popup->currencyTypes = {JQ::CurrencyType::Gold, JQ::CurrencyType::Energy};
}

// ---- seven days

JQ::SevenDayItem* DayCard(SceneObject* parent, int index, Vector2 position, Vector2 size, int rewardSlots) {
    SceneObject* o = AddElement(parent, "Day_" + std::to_string(index + 1), At(position, size));
    auto* card = o->AddComponent<JQ::SevenDayItem>();
    // Sliced so that one sprite serves both card widths, 200 and 420, without stretching its
    // border.
    engine::Image* face =
        AddImage(o, "Face", Fill(), {.sprite = "SevenDay_Card", .type = engine::Image::Type::Sliced});
    auto* skeleton = face->GetSceneObject()->AddComponent<engine::SkeletonAnimation>();
    skeleton->skeletonDataId = "seven_day_card";
    // Unscaled time keeps the card's clips running when game time is slowed or stopped. The
    // overlay and frame skeletons are set the same way.
    skeleton->unscaledTime = true;
    // The look gets both the skeleton and the face, because the skeleton alone doesn't carry the
    // picture.
    auto* look = o->AddComponent<SevenDayCardLook>();
    look->skeleton = skeleton;
    look->face = face;
    card->skeleton = skeleton;
    card->title = AddText(o, "Title", At({0, -24}, {size.x - 20, 40}, {0.5f, 1}),
                          {.size = 28, .outline = true, .bestFitMin = 18, .wrap = false});
    const float slot = 96;
    for (int k = 0; k < rewardSlots; ++k) {
        // Centres the slots on the card at a pitch of 106: two slots give x -53 and 53, three give
        // -106, 0 and 106.
        const float x = (k - (rewardSlots - 1) / 2.0f) * (slot + 10);
        SceneObject* r = AddElement(o, "Reward_" + std::to_string(k + 1), At({x, -16}, {slot, 120}));
        auto* item = r->AddComponent<JQ::RewardItem>();
        SceneObject* icon = AddElement(r, "Holder", At({0, 16}, {96, 96}));
        // Shrinks the 96-unit icon to 76.8. With two slots the outer edges then lie at 91.4 from
        // the middle, inside a card that ends at 100; at full size they would reach 101.
        icon->GetTransform().localScale = {0.8f, 0.8f, 1};
        item->icon = AddImage(icon, "Icon", At({0, 0}, {96, 96}), {});
        item->amount =
            AddText(r, "Amount", At({0, -44}, {slot + 10, 32}), {.size = 24, .color = Ink, .wrap = false});
        // Both lists grow together, so the same index in each refers to the same reward slot.
        card->rewardItems.emplace_back(item);
        card->sevenDayIcon.emplace_back(icon);
    }
    // Negative margins let the highlight stand out 6 units on each side. Cards are 20 apart, so it
    // doesn't reach its neighbour.
    card->selectObj = AddImage(o, "Today", Fill(-6, -6, -6, -6),
                               {.sprite = "SevenDay_Select", .type = engine::Image::Type::Sliced})
                          ->GetSceneObject();
    SceneObject* expired =
        AddImage(o, "Missed", Fill(), {.color = Color{0.1f, 0.1f, 0.14f, 0.55f}})->GetSceneObject();
    AddText(expired, "Text", At({0, 0}, {size.x - 20, 50}),
            {.term = "Popup_Text_Missed", .size = 30, .outline = true});
    card->expiredObj = expired;
    // This parent groups dimming, stamp and overlay skeleton, so one object switches the whole
    // claimed look.
    SceneObject* claimed = AddElement(o, "Claimed", Fill());
    AddImage(claimed, "Dim", Fill(), {.color = Color{0.1f, 0.1f, 0.14f, 0.35f}});
    AddImage(claimed, "Stamp", At({0, -6}, {96, 96}), {.sprite = "SevenDay_Stamp"});
    auto* overlay = claimed->AddComponent<engine::SkeletonAnimation>();
    overlay->skeletonDataId = "seven_day_claimed";
    overlay->unscaledTime = true;
    card->claimedSkeleton = overlay;
    return card;
}

void BuildSevenDay(SceneObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto* popup = root.AddComponent<JQ::Popup_SevenDay>();
    PopupShell shell =
        TaskShell(root, *popup, {1000, 640}, {0, -30}, "Popup_Name_SevenDay", "Btn_CloseSevenDay");
    SceneObject* body = shell.body;
    // The frame's skeleton sits on the panel itself, not on the body that holds the cards.
    auto* frame = shell.panel->AddComponent<engine::SkeletonAnimation>();
    frame->skeletonDataId = "seven_day_frame";
    frame->unscaledTime = true;
    popup->frameSkeleton = frame;
    AddText(body, "Hint", At({0, 232}, {800, 36}),
            {.term = "Popup_Text_SevenDayHint", .size = 24, .color = Ink});

    const Vector2 card{200, 200};
    const float gap = 20;
    // Cards are added in day order, so a card's index is its day less one. The first four are
    // centred at x -330, -110, 110 and 330.
    for (int i = 0; i < 4; ++i)
        popup->sevenDayItems.emplace_back(DayCard(body, i, {(i - 1.5f) * (card.x + gap), 110}, card, 2));
    // Subtracting 5.5 makes indices 4 and 5 land at -330 and -110, directly below the first two
    // cards.
    for (int i = 4; i < 6; ++i)
        popup->sevenDayItems.emplace_back(DayCard(body, i, {(i - 5.5f) * (card.x + gap), -110}, card, 2));
    // The last card is as wide as two cards and their gap, 420, and is centred at 100 + 10 + 110 =
    // 220. It spans 10 to 430, flush with the third and fourth cards above, and has room for three
    // rewards.
    popup->sevenDayItems.emplace_back(
        DayCard(body, 6, {card.x / 2 + gap / 2 + (card.x + gap) / 2, -110}, {2 * card.x + gap, card.y}, 3));
    // Runs after all cards exist, giving one rect per card in the same order; a card added later
    // would have no entry.
    for (auto& c : popup->sevenDayItems)
        popup->tweens.emplace_back(engine::GetRectTransform(c->GetSceneObject()));

    // Both buttons span y -305 to -225, which leaves 15 units to the cards above and 15 to the
    // panel's lower edge.
    ButtonParts twice = AddButton(body, "Btn_SevenDayDouble", At({-150, -265}, {260, 80}),
                                  {.sprite = "Ui_btn_orange", .term = "Button_Name_Double", .labelSize = 30});
    AddImage(twice.button->GetSceneObject(), "Ad", At({-96, 0}, {44, 44}), {.sprite = "SevenDay_Ad"});
    popup->btnDouble = twice.button;
    popup->btnClaim = AddButton(body, "Btn_SevenDayClaim", At({150, -265}, {260, 80}),
                                {.sprite = "Ui_btn_green", .term = "Button_Name_Claim", .labelSize = 30})
                          .button;
    popup->currencyContainer = AddCurrencyBar(&root)->GetSceneObject();
    popup->currencyTypes = {JQ::CurrencyType::Gold, JQ::CurrencyType::Energy};
}

}  // namespace

// Only the two popups are registered by name; the row templates reach their lists through the
// daily popup's fields.
void RegisterTaskPopupTemplates() {
    engine::TemplateRegistry::Register({"Popup_DailyTask", BuildDailyTask});
    engine::TemplateRegistry::Register({"Popup_SevenDay", BuildSevenDay});
}

}  // namespace Content
