#pragma once
#include <optional>

#include "engine/render/RendererComponent.h"
#include "engine/resources/Sprite.h"

namespace engine {

// Sprite pixels per world unit.
inline constexpr float SpritePixelsPerUnit = 100;

// A sprite in the world at its object's placement, its pivot on the object's position.
class SpriteRenderer : public RendererComponent {
public:
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;

    const Sprite* GetSprite() const { return _sprite ? &*_sprite : nullptr; }
    void SetSprite(const Sprite* sprite);
    void SetSprite(const Sprite& sprite) { SetSprite(&sprite); }

    void Emit(DrawList& list, const CameraView& camera) override;

private:
    std::optional<Sprite> _sprite;
};

}  // namespace engine
