/*
 * Gives a text its own copy of its material and writes outline, shadow and face settings into that
 * copy. Awake makes the copy and applies the stored fields with isInit set, which puts off the
 * bold and text refresh to one pass at the end. The setters create the copy themselves when it is
 * missing, so they may run before Awake. OnDestroy takes the copy off the text and releases it.
 */
#include "JQ/UI/RichTextOutline.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace JQ {

std::map<int64_t, int32_t> RichTextOutline::instanceMaterialDict;

void RichTextOutline::CreateMaterial() {
    if (!text) text = GetSceneObject()->GetComponent<engine::Text>();
    if (material) return;
    engine::Text* t = text.Get();
    const engine::TextMaterial& source =
        t && t->fontSharedMaterial ? *t->fontSharedMaterial : engine::TextMaterial::FontDefault();
    material = std::make_shared<engine::TextMaterial>(source);
    // The key is the material's address, so it identifies the material only while that is alive;
    // OnDestroy erases the entry before letting go.
    ++instanceMaterialDict[HashCodeOf(material.get())];
    _isCreate = true;
}

void RichTextOutline::Awake() {
    CreateMaterial();
    SetFace(Face_Dilate, true);
    SetOutline(Outline_Color, Outline_Thickness, true);
    SetShadow(Shadow_Color, Shadow_Dilate, Shadow_Offset_x, Shadow_Offset_y, true);
    ApplyBold();
    RefreshText();
}

RichTextOutline& RichTextOutline::SetOutline(engine::Color color, float thickness, bool isInit) {
    if (!_isCreate) CreateMaterial();
    Outline_Color = color;
    material->outlineOn = true;
    material->outlineColor = color;
    // Keep leaves the current width alone. Other values are clamped and stored back for ApplyBold
    // to read: 1.5 becomes 1.
    if (thickness != Keep) {
        const float width = std::clamp(thickness, 0.0f, 1.0f);
        material->outlineWidth = width;
        Outline_Thickness = width;
    }
    if (!isInit) {
        ApplyBold();
        RefreshText();
    }
    return *this;
}

RichTextOutline& RichTextOutline::SetShadow(engine::Color color, float dilate, float x, float y,
                                            bool isInit) {
    if (!_isCreate) CreateMaterial();
    Shadow_Color = color;
    material->underlayColor = color;
    // A single Keep among the three switches the shadow off, though the colour is still stored.
    if (dilate == Keep || x == Keep || y == Keep) {
        material->underlayOn = false;
    } else {
        material->underlayOn = true;
        material->underlayOffsetX = std::clamp(x, -1.0f, 1.0f);
        material->underlayOffsetY = std::clamp(y, -1.0f, 1.0f);
        material->underlayDilate = std::clamp(dilate, -1.0f, 1.0f);
    }
    if (!isInit) {
        ApplyBold();
        RefreshText();
    }
    return *this;
}

RichTextOutline& RichTextOutline::SetFace(float dilate, bool isInit) {
    if (!_isCreate) CreateMaterial();
    material->faceDilate = std::clamp(dilate, -1.0f, 1.0f);
    if (!isInit) RefreshText();
    return *this;
}

void RichTextOutline::ApplyBold() {
    if (!isBold) return;
    engine::Text* t = text.Get();
    if (!t) return;
    // One non-zero field is enough for bold; with all four at 0 the style is set to Normal. With
    // isBold off, the style is never touched.
    const bool effects =
        Outline_Thickness != 0 || Shadow_Dilate != 0 || Shadow_Offset_x != 0 || Shadow_Offset_y != 0;
    t->fontStyle = effects ? engine::FontStyle::Bold : engine::FontStyle::Normal;
}

void RichTextOutline::RefreshText() {
    if (engine::Text* t = text.Get()) t->fontSharedMaterial = material;
}

void RichTextOutline::OnDestroy() {
    if (!material) return;
    auto it = instanceMaterialDict.find(HashCodeOf(material.get()));
    if (it != instanceMaterialDict.end()) {
        // A count of 1 drops to 0 and goes on to the release. A missing entry, as after
        // ResetMaterialCounts, also leads to the release.
        if (--it->second > 0) return;
        instanceMaterialDict.erase(it);
    }
    // The text must not keep drawing with a material that is gone.
    if (engine::Text* t = text.Get(); t && t->fontSharedMaterial == material) t->fontSharedMaterial.reset();
    material.reset();
    _isCreate = false;
}

}  // namespace JQ

namespace JQ {
namespace {
[[maybe_unused]] const bool kResetRegistered =
    engine::World::OnReset("JQ::RichTextOutline::ResetMaterialCounts", engine::World::Layer::Game,
                           [] { RichTextOutline::ResetMaterialCounts(); });
}  // namespace
}  // namespace JQ
