/*
 * Builds the interface pieces shared by all scenes: currency counters, the reward dialog, flying
 * icons and floating messages. The counters and the dialog are registered as templates to be found
 * by id, while the icon and message templates are handed directly to their managers. BuildHub ties
 * this together under the root: it registers the templates, makes the canvas with its two upper
 * layers, creates both managers and stores them in the inspector. It must run before the root
 * wakes.
 */
#include "Content/HubContent.h"

#include "Content/UiKit.h"
#include "JQ/Constants/GameEnums.h"
#include "JQ/Managers/JQ_Inspector.h"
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
#include "engine/ui/RectTransform.h"

namespace Content {

namespace {

using namespace Ui;

// A counter: background bar, currency icon, balance, the add button and, for energy, the time
// to the next point under the bar.
void BuildCurrency(SceneObject& obj, JQ::CurrencyType type) {
    // The enumerator's name doubles as the icon's sprite name and the tail of the button's name,
    // so renaming a currency in code also needs its sprite renamed.
    const std::string name(engine::EnumName(type));
    obj.AddComponent<engine::RectTransform>();
    engine::Place(&obj, At({0, 0}, {200, 52}));
    MakeImage(&obj, {.color = Color{0, 0, 0, 0.55f}, .touchable = true});

    AddImage(&obj, "Icon", At({20, 0}, {48, 48}, {0, 0.5f}), {.sprite = name});
    // Insets of 45 on both sides leave 110 of the bar's 200 for the balance, between the icon and
    // the add button.
    engine::Text* amount = AddText(&obj, "Amount", Fill(45, 0, 45, 0), {.size = 24, .wrap = false});
    ButtonParts add =
        AddButton(&obj, "Btn_Add_" + name, At({-20, 0}, {40, 40}, {1, 0.5f}),
                  {.sprite = "Ui_btn_green_small", .text = "+", .labelSize = 28, .outline = false});

    auto* counter = obj.AddComponent<JQ::UICurrency>();
    counter->currencyType = type;
    counter->amountTxt = amount;
    counter->addBtn = add.button;
    // For other currencies timeTxt is left unset, and no time text exists under the bar.
    if (type == JQ::CurrencyType::Energy)
        counter->timeTxt = AddText(&obj, "Time", At({0, -16}, {160, 24}, {0.5f, 0}),
                                   {.size = 18, .align = engine::TextAnchor::UpperCenter, .wrap = false});
}

void BuildFlyIcon(SceneObject& obj) {
    obj.AddComponent<engine::RectTransform>();
    engine::Place(&obj, At({0, 0}, {56, 56}));
    // The picture is a child, so a flight's own image scale and the icon's scale animation stack.
    engine::Image* image = AddImage(&obj, "Icon", Fill(), {});
    obj.AddComponent<JQ::UIItem>()->images.items.push_back({0, image});
}

void BuildFloatText(SceneObject& obj) {
    obj.AddComponent<engine::RectTransform>();
    engine::Place(&obj, At({0, 0}, {400, 56}));
    auto* group = obj.AddComponent<engine::CanvasGroup>();
    // The message starts fully transparent and appears only when something raises the alpha. It
    // lets touches through, so a message over a button does not block it.
    group->alpha = 0;
    group->blocksRaycasts = false;
    MakeImage(&obj, {.color = Color{0, 0, 0, 0.7f}});
    // The width follows the content, so the 400 set above is only a starting value; the height is
    // not fitted and stays 56.
    auto* fitter = obj.AddComponent<engine::ContentSizeFitter>();
    fitter->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    engine::Text* txt = AddText(&obj, "Text", Fill(), {.size = 26, .wrap = false});
    obj.AddComponent<JQ::UIItem>()->texts.items.push_back({0, txt});
}

void BuildRewardRow(SceneObject& obj) {
    obj.AddComponent<engine::RectTransform>();
    engine::Place(&obj, At({0, 0}, {140, 160}));
    // Created before the icon so that the light is drawn behind it. It stays hidden, and its
    // animation is set not to loop.
    SceneObject* lightObj = AddElement(&obj, "Light", At({0, 16}, {140, 140}));
    auto* light = lightObj->AddComponent<engine::SkeletonAnimation>();
    light->skeletonDataId = "reward_light";
    light->startingLoop = false;
    lightObj->SetActive(false);
    auto* row = obj.AddComponent<JQ::RewardItem>();
    row->rewardLight = light;
    row->icon = AddImage(&obj, "Icon", At({0, 16}, {96, 96}), {});
    row->amount = AddText(&obj, "Amount", At({0, 20}, {140, 36}, {0.5f, 0}), {.size = 26, .wrap = false});
}

// The reward dialog: the popup frame with the animated title, a row of rewards and the claim
// and advert buttons.
void BuildRewardPopup(SceneObject& obj) {
    // The popup component has to exist before the shell is built, because the shell is built
    // around it; the shell in turn supplies the body that the rest hangs from. With closeHides
    // off, the close button is left to the popup, which receives it as closeBtn.
    obj.AddComponent<engine::RectTransform>();
    auto* popup = obj.AddComponent<JQ::Popup_Reward>();
    PopupShell shell = BuildPopupShell(obj, *popup,
                                       {.panelSize = {760, 460},
                                        .closeSprite = "Ui_btn_gray_small",
                                        .closeAt = At({300, 190}, {64, 64}),
                                        .closeHides = false});
    popup->closeBtn = shell.close.button;

    SceneObject* titleObj = AddElement(shell.body, "Title", At({0, -10}, {420, 90}, {0.5f, 1}));
    auto* titleSkeleton = titleObj->AddComponent<engine::SkeletonAnimation>();
    titleSkeleton->skeletonDataId = "reward_title";
    popup->titleSkeleton = titleSkeleton;
    popup->titleTxt = AddText(titleObj, "Text", Fill(), {.size = 40, .wrap = false});

    Row* rows = AddRow(shell.body, "Rows", At({0, 20}, {700, 170}), {.spacing = 16, .expandChildren = true});
    // Rows are not created here: the popup gets the row's template and the parent to put copies
    // under, so their number can follow the rewards.
    popup->rewardItem = {"RewardItem", BuildRewardRow, false};
    popup->rewardItemParent = rows->GetSceneObject();

    // Both buttons are made without text; the popup receives their labels and fills them in.
    ButtonParts claim = AddButton(shell.body, "ClaimBtn", At({-140, -160}, {240, 84}),
                                  {.sprite = "Ui_btn_green", .labelSize = 28, .outline = false});
    popup->claimBtn = claim.button;
    popup->claimTxt = claim.label;
    ButtonParts ad = AddButton(shell.body, "AdBtn", At({140, -160}, {240, 84}),
                               {.sprite = "Ui_btn_orange", .labelSize = 28, .outline = false});
    popup->adBtn = ad.button;
    popup->doubleTxt = ad.label;
}

}  // namespace

// The same name and builder as the reward dialog's own rows, so a change to BuildRewardRow reaches
// every user of either.
engine::Template RewardRowTemplate() {
    return {"RewardItem", BuildRewardRow, false};
}

void RegisterRewardTemplates() {
    engine::TemplateRegistry::Register({"Popup_Reward", BuildRewardPopup, true});
}

void RegisterCurrencyTemplates() {
    // Starts at 1, so the enumerator with value 0 gets no counter. The cast from i expects the
    // values to run without gaps. Each builder copies its type, since the loop's variable is gone
    // by the time it runs.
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
    engine::Stretch(flyLayer);
    auto* textLayer = engine::CreateCanvasObject("FloatTexts", 300, canvasObj);
    engine::Stretch(textLayer);

    auto* floatObj = rt->CreateObject("Manager_FloatText", &root);
    auto* floatText = floatObj->AddComponent<JQ::Manager_FloatText>();
    // The manager gets the template and the layer its copies belong in; nothing is instantiated at
    // this point.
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
        // The order is the index: Energy becomes 0 and Gold 1, the default, provided the list
        // starts empty and both sprites are found. If the sheet fails to load, nothing is added.
        for (const char* name : {"Energy", "Gold"})
            if (const engine::Sprite* sprite = sheet->Find(name)) ui->resourceSprites.push_back(*sprite);
    }
    inspector.ui = ui;
}

}  // namespace Content
