/*
 * Turns placements and definition structs into scene objects carrying engine components. An Add
 * function creates a placed child and passes it to the matching Make function, which attaches and
 * sets up the components. The scroll list and the popup shell are composed from those same calls,
 * so a change to a Make function reaches them too. Nothing is remembered between calls; callers
 * keep the returned pointers, and optional parts that were turned off come back null.
 */
#include "Content/UiKit.h"

#include "JQ/Expansion/Expansion_Term.h"
#include "JQ/Managers/Manager_Atlas.h"
#include "JQ/Managers/Managers.h"
#include "JQ/UI/UIPopup.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Content::Ui {

const engine::Sprite* AtlasSprite(const std::string& name) {
    if (name.empty()) return nullptr;
    auto* atlas = JQ::Managers::Get<JQ::Manager_Atlas>();
    // Without an atlas manager the sprite is silently null, and nothing here looks it up again
    // later, so the manager has to exist before screens are built.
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
    // The normal size doubles as the upper limit, so bestFitMin must not exceed it. Size 42 with a
    // minimum of 25 lets the text settle between 25 and 42; zero leaves the size fixed.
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
    // The term wins when both are set and the literal is then ignored. With both empty the
    // component keeps its initial text for the caller to replace.
    if (!def.term.empty())
        JQ::Expansion::TermText(text, def.term);
    else if (!def.text.empty())
        text->SetText(def.text);
    return text;
}

ButtonParts MakeButton(SceneObject* object, const ButtonDef& def) {
    ButtonParts parts;
    // The face is made first because the button needs it as its target graphic. It is touchable
    // regardless of the definition, which has no switch for that.
    parts.image =
        MakeImage(object, {.sprite = def.sprite, .color = def.color, .type = def.type, .touchable = true});
    parts.button = object->AddComponent<engine::Button>();
    parts.button->targetGraphic = parts.image;
    // The label is a child named "Text" and stays untouchable, so presses land on the face behind
    // it. When it is left out parts.label remains null, and callers must not use it unchecked.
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
    // The two group types are siblings, so one branch is cast to the shared base to give the
    // conditional a common type; the other then converts implicitly.
    Row* row = def.vertical ? static_cast<Row*>(object->AddComponent<engine::VerticalLayoutGroup>())
                            : object->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = def.spacing;
    row->padding = def.padding;
    row->childAlignment = def.childAlignment;
    // One flag drives both axes here, and likewise for expansion below; a caller needing only one
    // axis must adjust the returned row.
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
    // The setter holds a Ref instead of the raw pointer and checks it on each call, so the write
    // is skipped once the group can no longer be reached.
    engine::Ref<engine::CanvasGroup> groupRef(group);
    animator->BindProperty("alpha", [groupRef](float a) {
        if (auto* g = groupRef.Get()) g->alpha = a;
    });
    popup.animator = animator;
    return animator;
}

engine::Image* AddBackdrop(SceneObject* root, float dim) {
    return AddImage(root, "Mask", Fill(), {.color = Color{0, 0, 0, dim}, .touchable = true});
}

ButtonParts AddCloseButton(SceneObject* parent, const std::string& name, const Placement& at,
                           const std::string& sprite) {
    // The "X" is half as tall as the button: a 72 high button gets size 36. The cast drops
    // fractions, so a height of 45 gives 22.
    return AddButton(parent, name, at,
                     {.sprite = sprite, .text = "X", .labelSize = static_cast<int>(at.size.y / 2)});
}

Row* AddCurrencyBar(SceneObject* parent, const Placement& at) {
    return AddRow(parent, "Currencies", at,
                  {.spacing = 20, .childAlignment = engine::TextAnchor::MiddleRight});
}

engine::ScrollRect* AddScrollList(SceneObject* parent, const std::string& name, const Placement& at,
                                  const ScrollListDef& def) {
    // The background takes touches over the whole viewport, so a drag can also begin in the gaps
    // between items.
    SceneObject* view =
        AddImage(parent, name, at, {.color = def.background, .touchable = true})->GetSceneObject();
    view->AddComponent<engine::RectMask2D>();
    // Pinned to the start of the axis, as long as the view across it; the fitter grows it.
    const Placement content = def.vertical ? Placement{{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, at.size.y}}
                                           : Placement{{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {at.size.x, 0}};
    // Padding goes only to the two ends of the scroll axis. A vertical list gets it at top and
    // bottom, a horizontal one at left and right, and the other sides keep their defaults.
    engine::LayoutGroup::Padding padding;
    (def.vertical ? padding.top : padding.left) = def.padding;
    (def.vertical ? padding.bottom : padding.right) = def.padding;
    Row* row = AddRow(
        view, "Content", content,
        {.vertical = def.vertical,
         .spacing = def.spacing,
         .padding = padding,
         .childAlignment = def.vertical ? engine::TextAnchor::UpperCenter : engine::TextAnchor::MiddleLeft});
    // Only the scroll axis is fitted; the other keeps the extent given by the placement. With
    // padding 12, spacing 10 and three items 100 long, the content becomes 12 + 300 + 20 + 12 =
    // 344 long.
    auto* fitter = row->GetSceneObject()->AddComponent<engine::ContentSizeFitter>();
    (def.vertical ? fitter->verticalFit : fitter->horizontalFit) =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->content = engine::GetRectTransform(row->GetSceneObject());
    // Exactly one axis is enabled, the same one the fitter grows.
    scroll->horizontal = !def.vertical;
    scroll->vertical = def.vertical;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    return scroll;
}

PopupShell BuildPopupShell(SceneObject& root, JQ::UIPopup& popup, const PopupShellDef& def) {
    PopupShell shell;
    shell.root = &root;
    // A template root may arrive without a RectTransform, and it has to have one before it is
    // stretched over its parent.
    if (!engine::GetRectTransform(&root)) root.AddComponent<engine::RectTransform>();
    engine::Stretch(&root);
    // The backdrop is added before the panel so that the panel lies over it; the other way round
    // the full-size image would cover the popup and take its touches.
    shell.backdrop = AddBackdrop(&root, def.dim);
    shell.panel = AddElement(&root, "Panel", At(def.panelOffset, def.panelSize));
    // The panel takes touches too, so a tap on its empty area does not fall through to the
    // backdrop.
    MakeImage(shell.panel, {.sprite = def.panelSprite, .type = def.panelType, .touchable = true});
    // The body fills the whole panel and is created ahead of the title and close button, which
    // keeps those two above the popup's own content.
    shell.body = AddElement(shell.panel, "Body", Fill());
    if (def.withTitle) {
        SceneObject* title = AddElement(shell.panel, "Title", def.titleAt);
        // The plate and the text share the title object. A fully transparent plate adds no image
        // at all.
        if (def.titlePlate.a > 0) MakeImage(title, {.color = def.titlePlate});
        // The minimum is computed in integers, multiplying first: 42 * 3 / 5 gives 25. Writing 3 /
        // 5 first would give 0 and turn the shrinking off.
        shell.title = MakeText(title, {.term = def.titleTerm,
                                       .text = def.titleText,
                                       .size = def.titleSize,
                                       .color = def.titleColor,
                                       .bold = def.titleBold,
                                       .outline = true,
                                       // A long translation shrinks rather than spill out of the bar.
                                       .bestFitMin = def.titleSize * 3 / 5});
    }
    if (def.close) {
        shell.close = AddCloseButton(shell.panel, def.closeName, def.closeAt, def.closeSprite);
        // Registered buttons are the popup's to handle. With closeHides off, the caller has to
        // wire shell.close.button itself.
        if (def.closeHides) popup.btns_close.emplace_back(shell.close.button);
    }
    if (def.currencyBar) {
        // The bar hangs on the root, not the panel, so its corner placement is measured from the
        // full screen. The shell and the popup refer to the same object.
        shell.currencyBar = AddCurrencyBar(&root)->GetSceneObject();
        popup.currencyContainer = shell.currencyBar;
    }
    // When off, shell.animator stays null and popup.animator is left as it was.
    if (def.animated) shell.animator = AddPopupAnimator(root, popup);
    return shell;
}

}  // namespace Content::Ui
