#pragma once
#include <cstdint>
#include <map>
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextMaterial.h"

namespace engine {
class Text;
}

namespace JQ {

// Gives one text its own material with outline, drop shadow, face dilate and optional bold.
class RichTextOutline : public engine::Component {
public:
    // Use count of each material these components made, by the material's hash code.
    static std::map<int64_t, int32_t> instanceMaterialDict;
    static void ResetMaterialCounts() { instanceMaterialDict.clear(); }
    // A thickness, dilate or offset of exactly this value means "leave it" / "switch it off".
    static constexpr float Keep = -99;

    bool isBold = false;
    float Face_Dilate = 0;
    engine::Color Outline_Color = engine::Color::White();
    float Outline_Thickness = 0;
    engine::Color Shadow_Color = engine::Color::White();
    float Shadow_Dilate = 0;
    float Shadow_Offset_x = 0;
    float Shadow_Offset_y = 0;
    std::shared_ptr<engine::TextMaterial> material;
    engine::Ref<engine::Text> text;

    RichTextOutline& SetOutline(engine::Color color, float thickness, bool isInit = false);
    RichTextOutline& SetShadow(engine::Color color, float dilate, float x, float y, bool isInit = false);
    RichTextOutline& SetFace(float dilate, bool isInit = false);

    static int64_t HashCodeOf(const engine::TextMaterial* m) { return reinterpret_cast<intptr_t>(m); }

    void Awake() override;
    void OnDestroy() override;

private:
    void CreateMaterial();
    void ApplyBold();
    void RefreshText();

    bool _isCreate = false;
};

}  // namespace JQ
