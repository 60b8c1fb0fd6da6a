/*
 * Turns a list of points into a coloured strip, two triangles per segment, pushed to the draw list
 * as one untextured command. The setters only edit the stored points; projection, width and colour
 * are worked out anew on each Emit.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {
Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

void LineRenderer::SetPositionCount(int count) {
    // A negative count empties the line, and growing it adds default points at the end.
    _points.resize(static_cast<size_t>(std::max(0, count)));
}

void LineRenderer::SetPosition(int index, Vector3 p) {
    if (index < 0 || index >= PositionCount()) return;
    _points[static_cast<size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) return {};
    return _points[static_cast<size_t>(index)];
}

void LineRenderer::Emit(DrawList& list, const CameraView& camera) {
    // Works on a copy, so the closing point of a loop is never added to the stored ones.
    std::vector<Vector3> pts = _points;
    if (pts.size() < 2) return;
    if (loop) pts.push_back(pts.front());
    const Transform& t = GetTransform();
    float ppu = camera.PixelsPerUnit();
    size_t segments = pts.size() - 1;
    list.Begin(DrawTexture::None, nullptr, 0, {});
    for (size_t i = 0; i < segments; ++i) {
        // The blend runs by segment index, not by length: with two segments and widths 0.1 to 0.3,
        // the middle point is 0.2 wide however far apart the points are.
        float t0 = static_cast<float>(i) / static_cast<float>(segments);
        float t1 = static_cast<float>(i + 1) / static_cast<float>(segments);
        Vector3 a = camera.ToScreen(useWorldSpace ? pts[i] : t.TransformPoint(pts[i]));
        Vector3 b = camera.ToScreen(useWorldSpace ? pts[i + 1] : t.TransformPoint(pts[i + 1]));
        Vector2 d = Vector2{b.x - a.x, b.y - a.y}.Normalized();
        Vector2 n{-d.y, d.x};
        // Halved because the strip extends by this much on both sides of the centre line.
        float wa = (startWidth + (endWidth - startWidth) * t0) * ppu / 2;
        float wb = (startWidth + (endWidth - startWidth) * t1) * ppu / 2;
        Color ca = Mix(startColor, endColor, t0), cb = Mix(startColor, endColor, t1);
        Vector2 a0{a.x + n.x * wa, a.y + n.y * wa}, a1{a.x - n.x * wa, a.y - n.y * wa};
        Vector2 b0{b.x + n.x * wb, b.y + n.y * wb}, b1{b.x - n.x * wb, b.y - n.y * wb};
        list.Push(a0.x, a0.y, 0.5f, 0.5f, ca);
        list.Push(b0.x, b0.y, 0.5f, 0.5f, cb);
        list.Push(b1.x, b1.y, 0.5f, 0.5f, cb);
        list.Push(a0.x, a0.y, 0.5f, 0.5f, ca);
        list.Push(b1.x, b1.y, 0.5f, 0.5f, cb);
        list.Push(a1.x, a1.y, 0.5f, 0.5f, ca);
    }
    list.End();
}

}  // namespace engine
