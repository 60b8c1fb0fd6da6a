#pragma once
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"
#include "engine/ui/UIVertex.h"

namespace engine {

class RectTransform;
struct Sprite;
struct UiWalkState;

// What a graphic's mesh is textured with.
struct GraphicTexture {
    DrawTexture kind = DrawTexture::None;
    const Sprite* sprite = nullptr;
    TextBlock text;
};

// Anything drawn on a canvas: builds a triangle mesh in its rectangle's local space.
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    void Awake() override;
    RectTransform* GetRectTransform() const;

    // A second colour multiplied in at drawing time, so a button's press tint never fights a
    // colour set by the game or a tween.
    Color Tint() const { return _tint; }
    void SetTint(Color c) { _tint = c; }
    float CrossFadeAlpha() const { return _crossFadeAlpha; }
    void SetCrossFadeAlpha(float a) { _crossFadeAlpha = a; }

    // The mesh before mesh effects; canvasScale is the canvas's pixels per unit.
    virtual void Populate(std::vector<UIVertex>& mesh, GraphicTexture& texture, float canvasScale) = 0;
    // Builds the mesh, lets the mesh effects on the object rewrite it, and adds it to the list.
    void Emit(DrawList& list, const UiWalkState& state);
    // Whether a screen point (pixels, y up) hits the graphic's rectangle. Not virtual on purpose:
    // the event system keeps the answer while the rectangles and placements stay the same.
    bool Raycast(Vector2 screenPoint) const;

    // Layout sizes this graphic asks for; -1 when it has no opinion.
    virtual float PreferredWidth() { return -1; }
    virtual float PreferredHeight() { return -1; }

protected:
    static void AddQuad(std::vector<UIVertex>& mesh, Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax,
                        Color c);

private:
    Color _tint = Color::White();
    float _crossFadeAlpha = 1;
};

// A component that rewrites the mesh of the graphic on its object before it is drawn.
class BaseMeshEffect : public Component {
public:
    virtual void ModifyMesh(std::vector<UIVertex>& vertices) = 0;
};

}  // namespace engine
