#include "Content/UiKit.h"

#include "JQ/Expansion/Expansion_Term.h"
#include "JQ/Managers/Manager_Atlas.h"
#include "JQ/Managers/Managers.h"
#include "JQ/UI/UIPopup.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Content::Ui {

const engine::Sprite* AtlasSprite(const std::string& name) {
    if (name.empty()) return nullptr;
    auto* atlas = JQ::Managers::Get<JQ::Manager_Atlas>();
    return atlas ? atlas->GetSprite(name) : nullptr;
}

SceneObject* AddElement(SceneObject* parent, const std::string& name, const Placement& at) {
    return engine::CreateUIObject(name, parent, at);
}

engine::Image* MakeImage(SceneObject* object, const ImageDef& def) {
    auto* image = object->AddComponent<engine::Image>();
    image->SetSprite(AtlasSprite(def.sprite));
    image->color = def.color;
    image->type = def.type;
    image->fillMethod = def.fillMethod;
    image->fillOrigin = def.fillOrigin;
    image->preserveAspect = def.preserveAspect;
    image->raycastTarget = def.touchable;
    return image;
}

engine::Text* MakeText(SceneObject* object, const TextDef& def) {
    auto* text = object->AddComponent<engine::Text>();
    text->fontSize = def.size;
    text->color = def.color;
    text->alignment = def.align;
    text->raycastTarget = def.touchable;
    if (def.bold) text->fontStyle = engine::FontStyle::Bold;
    if (!def.wrap) text->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    if (def.bestFitMin > 0) {
        text->resizeTextForBestFit = true;
        text->resizeTextMinSize = def.bestFitMin;
        text->resizeTextMaxSize = def.size;
    }
    if (def.outline) {
        auto* outline = object->AddComponent<engine::Outline>();
        outline->effectColor = Ink;
        outline->effectDistance = {2, -2};
    }
    if (!def.term.empty())
        JQ::Expansion::TermText(text, def.term);
    else if (!def.text.empty())
        text->SetText(def.text);
    return text;
}

ButtonParts MakeButton(SceneObject* object, const ButtonDef& def) {
    ButtonParts parts;
    parts.image = MakeImage(object, {.sprite = def.sprite, .color = def.color, .type = def.type});
    parts.button = object->AddComponent<engine::Button>();
    parts.button->targetGraphic = parts.image;
    if (def.withLabel)
        parts.label = AddText(object, "Text", Fill(),
                              {.term = def.term,
                               .text = def.text,
                               .size = def.labelSize,
                               .color = def.labelColor,
                               .outline = def.outline});
    return parts;
}

Row* MakeRow(SceneObject* object, const RowDef& def) {
    Row* row = def.vertical ? static_cast<Row*>(object->AddComponent<engine::VerticalLayoutGroup>())
                            : object->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = def.spacing;
    row->padding = def.padding;
    row->childAlignment = def.childAlignment;
    row->childControlWidth = def.sizeChildren;
    row->childControlHeight = def.sizeChildren;
    row->childForceExpandWidth = def.expandChildren;
    row->childForceExpandHeight = def.expandChildren;
    return row;
}

engine::Image* AddImage(SceneObject* parent, const std::string& name, const Placement& at,
                        const ImageDef& def) {
    return MakeImage(AddElement(parent, name, at), def);
}

engine::Text* AddText(SceneObject* parent, const std::string& name, const Placement& at, const TextDef& def) {
    return MakeText(AddElement(parent, name, at), def);
}

ButtonParts AddButton(SceneObject* parent, const std::string& name, const Placement& at,
                      const ButtonDef& def) {
    return MakeButton(AddElement(parent, name, at), def);
}

Row* AddRow(SceneObject* parent, const std::string& name, const Placement& at, const RowDef& def) {
    return MakeRow(AddElement(parent, name, at), def);
}

engine::Animator* AddPopupAnimator(SceneObject& root, JQ::UIPopup& popup) {
    auto* group = root.AddComponent<engine::CanvasGroup>();
    auto* animator = root.AddComponent<engine::Animator>();
    animator->controllerId = "popup";
    animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    engine::Ref<engine::CanvasGroup> groupRef(group);
    animator->BindProperty("alpha", [groupRef](float a) {
        if (auto* g = groupRef.Get()) g->alpha = a;
    });
    popup.animator = animator;
    return animator;
}

PopupShell BuildPopupShell(SceneObject& root, JQ::UIPopup& popup, const PopupShellDef& def) {
    PopupShell shell;
    shell.root = &root;
    if (!engine::GetRectTransform(&root)) root.AddComponent<engine::RectTransform>();
    engine::Stretch(&root);
    shell.backdrop = AddImage(&root, "Mask", Fill(), {.color = Color{0, 0, 0, def.dim}});
    shell.panel = AddElement(&root, "Panel", At({0, 0}, def.panelSize));
    MakeImage(shell.panel, {.sprite = def.panelSprite, .type = def.panelType});
    shell.body = AddElement(shell.panel, "Body", Fill());
    if (!def.titleTerm.empty() || !def.titleText.empty())
        shell.title = AddText(shell.panel, "Title", def.titleAt,
                              {.term = def.titleTerm,
                               .text = def.titleText,
                               .size = def.titleSize,
                               .bold = true,
                               .outline = true});
    if (def.close) {
        shell.close = AddButton(
            shell.panel, "Btn_Close", def.closeAt,
            {.sprite = def.closeSprite, .text = "X", .labelSize = static_cast<int>(def.closeAt.size.y / 2)});
        if (def.closeHides) popup.btns_close.emplace_back(shell.close.button);
    }
    if (def.currencyBar) {
        Row* bar = AddRow(
            &root, "CurrencyBar", Placement::Band(1, 64, 12),
            {.spacing = 24, .padding = {.right = 24}, .childAlignment = engine::TextAnchor::MiddleRight});
        shell.currencyBar = bar->GetSceneObject();
        popup.currencyContainer = shell.currencyBar;
    }
    if (def.animated) shell.animator = AddPopupAnimator(root, popup);
    return shell;
}

}  // namespace Content::Ui
