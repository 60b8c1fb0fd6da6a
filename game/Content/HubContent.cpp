#include "Content/HubContent.h"

#include "JQ/Constants/GameEnums.h"
#include "JQ/Managers/JQ_Inspector.h"
#include "JQ/Managers/Manager_Atlas.h"
#include "JQ/Managers/Managers.h"
#include "JQ/Managers/Scene/Manager_FloatText.h"
#include "JQ/Managers/Scene/Manager_UI.h"
#include "JQ/UI/UICurrency.h"
#include "engine/core/EnumNames.h"
#include "engine/resources/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/scene/Runtime.h"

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

void Stretch(engine::SceneObject* o) { Place(o, {0, 0}, {1, 1}, {0, 0}, {0, 0}); }

const engine::Sprite* AtlasSprite(const std::string& name) {
    auto* atlas = JQ::Managers::Get<JQ::Manager_Atlas>();
    return atlas ? atlas->GetSprite(name) : nullptr;
}

engine::Text* AddText(engine::SceneObject* parent, const std::string& name, int size, engine::TextAnchor align) {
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
    obj.AddComponent<engine::Image>();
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
}

}  // namespace

void RegisterCurrencyTemplates() {
    for (int i = 1; i < static_cast<int>(engine::EnumCount<JQ::CurrencyType>()); ++i) {
        const auto type = static_cast<JQ::CurrencyType>(i);
        engine::TemplateRegistry::Register(
            {"UICurrency_" + std::string(engine::EnumName(type)),
             [type](engine::SceneObject& obj) { BuildCurrency(obj, type); }, true});
    }
}

void BuildHub(engine::SceneObject& root, JQ::JQ_Inspector& inspector) {
    // Resource records are read when the root wakes, after this.
    RegisterCurrencyTemplates();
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
    inspector.ui = ui;
}

}  // namespace Content
