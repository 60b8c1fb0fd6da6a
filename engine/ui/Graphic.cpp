/*
 * Turns a graphic's local-space triangles into world-space vertices on the draw list. Emit has the
 * subclass fill a mesh through Populate, runs it through the active mesh effects, and opens a draw
 * only if vertices remain and the clip has area. Awake adds a RectTransform where there is none,
 * and Raycast tests points against it.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/FastCast.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::Awake() {
    if (!GetSceneObject()->GetComponent<RectTransform>()) GetSceneObject()->AddComponent<RectTransform>();
}

RectTransform* Graphic::GetRectTransform() const {
    return GetSceneObject()->GetComponent<RectTransform>();
}

void Graphic::AddQuad(std::vector<UIVertex>& mesh, Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax,
                      Color c) {
    UIVertex bl{{min.x, min.y, 0}, c, {uvMin.x, uvMin.y}};
    UIVertex tl{{min.x, max.y, 0}, c, {uvMin.x, uvMax.y}};
    UIVertex tr{{max.x, max.y, 0}, c, {uvMax.x, uvMax.y}};
    UIVertex br{{max.x, min.y, 0}, c, {uvMax.x, uvMin.y}};
    mesh.insert(mesh.end(), {bl, tl, tr, bl, tr, br});
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    RectTransform* rt = GetRectTransform();
    return rt && rt->ContainsWorldPoint(screenPoint);
}

void Graphic::Emit(DrawList& list, const UiWalkState& state) {
    // One buffer serves all graphics and keeps its capacity between calls. Populate or a mesh
    // effect must not call Emit, since that would clear the mesh being built.
    static std::vector<UIVertex> mesh;
    mesh.clear();
    GraphicTexture tex;
    float scale = state.canvas ? state.canvas->ScaleFactor() : 1.0f;
    Populate(mesh, tex, scale);
    for (auto& comp : GetSceneObject()->Components())
        if (auto* e = FastCast<BaseMeshEffect>(comp.get()); e && e->IsActiveAndEnabled()) e->ModifyMesh(mesh);
    if (mesh.empty()) return;

    ClipRect clip;
    if (state.clipped) {
        clip = list.ClipFromWorld(state.clip.XMin(), state.clip.YMin(), state.clip.XMax(), state.clip.YMax());
        if (clip.w <= 0 || clip.h <= 0) return;
    }
    uint32_t textIndex = 0;
    if (tex.kind == DrawTexture::Text) textIndex = list.AddText(std::move(tex.text));
    list.Begin(tex.kind, tex.sprite, textIndex, clip);
    // The local-to-world map is affine: three points give it.
    const Transform& t = GetTransform();
    Vector3 o = t.TransformPoint({0, 0, 0});
    Vector3 ex = t.TransformPoint({1, 0, 0}) - o;
    Vector3 ey = t.TransformPoint({0, 1, 0}) - o;
    // The alphas multiply: a tint of 1, a cross fade of 0.5 and a state alpha of 0.5 draw at 0.25.
    Color mul{_tint.r, _tint.g, _tint.b, _tint.a * _crossFadeAlpha * state.alpha};
    for (const UIVertex& v : mesh) {
        float wx = o.x + ex.x * v.position.x + ey.x * v.position.y;
        float wy = o.y + ex.y * v.position.x + ey.y * v.position.y;
        Color c{v.color.r * mul.r, v.color.g * mul.g, v.color.b * mul.b, v.color.a * mul.a};
        // Mesh v grows upward from the bottom edge, while the list is given v growing downward,
        // hence the flip.
        list.Push(wx, wy, v.uv.x, 1.0f - v.uv.y, c);
    }
    list.End();
}

}  // namespace engine
