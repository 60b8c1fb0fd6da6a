#include "Content/HomeScreen.h"

#include "Content/RoadWidgets.h"
#include "Content/SkeletonLook.h"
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
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Content {

namespace {

using engine::SceneObject;
using engine::Vector2;
using namespace Road;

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
                     Vector2 position, float size, const std::string& skeletonId,
                     const std::string& captionKey, bool lockable, float captionWidth = 190) {
    Building b;
    SceneObject* o = Element(name, parent, position, {size, size});
    SceneObject* art = Stretched("Art", o);
    // Without a picture of its own the face only catches the pointer.
    engine::Image* picture = AddImage(art, sprite, sprite.empty() ? engine::Color{1, 1, 1, 0} : Paper, true);
    b.button = o->AddComponent<engine::Button>();
    b.button->targetGraphic = picture;
    b.button->transition = engine::Selectable::Transition::None;
    SceneObject* badge = Element("Badge", o, {size * 0.38f, size * 0.38f}, {44, 44});
    AddImage(badge, "Home_Claim");
    badge->SetActive(false);
    SceneObject* caption = Element("Caption", o, {0, -size * 0.5f - 10}, {captionWidth, 40});
    AddImage(caption, "", engine::Color{0, 0, 0, 0.45f});
    AddTerm(caption, captionKey, 26, Paper, true);
    if (!skeletonId.empty()) {
        b.skeleton = AddSkeleton(art, skeletonId);
        auto* look = art->AddComponent<SkeletonLook>();
        look->skeleton = b.skeleton;
        look->image = picture;
        look->badge = badge;
    }
    if (lockable) {
        SceneObject* lockObj = Element("Lock", o, {0, 0}, {size * 0.5f, size * 0.5f});
        engine::Image* lockImage = AddImage(lockObj, "Home_Lock");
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
    SceneObject* holder = Element("Notification", button, position, {32, 32});
    SceneObject* dot = Stretched("RedDot", holder);
    AddImage(dot, "RedDot");
    dot->SetActive(false);
    holder->SetActive(false);
    auto* badge = holder->AddComponent<JQ::UINotification>();
    badge->SetKey(key);
    badge->obj_animation = dot;
    holder->SetActive(true);
}

void AddCurrencies(SceneObject* bar) {
    auto* res = JQ::Managers::Get<JQ::Manager_ResourceAsset>();
    if (!res) return;
    for (JQ::CurrencyType type : {JQ::CurrencyType::Gold, JQ::CurrencyType::Energy}) {
        auto tmpl = res->Get<engine::Template>(JQ::UIPopup::CurrencyTemplateId(type));
        if (!tmpl) continue;
        SceneObject* copy = bar->GetRuntime()->Instantiate(*tmpl, bar);
        copy->SetActive(true);
    }
}

void AddMainTaskButton(SceneObject* parent) {
    SceneObject* o = Element("MainTaskButton", parent, {-420, -300}, {420, 90});
    o->SetActive(false);  // wired before it wakes
    engine::Image* face = AddImage(o, "Panel", Paper, true);
    auto* button = o->AddComponent<engine::Button>();
    button->targetGraphic = face;
    SceneObject* iconObj = Element("Icon", o, {-160, 0}, {64, 64});
    engine::Image* icon = AddImage(iconObj, "");
    SceneObject* nameObj = Element("TaskName", o, {30, 0}, {290, 76});
    engine::Text* name = AddText(nameObj, 24, Ink, false);
    name->resizeTextForBestFit = true;
    name->resizeTextMinSize = 14;
    name->resizeTextMaxSize = 24;
    SceneObject* done = Element("Completed", o, {196, 30}, {44, 44});
    AddImage(done, "Home_Claim");

    auto* task = o->AddComponent<JQ::MainTaskButton>();
    task->_button = button;
    task->_taskName = name;
    task->_icon = icon;
    task->completedObjs.emplace_back(done);
    o->SetActive(true);
}

}  // namespace

engine::SceneObject* BuildHomeScreen(engine::Runtime& runtime) {
    (void)runtime;
    SceneObject* canvas = engine::CreateCanvasObject("UIMain", 0);
    canvas->SetActive(false);  // every field is set before the screen wakes
    SceneObject* screen = Stretched("Screen", canvas);
    AddImage(screen, "Home_Bg");

    SceneObject* shu = Element("shu", screen, {0, 0}, {1334, 750});
    AddImage(Element("Castle", shu, {0, 90}, {300, 300}), "Home_Castle");

    Building train = AddBuilding(shu, "Btn_Train", "Home_Train", {-440, -40}, 190, "home_train",
                                 "Main_Button_Train", false);
    Building daily = AddBuilding(shu, "Btn_DailyTask", "Home_DailyTask", {-470, 180}, 150, "home_daily_task",
                                 "Main_Button_DailyTask", true);
    Building idle =
        AddBuilding(shu, "Btn_Idle", "Home_Idle", {440, -40}, 170, "home_idle", "Main_Button_Idle", true);
    Building pet =
        AddBuilding(shu, "Btn_Pet", "Home_Pet", {470, 180}, 150, "home_pet", "Main_Button_Pet", true);
    Building library = AddBuilding(shu, "Btn_Library", "Home_Library", {-230, -170}, 140, "home_library",
                                   "Main_Button_Library", true);

    // The wheel has no skeleton: a locked and an unlocked look.
    Building wheel = AddBuilding(shu, "Btn_Wheel", "", {230, -170}, 140, "", "Main_Button_Wheel", false);
    SceneObject* wheelArt = wheel.button->GetSceneObject()->GetChild(0);
    SceneObject* wheelOn = Stretched("UnLock", wheelArt);
    AddImage(wheelOn, "Home_Wheel");
    SceneObject* wheelOff = Stretched("Lock", wheelArt);
    AddImage(wheelOff, "Home_WheelLock");
    wheelOn->SetActive(false);
    AddRedDot(wheel.button->GetSceneObject(), JQ::Const::Notif_Keys[0], {50, 50});

    // Corners: settings top left, seven-day under the currencies on the right.
    engine::Button* setting = AddButton(screen, "Btn_Setting", "Home_Setting", {0, 0}, {84, 84});
    auto* settingRect = engine::GetRectTransform(setting->GetSceneObject());
    settingRect->SetAnchors({0, 1}, {0, 1});
    settingRect->SetAnchoredPosition({62, -62});
    Building seven = AddBuilding(screen, "Btn_SevenDay", "Home_SevenDay", {0, 0}, 100, "",
                                 "Main_Button_SevenDay", false, 140);
    auto* sevenRect = engine::GetRectTransform(seven.button->GetSceneObject());
    sevenRect->SetAnchors({1, 1}, {1, 1});
    sevenRect->SetAnchoredPosition({-90, -150});
    AddRedDot(seven.button->GetSceneObject(), JQ::Const::Notif_Keys[3], {40, 40});

    SceneObject* bar = Element("Currencies", screen, {0, 0}, {460, 60});
    auto* barRect = engine::GetRectTransform(bar);
    barRect->SetAnchors({1, 1}, {1, 1});
    barRect->SetAnchoredPosition({-250, -45});
    auto* layout = bar->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = 20;
    layout->childAlignment = engine::TextAnchor::MiddleRight;
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    layout->childForceExpandWidth = false;
    AddCurrencies(bar);

    engine::Button* play =
        AddButton(screen, "Btn_Play", "Ui_btn_orange", {0, -290}, {320, 110}, "Main_Button_Play", 44);
    AddMainTaskButton(screen);

    SceneObject* block = Stretched("Block", canvas);
    AddImage(block, "", engine::Color{0, 0, 0, 0}, true);
    block->SetActive(false);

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
