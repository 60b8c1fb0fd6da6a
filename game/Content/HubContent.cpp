#include "Content/HubContent.h"

#include "JQ/Constants/GameEnums.h"
#include "JQ/Managers/JQ_Inspector.h"
#include "JQ/Managers/Manager_Atlas.h"
#include "JQ/Managers/Managers.h"
#include "JQ/Managers/Scene/Manager_FloatText.h"
#include "JQ/Managers/Scene/Manager_UI.h"
#include "JQ/UI/UICurrency.h"
#include "JQ/UI/UIItem.h"
#include "UI/Popup_Reward.h"
#include "UI/RewardItem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/EnumNames.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/TemplateRegistry.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Content {

namespace {

using engine::Vector2;

engine::RectTransform* Place(engine::SceneObject* o, Vector2 anchorMin, Vector2 anchorMax, Vector2 pos,
                             Vector2 size) {
    auto* rt = engine::GetRectTransform(o);
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

void Stretch(engine::SceneObject* o) {
    Place(o, {0, 0}, {1, 1}, {0, 0}, {0, 0});
}

const engine::Sprite* AtlasSprite(const std::string& name) {
    auto* atlas = JQ::Managers::Get<JQ::Manager_Atlas>();
    return atlas ? atlas->GetSprite(name) : nullptr;
}

engine::Text* AddText(engine::SceneObject* parent, const std::string& name, int size,
                      engine::TextAnchor align) {
    auto* o = engine::CreateUIObject(name, parent);
    auto* txt = o->AddComponent<engine::Text>();
    txt->fontSize = size;
    txt->alignment = align;
    txt->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    return txt;
}

// A counter: background bar, currency icon, balance, the add button and, for energy, the time
// to the next point under the bar.
void BuildCurrency(engine::SceneObject& obj, JQ::CurrencyType type) {
    const std::string name(engine::EnumName(type));
    obj.AddComponent<engine::RectTransform>();
    Place(&obj, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 52});
    auto* bg = obj.AddComponent<engine::Image>();
    bg->color = engine::Color{0, 0, 0, 0.55f};

    auto* icon = engine::CreateUIObject("Icon", &obj);
    Place(icon, {0, 0.5f}, {0, 0.5f}, {20, 0}, {48, 48});
    auto* iconImage = icon->AddComponent<engine::Image>();
    iconImage->SetSprite(AtlasSprite(name));

    auto* amount = AddText(&obj, "Amount", 24, engine::TextAnchor::MiddleCenter);
    Place(amount->GetSceneObject(), {0, 0}, {1, 1}, {0, 0}, {-90, 0});

    auto* add = engine::CreateUIObject("AddBtn", &obj);
    Place(add, {1, 0.5f}, {1, 0.5f}, {-20, 0}, {40, 40});
    auto* addImage = add->AddComponent<engine::Image>();
    addImage->SetSprite(AtlasSprite("Ui_btn_green_small"));
    auto* plus = AddText(add, "Plus", 28, engine::TextAnchor::MiddleCenter);
    Stretch(plus->GetSceneObject());
    plus->SetText("+");
    auto* btn = add->AddComponent<engine::Button>();
    btn->targetGraphic = addImage;

    auto* counter = obj.AddComponent<JQ::UICurrency>();
    counter->currencyType = type;
    counter->amountTxt = amount;
    counter->addBtn = btn;
    if (type == JQ::CurrencyType::Energy) {
        auto* time = AddText(&obj, "Time", 18, engine::TextAnchor::UpperCenter);
        Place(time->GetSceneObject(), {0.5f, 0}, {0.5f, 0}, {0, -16}, {160, 24});
        counter->timeTxt = time;
    }
}

void BuildFlyIcon(engine::SceneObject& obj) {
    obj.AddComponent<engine::RectTransform>();
    Place(&obj, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {56, 56});
    // The picture is a child, so a flight's own image scale and the icon's scale animation stack.
    auto* iconObj = engine::CreateUIObject("Icon", &obj);
    Stretch(iconObj);
    auto* image = iconObj->AddComponent<engine::Image>();
    image->raycastTarget = false;
    obj.AddComponent<JQ::UIItem>()->images.items.push_back({0, image});
}

void BuildFloatText(engine::SceneObject& obj) {
    obj.AddComponent<engine::RectTransform>();
    Place(&obj, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 56});
    auto* group = obj.AddComponent<engine::CanvasGroup>();
    group->alpha = 0;
    group->blocksRaycasts = false;
    auto* bg = obj.AddComponent<engine::Image>();
    bg->color = engine::Color{0, 0, 0, 0.7f};
    bg->raycastTarget = false;
    auto* fitter = obj.AddComponent<engine::ContentSizeFitter>();
    fitter->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    auto* txt = AddText(&obj, "Text", 26, engine::TextAnchor::MiddleCenter);
    txt->raycastTarget = false;
    Stretch(txt->GetSceneObject());
    obj.AddComponent<JQ::UIItem>()->texts.items.push_back({0, txt});
}

engine::Button* AddButton(engine::SceneObject* parent, const std::string& name, const std::string& sprite,
                          Vector2 pos, Vector2 size, engine::Text** label) {
    auto* o = engine::CreateUIObject(name, parent);
    Place(o, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
    auto* image = o->AddComponent<engine::Image>();
    image->SetSprite(AtlasSprite(sprite));
    auto* btn = o->AddComponent<engine::Button>();
    btn->targetGraphic = image;
    auto* txt = AddText(o, "Text", 28, engine::TextAnchor::MiddleCenter);
    Stretch(txt->GetSceneObject());
    if (label) *label = txt;
    return btn;
}

void BuildRewardRow(engine::SceneObject& obj) {
    obj.AddComponent<engine::RectTransform>();
    Place(&obj, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {140, 160});
    auto* lightObj = engine::CreateUIObject("Light", &obj);
    Place(lightObj, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 16}, {140, 140});
    auto* light = lightObj->AddComponent<engine::SkeletonAnimation>();
    light->skeletonDataId = "reward_light";
    light->startingLoop = false;
    lightObj->SetActive(false);
    auto* iconObj = engine::CreateUIObject("Icon", &obj);
    Place(iconObj, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 16}, {96, 96});
    auto* icon = iconObj->AddComponent<engine::Image>();
    auto* amount = AddText(&obj, "Amount", 26, engine::TextAnchor::MiddleCenter);
    Place(amount->GetSceneObject(), {0.5f, 0}, {0.5f, 0}, {0, 20}, {140, 36});
    auto* row = obj.AddComponent<JQ::RewardItem>();
    row->rewardLight = light;
    row->icon = icon;
    row->amount = amount;
}

// The reward dialog: a dimmed backdrop, the panel with the animated title, a row of rewards and
// the close, claim and advert buttons.
void BuildRewardPopup(engine::SceneObject& obj) {
    obj.AddComponent<engine::RectTransform>();
    Stretch(&obj);
    auto* dim = obj.AddComponent<engine::Image>();
    dim->color = engine::Color{0, 0, 0, 0.6f};
    auto* animator = obj.AddComponent<engine::Animator>();
    animator->controllerId = "popup";
    animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;  // popups open and close while paused

    auto* panel = engine::CreateUIObject("Panel", &obj);
    Place(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {760, 460});
    panel->AddComponent<engine::Image>()->SetSprite(AtlasSprite("CommonBg"));

    auto* titleObj = engine::CreateUIObject("Title", panel);
    Place(titleObj, {0.5f, 1}, {0.5f, 1}, {0, -10}, {420, 90});
    auto* titleSkeleton = titleObj->AddComponent<engine::SkeletonAnimation>();
    titleSkeleton->skeletonDataId = "reward_title";
    auto* title = AddText(titleObj, "Text", 40, engine::TextAnchor::MiddleCenter);
    Stretch(title->GetSceneObject());

    auto* rows = engine::CreateUIObject("Rows", panel);
    Place(rows, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {700, 170});
    auto* layout = rows->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = 16;
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    layout->childControlWidth = false;
    layout->childControlHeight = false;

    auto* popup = obj.AddComponent<JQ::Popup_Reward>();
    popup->titleSkeleton = titleSkeleton;
    popup->titleTxt = title;
    popup->rewardItem = {"RewardItem", BuildRewardRow, false};
    popup->rewardItemParent = rows;
    engine::Text* closeLabel = nullptr;
    popup->closeBtn = AddButton(panel, "CloseBtn", "Ui_btn_gray_small", {300, 190}, {64, 64}, &closeLabel);
    closeLabel->SetText("X");
    engine::Text* claimLabel = nullptr;
    popup->claimBtn = AddButton(panel, "ClaimBtn", "Ui_btn_green", {-140, -160}, {240, 84}, &claimLabel);
    popup->claimTxt = claimLabel;
    engine::Text* adLabel = nullptr;
    popup->adBtn = AddButton(panel, "AdBtn", "Ui_btn_orange", {140, -160}, {240, 84}, &adLabel);
    popup->doubleTxt = adLabel;
    popup->animator = animator;
}

}  // namespace

void RegisterRewardTemplates() {
    engine::TemplateRegistry::Register({"Popup_Reward", BuildRewardPopup, true});
}

void RegisterCurrencyTemplates() {
    for (int i = 1; i < static_cast<int>(engine::EnumCount<JQ::CurrencyType>()); ++i) {
        const auto type = static_cast<JQ::CurrencyType>(i);
        engine::TemplateRegistry::Register({"UICurrency_" + std::string(engine::EnumName(type)),
                                            [type](engine::SceneObject& obj) { BuildCurrency(obj, type); },
                                            true});
    }
}

void BuildHub(engine::SceneObject& root, JQ::JQ_Inspector& inspector) {
    // Resource records are read when the root wakes, after this.
    RegisterCurrencyTemplates();
    RegisterRewardTemplates();
    auto* rt = root.GetRuntime();

    auto* canvasObj = engine::CreateCanvasObject("UICanvas", 0, &root);

    // Above every popup: flying icons, then the floating text on top.
    auto* flyLayer = engine::CreateCanvasObject("FlyIcons", 200, canvasObj);
    Stretch(flyLayer);
    auto* textLayer = engine::CreateCanvasObject("FloatTexts", 300, canvasObj);
    Stretch(textLayer);

    auto* floatObj = rt->CreateObject("Manager_FloatText", &root);
    auto* floatText = floatObj->AddComponent<JQ::Manager_FloatText>();
    floatText->textTemplate = {"FloatText", BuildFloatText, false};
    floatText->textParent = textLayer;
    inspector.floatText = floatText;

    auto* uiObj = rt->CreateObject("Manager_UI", &root);
    auto* ui = uiObj->AddComponent<JQ::Manager_UI>();
    ui->UICanvas = canvasObj->GetComponent<engine::Canvas>();
    ui->flyTemplate = {"FlyIcon", BuildFlyIcon, false};
    ui->flyParent = flyLayer;
    // Entry 1 is the default flying icon.
    if (auto sheet = engine::ResourceStore::Load<engine::SpriteSheet>("sprites/CommonAtlas.json")) {
        for (const char* name : {"Energy", "Gold"})
            if (const engine::Sprite* sprite = sheet->Find(name)) ui->resourceSprites.push_back(*sprite);
    }
    inspector.ui = ui;
}

}  // namespace Content
