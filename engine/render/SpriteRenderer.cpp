#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void SpriteRenderer::SetSprite(const Sprite* sprite) {
    if (sprite)
        _sprite = *sprite;
    else
        _sprite.reset();
}

void SpriteRenderer::Emit(DrawList& list, const CameraView& camera) {
    if (!_sprite || _sprite->width <= 0 || _sprite->height <= 0) return;
    float w = static_cast<float>(_sprite->width) / SpritePixelsPerUnit;
    float h = static_cast<float>(_sprite->height) / SpritePixelsPerUnit;
    float x0 = -_sprite->pivot.x * w, y0 = -_sprite->pivot.y * h;
    float x1 = x0 + w, y1 = y0 + h;
    // Mirroring about the pivot: each corner keeps its uv and changes side.
    if (flipX) x0 = -x0, x1 = -x1;
    if (flipY) y0 = -y0, y1 = -y1;
    const Transform& t = GetTransform();
    auto screen = [&](float x, float y) { return camera.ToScreen(t.TransformPoint({x, y, 0})); };
    // uv v runs down the texture; the sprite's bottom edge is v = 1.
    Vector3 bl = screen(x0, y0), tl = screen(x0, y1), tr = screen(x1, y1), br = screen(x1, y0);
    list.Begin(DrawTexture::Sprite, &*_sprite, 0, {});
    list.Push(bl.x, bl.y, 0, 1, color);
    list.Push(tl.x, tl.y, 0, 0, color);
    list.Push(tr.x, tr.y, 1, 0, color);
    list.Push(bl.x, bl.y, 0, 1, color);
    list.Push(tr.x, tr.y, 1, 0, color);
    list.Push(br.x, br.y, 1, 1, color);
    list.End();
}

}  // namespace engine
