/*
 * Turns a tab's state into visible changes. Execute first swaps the locked and unlocked objects
 * and then, unless the tab is locked, walks the image and text entries and writes their Select or
 * Unselect values. Each Need flag turns on one property, and a property without its flag keeps the
 * value it had.
 */
#include "JQ/UI/UISelectItem.h"

#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"

namespace JQ {

namespace {

void SetShown(const engine::Ref<engine::SceneObject>& obj, bool shown) {
    if (auto* o = obj.Get()) o->SetActive(shown);
}

// The text's own shadow effect (an outline is a shadow too, so it is left out here).
engine::Shadow* PlainShadowOf(engine::SceneObject* obj) {
    for (auto* s : obj->GetComponents<engine::Shadow>())
        if (!dynamic_cast<engine::Outline*>(s)) return s;
    return nullptr;
}

}  // namespace

void UISelectItem::Execute(SelectItemState state) {
    // _state starts as None, so the first real state is always drawn. Entries edited later are not
    // redrawn until a different state arrives.
    if (state == _state) return;
    _state = state;

    // Locking leaves the image and text entries as they were; they are filled again when the tab
    // leaves this state.
    if (state == SelectItemState::Locked) {
        SetShown(lockObject, true);
        SetShown(noLockObject, false);
        return;
    }
    SetShown(lockObject, false);
    SetShown(noLockObject, true);

    const bool selected = state == SelectItemState::Selected;
    // Whatever is not Selected takes the Unselect values.
    auto pick = [selected](const auto& sw) { return selected ? sw.Select : sw.Unselect; };

    for (auto& sw : images) {
        engine::Image* image = sw.Image.Get();
        if (!image) continue;
        if (sw.NeedShowOrHide) image->GetSceneObject()->SetActive(selected);
        if (sw.NeedImageSprite) {
            const engine::Sprite* sprite = pick(sw.ImageSprite);
            image->SetSprite(sprite);
            // An entry without a sprite for this state turns the image off, and a later state that
            // has one turns it on again.
            image->SetEnabled(sprite != nullptr);
        }
        if (sw.NeedImageColor) image->color = pick(sw.ImageColor);
        auto* rect = image->GetRectTransform();
        if (sw.NeedImageSize && rect) rect->SetSizeDelta(pick(sw.ImageSize));
        if (sw.NeedImagePosition && rect) rect->SetAnchoredPosition(pick(sw.ImagePosition));
    }

    for (auto& sw : texts) {
        engine::Text* text = sw.Text.Get();
        if (!text) continue;
        engine::SceneObject* obj = text->GetSceneObject();
        if (sw.NeedShowOrHide) obj->SetActive(selected);
        if (sw.NeedTextColor) text->color = pick(sw.TextColor);
        if (sw.NeedTextShadow)
            if (auto* shadow = PlainShadowOf(obj)) shadow->effectColor = pick(sw.TextShadow);
        if (sw.NeedTextOutline)
            if (auto* outline = obj->GetComponent<engine::Outline>())
                outline->effectColor = pick(sw.TextOutline);
        if (sw.NeedTextSize) {
            text->fontSize = pick(sw.TextSize);
            // Best fit grows the text up to this maximum, so the limit has to follow the new size.
            if (text->resizeTextForBestFit) text->resizeTextMaxSize = text->fontSize;
        }
        auto* rect = text->GetRectTransform();
        if (sw.NeedTextPosition && rect) rect->SetAnchoredPosition(pick(sw.TextPosition));
        if (sw.NeedSize && rect) rect->SetSizeDelta(pick(sw.Size));
    }
}

}  // namespace JQ
