/*
 * Builds the mesh for a sprite or a plain colour block. Populate first settles the rectangle,
 * shrinking it if the sprite's aspect must be kept, and then emits a full quad, a quad cut along
 * one axis, or a radial fan from PopulateRadial. Texture coordinates are cut together with the
 * shape, so a changing fill uncovers the sprite instead of squeezing it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetSprite(const Sprite* sprite) {
    if (sprite)
        _sprite = *sprite;
    else
        _sprite.reset();
}

void Image::SetFillAmount(float amount) {
    // NaN is caught first because std::clamp would let it through.
    _fillAmount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
    RectTransform* rt = GetRectTransform();
    if (!_sprite || !rt) return;
    rt->SetAnchorMax(rt->AnchorMin());
    rt->SetSizeDelta({static_cast<float>(_sprite->width), static_cast<float>(_sprite->height)});
}

void Image::Populate(std::vector<UIVertex>& mesh, GraphicTexture& texture, float) {
    RectTransform* rt = GetRectTransform();
    if (!rt) return;
    Rect r = rt->GetRect();
    if (_sprite) {
        texture.kind = DrawTexture::Sprite;
        // Points into this image's own copy of the sprite, so it must not be used after the sprite
        // is replaced or the image destroyed.
        texture.sprite = &*_sprite;
        if (preserveAspect && _sprite->width > 0 && _sprite->height > 0 && r.width > 0 && r.height > 0) {
            float aspect = static_cast<float>(_sprite->width) / static_cast<float>(_sprite->height);
            Vector2 c = r.Center();
            // Shrinks the side that is too long and keeps the centre: a square sprite in a 200 by
            // 100 rectangle is drawn 100 by 100.
            if (r.width / r.height > aspect)
                r = {c.x - r.height * aspect / 2, r.y, r.height * aspect, r.height};
            else
                r = {r.x, c.y - r.width / aspect / 2, r.width, r.width / aspect};
        }
    }
    if (type != Type::Filled) {
        AddQuad(mesh, r.Min(), r.Max(), {0, 0}, {1, 1}, color);
        return;
    }
    float f = _fillAmount;
    if (f <= 0) return;
    if (fillMethod == FillMethod::Horizontal) {
        // With f at 0.25 and origin 1, the right quarter is drawn with u from 0.75 to 1.
        if (fillOrigin == 1)
            AddQuad(mesh, {r.XMax() - r.width * f, r.y}, r.Max(), {1 - f, 0}, {1, 1}, color);
        else
            AddQuad(mesh, r.Min(), {r.x + r.width * f, r.YMax()}, {0, 0}, {f, 1}, color);
    } else if (fillMethod == FillMethod::Vertical) {
        if (fillOrigin == 1)
            AddQuad(mesh, {r.x, r.YMax() - r.height * f}, r.Max(), {0, 1 - f}, {1, 1}, color);
        else
            AddQuad(mesh, r.Min(), {r.XMax(), r.y + r.height * f}, {0, 0}, {1, f}, color);
    } else if (f >= 1) {
        AddQuad(mesh, r.Min(), r.Max(), {0, 0}, {1, 1}, color);
    } else {
        PopulateRadial(mesh, r, color);
    }
}

// A fan from the centre over the part of the rectangle the sweep covers.
void Image::PopulateRadial(std::vector<UIVertex>& mesh, Rect r, Color c) const {
    constexpr double pi = std::numbers::pi;
    // Angles are in radians, counter-clockwise from the right with y up, so a clockwise fill has a
    // negative sweep.
    double start = fillOrigin == 1 ? 0 : fillOrigin == 2 ? pi / 2 : fillOrigin == 3 ? pi : -pi / 2;
    double sweep = 2 * pi * _fillAmount * (fillClockwise ? -1 : 1);
    Vector2 centre = r.Center();
    float hw = r.width / 2, hh = r.height / 2;
    auto onEdge = [&](double a) {
        double cx = std::cos(a), cy = std::sin(a);
        // The ray stops at whichever edge it meets first. With half sizes 100 and 50 at 45
        // degrees, the distances are 141.4 and 70.7, giving the offset (50, 50). The huge fallback
        // rules out edges parallel to the ray.
        double t = std::min(std::abs(cx) > 1e-9 ? hw / std::abs(cx) : 1e30,
                            std::abs(cy) > 1e-9 ? hh / std::abs(cy) : 1e30);
        return Vector2{centre.x + static_cast<float>(cx * t), centre.y + static_cast<float>(cy * t)};
    };
    std::vector<double> angles{start};
    double cornerAngles[4] = {std::atan2(hh, hw), std::atan2(hh, -hw), std::atan2(-hh, -hw),
                              std::atan2(-hh, hw)};
    // Corners inside the sweep, in sweep order.
    std::vector<double> inside;
    for (double ca : cornerAngles) {
        double d = ca - start;
        if (sweep < 0) d = -d;
        // Distance from the start in the sweep's direction, wrapped to 0 up to 2 pi. Adding 4 pi
        // first matters because fmod keeps a negative sign.
        d = std::fmod(d + 4 * pi, 2 * pi);
        if (d > 0 && d < std::abs(sweep)) inside.push_back(d);
    }
    std::sort(inside.begin(), inside.end());
    for (double d : inside) angles.push_back(start + (sweep < 0 ? -d : d));
    angles.push_back(start + sweep);
    auto uvOf = [&](Vector2 p) {
        return Vector2{r.width > 0 ? (p.x - r.x) / r.width : 0, r.height > 0 ? (p.y - r.y) / r.height : 0};
    };
    // Each neighbouring pair of angles makes one triangle with the centre. Having the corners
    // among the angles keeps the outline on the rectangle: a clockwise quarter from the top of a
    // square gives two triangles meeting at the upper right corner.
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        Vector2 a = onEdge(angles[i]), b = onEdge(angles[i + 1]);
        mesh.push_back({{centre.x, centre.y, 0}, c, uvOf(centre)});
        mesh.push_back({{a.x, a.y, 0}, c, uvOf(a)});
        mesh.push_back({{b.x, b.y, 0}, c, uvOf(b)});
    }
}

}  // namespace engine
