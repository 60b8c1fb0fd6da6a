/*
 * Passes each builder call on to the UI kit, turning a position and size into a placement and the
 * other arguments into the kit's option structs. Nothing is kept between calls, so the results
 * depend only on the arguments and the kit.
 */
#include "Content/RoadWidgets.h"

#include "JQ/UI/UIPopup.h"

namespace Content::Road {

using engine::SceneObject;
using engine::Vector2;

const engine::Sprite* Sprite(const std::string& name) {
    return Ui::AtlasSprite(name);
}

SceneObject* Element(const std::string& name, SceneObject* parent, Vector2 position, Vector2 size) {
    return Ui::AddElement(parent, name, Ui::At(position, size));
}

SceneObject* Stretched(const std::string& name, SceneObject* parent) {
    return Ui::AddElement(parent, name, Ui::Fill());
}

engine::Image* AddImage(SceneObject* o, const std::string& sprite, engine::Color colour, bool raycast) {
    return Ui::MakeImage(o, {.sprite = sprite, .color = colour, .touchable = raycast});
}

engine::Text* AddText(SceneObject* o, int size, engine::Color colour, bool outlined) {
    return Ui::MakeText(o, {.size = size, .color = colour, .outline = outlined});
}

engine::Text* AddTerm(SceneObject* o, const std::string& key, int size, engine::Color colour, bool outlined) {
    return Ui::MakeText(o, {.term = key, .size = size, .color = colour, .outline = outlined});
}

// An empty caption key turns the label off altogether, so captionSize then has no effect. Only the
// button pointer comes back; the other parts the kit returns are dropped.
engine::Button* AddButton(SceneObject* parent, const std::string& name, const std::string& sprite,
                          Vector2 position, Vector2 size, const std::string& captionKey, int captionSize) {
    return Ui::AddButton(parent, name, Ui::At(position, size),
                         {.sprite = sprite,
                          .term = captionKey,
                          .labelSize = captionSize,
                          .withLabel = !captionKey.empty()})
        .button;
}

// The alpha changes how dark the black layer is, not whether it takes touches.
void Backdrop(SceneObject* root, float alpha) {
    Ui::AddImage(root, "Mask", Ui::Fill(), {.color = engine::Color{0, 0, 0, alpha}, .touchable = true});
}

// The popup is dereferenced here, so it must not be null.
void Animate(SceneObject& root, JQ::UIPopup* popup) {
    Ui::AddPopupAnimator(root, *popup);
}

}  // namespace Content::Road
