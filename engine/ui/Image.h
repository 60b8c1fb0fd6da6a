#pragma once
#include <optional>

#include "engine/core/Rect.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A sprite (or a plain colour block without one) stretched over its rectangle, optionally cut by
// a fill amount for bars and round timers.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right, 2 top, 3 left.
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    const Sprite* GetSprite() const { return _sprite ? &*_sprite : nullptr; }
    void SetSprite(const Sprite* sprite);
    void SetSprite(const Sprite& sprite) { SetSprite(&sprite); }
    float FillAmount() const { return _fillAmount; }
    // Kept within 0..1.
    void SetFillAmount(float amount);
    // The rectangle takes the sprite's size.
    void SetNativeSize();

    void Populate(std::vector<UIVertex>& mesh, GraphicTexture& texture, float canvasScale) override;
    float PreferredWidth() override { return _sprite ? static_cast<float>(_sprite->width) : 0; }
    float PreferredHeight() override { return _sprite ? static_cast<float>(_sprite->height) : 0; }

private:
    void PopulateRadial(std::vector<UIVertex>& mesh, Rect r, Color c) const;
    std::optional<Sprite> _sprite;
    float _fillAmount = 1;
};

}  // namespace engine
