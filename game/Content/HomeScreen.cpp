/*
 * Builds the home screen's object tree in code and wires it to the UIMain script. The canvas stays
 * inactive while buildings, corner buttons, currency counters and the task button are created,
 * their parts are handed to UIMain and its click handlers are attached; switching the canvas on at
 * the end wakes everything with its fields in place. AddBuilding does the repeated work and
 * returns the few components UIMain needs. The order of creation matters in places, since later
 * siblings draw over earlier ones and one step finds a child by its index.
 */
#include "Content/HomeScreen.h"

#include "Content/SkeletonLook.h"
#include "Content/UiKit.h"
#include "JQ/Constants/Const.h"
#include "JQ/Managers/Manager_ResourceAsset.h"
#include "JQ/Managers/Managers.h"
#include "JQ/UI/UINotification.h"
#include "JQ/UI/UIPopup.h"
#include "UI/MainTaskButton.h"
#include "UI/UIMain.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Content {

namespace {

using namespace Ui;

// Plain pointers to components that belong to the scene. The skeleton is null for a building
// without a skeleton id, and the lock is null for one that is not lockable.
struct Building {
    engine::Button* button = nullptr;
    engine::SkeletonAnimation* skeleton = nullptr;
    engine::SkeletonAnimation* lock = nullptr;
};

engine::SkeletonAnimation* AddSkeleton(SceneObject* o, const std::string& id) {
    auto* s = o->AddComponent<engine::SkeletonAnimation>();
    s->skeletonDataId = id;
    s->unscaledTime = true;  // the home screen never waits on a paused clock
    return s;
}

// A building: its picture (the feature's skeleton), a claim badge, the caption under it and,
// for a feature that opens with progress, the lock over it.
Building AddBuilding(SceneObject* parent, const std::string& name, const std::string& sprite,
                     const Placement& at, const std::string& skeletonId, const std::string& captionKey,
                     bool lockable, float captionWidth = 190) {
    Building b;
    // Only the width drives the layout, so buildings are taken as square. At 190 the badge sits
    // 72.2 right and up, and the caption 105 below the centre.
    const float size = at.size.x;
    SceneObject* o = AddElement(parent, name, at);
    // Without a picture of its own the face only catches the pointer.
    engine::Image* picture =
        AddImage(o, "Art", Fill(),
                 {.sprite = sprite, .color = sprite.empty() ? Color::Clear() : Paper, .touchable = true});
    SceneObject* art = picture->GetSceneObject();
    // The button sits on the outer object while the touchable Art child receives the pointer. With
    // its transition off, the button does not recolour the picture, which is left to the
    // skeleton's look.
    b.button = o->AddComponent<engine::Button>();
    b.button->targetGraphic = picture;
    b.button->transition = engine::Selectable::Transition::None;
    SceneObject* badge =
        AddImage(o, "Badge", At({size * 0.38f, size * 0.38f}, {44, 44}), {.sprite = "Home_Claim"})
            ->GetSceneObject();
    badge->SetActive(false);
    SceneObject* caption = AddImage(o, "Caption", At({0, -size * 0.5f - 10}, {captionWidth, 40}),
                                    {.color = Color{0, 0, 0, 0.45f}})
                               ->GetSceneObject();
    MakeText(caption, {.term = captionKey, .size = 26, .outline = true});
    // The look is given the skeleton to follow and the picture and badge to act on. A building
    // without a skeleton gets no look, and its badge stays hidden as set above.
    if (!skeletonId.empty()) {
        b.skeleton = AddSkeleton(art, skeletonId);
        auto* look = art->AddComponent<SkeletonLook>();
        look->skeleton = b.skeleton;
        look->image = picture;
        look->badge = badge;
    }
    // Created last, so it lies over the picture and caption, at half the building's size: 75 for a
    // building of 150. It has a look of its own, marked as a lock and without a badge.
    if (lockable) {
        engine::Image* lockImage =
            AddImage(o, "Lock", At({0, 0}, {size * 0.5f, size * 0.5f}), {.sprite = "Home_Lock"});
        SceneObject* lockObj = lockImage->GetSceneObject();
        b.lock = AddSkeleton(lockObj, "home_lock");
        auto* look = lockObj->AddComponent<SkeletonLook>();
        look->skeleton = b.lock;
        look->image = lockImage;
        look->isLock = true;
    }
    return b;
}

// A red dot on a button, lit by a node of the red-dot tree.
void AddRedDot(SceneObject* button, const std::string& key, Vector2 position) {
    // The holder is switched off before the notification component is added and on again
    // afterwards, so the component wakes with its key and dot already set. The dot is a separate
    // child so that hiding it leaves the holder, and the component on it, active.
    SceneObject* holder = AddElement(button, "Notification", At(position, {32, 32}));
    SceneObject* dot = AddImage(holder, "RedDot", Fill(), {.sprite = "RedDot"})->GetSceneObject();
    dot->SetActive(false);
    holder->SetActive(false);
    auto* badge = holder->AddComponent<JQ::UINotification>();
    badge->SetKey(key);
    badge->obj_animation = dot;
    holder->SetActive(true);
}

// Returns the gold counter, where claimed gold flies.
SceneObject* AddCurrencies(SceneObject* bar) {
    // Null comes back when the resource manager or the gold template is missing; a missing
    // template does not stop the other counter from being made. The list's order is the order in
    // which the counters join the bar.
    auto* res = JQ::Managers::Get<JQ::Manager_ResourceAsset>();
    if (!res) return nullptr;
    SceneObject* gold = nullptr;
    for (JQ::CurrencyType type : {JQ::CurrencyType::Gold, JQ::CurrencyType::Energy}) {
        auto tmpl = res->Get<engine::Template>(JQ::UIPopup::CurrencyTemplateId(type));
        if (!tmpl) continue;
        SceneObject* copy = bar->GetRuntime()->Instantiate(*tmpl, bar);
        copy->SetActive(true);
        if (type == JQ::CurrencyType::Gold) gold = copy;
    }
    return gold;
}

// The gold counter is only stored as the target for claimed gold and may be null, as AddCurrencies
// can return null.
void AddMainTaskButton(SceneObject* parent, SceneObject* goldCounter) {
    SceneObject* o = AddElement(parent, "MainTaskButton", At({-420, -300}, {420, 90}));
    o->SetActive(false);  // wired before it wakes
    ButtonParts button = MakeButton(o, {.sprite = "Panel", .withLabel = false});
    engine::Image* icon = AddImage(o, "Icon", At({-160, 0}, {64, 64}), {});
    engine::Text* name =
        AddText(o, "TaskName", At({30, 0}, {290, 76}), {.size = 24, .color = Ink, .bestFitMin = 14});
    SceneObject* done =
        AddImage(o, "Completed", At({196, 30}, {44, 44}), {.sprite = "Home_Claim"})->GetSceneObject();

    auto* task = o->AddComponent<JQ::MainTaskButton>();
    task->_button = button.button;
    task->_taskName = name;
    task->_icon = icon;
    // The completed and ongoing marks occupy the same place on the button and go into opposite
    // lists, so the script can swap one for the other as the task's state changes.
    task->completedObjs.emplace_back(done);
    task->lockObjs.emplace_back(
        AddImage(o, "Ongoing", At({196, 30}, {36, 36}), {.sprite = "Task_Point"})->GetSceneObject());
    task->goldTra = goldCounter;
    o->SetActive(true);
}

}  // namespace

engine::SceneObject* BuildHomeScreen(engine::Runtime& runtime) {
    (void)runtime;
    SceneObject* canvas = engine::CreateCanvasObject("UIMain", 0);
    canvas->SetActive(false);  // every field is set before the screen wakes
    SceneObject* screen = AddImage(canvas, "Screen", Fill(), {.sprite = "Home_Bg"})->GetSceneObject();

    // Holds the castle and the buildings around it in one group, which UIMain receives as a whole.
    // The corner buttons, play button and task button hang from the screen instead and are not
    // part of it.
    SceneObject* shu = AddElement(screen, "shu", At({0, 0}, DesignSize));
    AddImage(shu, "Castle", At({0, 90}, {300, 300}), {.sprite = "Home_Castle"});

    Building train = AddBuilding(shu, "Btn_Train", "Home_Train", At({-440, -40}, {190, 190}), "home_train",
                                 "Main_Button_Train", false);
    Building daily = AddBuilding(shu, "Btn_DailyTask", "Home_DailyTask", At({-470, 180}, {150, 150}),
                                 "home_daily_task", "Main_Button_DailyTask", true);
    Building idle = AddBuilding(shu, "Btn_Idle", "Home_Idle", At({440, -40}, {170, 170}), "home_idle",
                                "Main_Button_Idle", true);
    Building pet = AddBuilding(shu, "Btn_Pet", "Home_Pet", At({420, 170}, {150, 150}), "home_pet",
                               "Main_Button_Pet", true);
    Building library = AddBuilding(shu, "Btn_Library", "Home_Library", At({-270, -125}, {130, 130}),
                                   "home_library", "Main_Button_Library", true);

    // The wheel has no skeleton: a locked and an unlocked look.
    Building wheel =
        AddBuilding(shu, "Btn_Wheel", "", At({270, -125}, {130, 130}), "", "Main_Button_Wheel", false);
    // Relies on AddBuilding creating Art as the building's first child; an element added ahead of
    // it there would put both wheel looks under the wrong object.
    SceneObject* wheelArt = wheel.button->GetSceneObject()->GetChild(0);
    SceneObject* wheelOn = AddImage(wheelArt, "UnLock", Fill(), {.sprite = "Home_Wheel"})->GetSceneObject();
    SceneObject* wheelOff =
        AddImage(wheelArt, "Lock", Fill(), {.sprite = "Home_WheelLock"})->GetSceneObject();
    // Only the unlocked look is hidden, so the wheel shows as locked until UIMain decides
    // otherwise.
    wheelOn->SetActive(false);
    // Red-dot keys are picked by position, 0 for the wheel and 3 for the seven-day button, so
    // reordering Notif_Keys would light the wrong dots.
    AddRedDot(wheel.button->GetSceneObject(), JQ::Const::Notif_Keys[0], {50, 50});

    // Corners: settings top left, seven-day under the currencies on the right.
    engine::Button* setting = AddButton(screen, "Btn_Setting", At({62, -62}, {84, 84}, {0, 1}),
                                        {.sprite = "Home_Setting", .withLabel = false})
                                  .button;
    // This one stands near the right edge and takes a caption 140 wide in place of the default
    // 190. It has a picture but no skeleton, so UIMain gets only its click.
    Building seven = AddBuilding(screen, "Btn_SevenDay", "Home_SevenDay", At({-90, -150}, {100, 100}, {1, 1}),
                                 "", "Main_Button_SevenDay", false, 140);
    AddRedDot(seven.button->GetSceneObject(), JQ::Const::Notif_Keys[3], {40, 40});

    // Has to come before the task button, which takes the gold counter as its target.
    SceneObject* goldCounter = AddCurrencies(AddCurrencyBar(screen)->GetSceneObject());

    engine::Button* play = AddButton(screen, "Btn_Play", At({0, -290}, {320, 110}),
                                     {.sprite = "Ui_btn_orange", .term = "Main_Button_Play", .labelSize = 44})
                               .button;
    AddMainTaskButton(screen, goldCounter);

    // Invisible but touchable, and a later sibling of the screen, so while active it catches every
    // touch meant for the buttons below. It starts switched off.
    SceneObject* block =
        AddImage(canvas, "Block", Fill(), {.color = Color::Clear(), .touchable = true})->GetSceneObject();
    block->SetActive(false);

    // Added while the canvas is inactive, so UIMain wakes only at the final SetActive, when no
    // field or listener is left to set.
    auto* main = canvas->AddComponent<JQ::UIMain>();
    main->blockObj = block;
    main->shu = shu;
    main->trainSkeleton = train.skeleton;
    main->dailyTaskSkeleton = daily.skeleton;
    main->dailyTaskSkeletonLock = daily.lock;
    main->idleSkeleton = idle.skeleton;
    main->idleSkeletonLock = idle.lock;
    main->petSkeleton = pet.skeleton;
    main->petSkeletonLock = pet.lock;
    main->libraySkeleton = library.skeleton;
    main->libraySkeletonLock = library.lock;
    main->wheelLockObj = wheelOff;
    main->wheelUnLockObj = wheelOn;

    play->onClick.AddListener(main, &JQ::UIMain::OnClick_Play);
    setting->onClick.AddListener(main, &JQ::UIMain::OnClick_Setting);
    seven.button->onClick.AddListener(main, &JQ::UIMain::OnClick_SevenDay);
    wheel.button->onClick.AddListener(main, &JQ::UIMain::OnClick_Wheel);
    train.button->onClick.AddListener(main, &JQ::UIMain::OnClick_Train);
    daily.button->onClick.AddListener(main, &JQ::UIMain::OnClick_DailyTask);
    idle.button->onClick.AddListener(main, &JQ::UIMain::OnClick_Idle);
    pet.button->onClick.AddListener(main, &JQ::UIMain::OnClick_Pet);
    library.button->onClick.AddListener(main, &JQ::UIMain::OnClick_Library);

    canvas->SetActive(true);
    return canvas;
}

}  // namespace Content
