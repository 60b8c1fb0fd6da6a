#pragma once
#include <string>

#include "Content/UiKit.h"

namespace JQ {
class UIPopup;
}

// The first builders of the home screen's popups, now forwarding to the UI kit. Kept only
// until the battle popups written against them move to Content/UiKit.h; new code uses the kit.
namespace Content::Road {

using Ui::Ink;
using Ui::Paper;

const engine::Sprite* Sprite(const std::string& name);
// Centred on its parent at an offset, with a size.
engine::SceneObject* Element(const std::string& name, engine::SceneObject* parent, engine::Vector2 position,
                             engine::Vector2 size);
// Fills its parent.
engine::SceneObject* Stretched(const std::string& name, engine::SceneObject* parent);
// An image that does not catch the pointer unless asked to.
engine::Image* AddImage(engine::SceneObject* o, const std::string& sprite, engine::Color colour = Paper,
                        bool raycast = false);
// A centred label; outlined light text, or dark text on a light panel.
engine::Text* AddText(engine::SceneObject* o, int size, engine::Color colour, bool outlined);
// A term-keyed label that follows the language.
engine::Text* AddTerm(engine::SceneObject* o, const std::string& key, int size, engine::Color colour,
                      bool outlined);
// A button with its face and an optional caption by term key.
engine::Button* AddButton(engine::SceneObject* parent, const std::string& name, const std::string& sprite,
                          engine::Vector2 position, engine::Vector2 size, const std::string& captionKey = "",
                          int captionSize = 32);
// The dimmed backdrop that keeps touches off the screen under a popup.
void Backdrop(engine::SceneObject* root, float alpha);
// The "Show"/"Hide" states of a popup on root.
void Animate(engine::SceneObject& root, JQ::UIPopup* popup);

}  // namespace Content::Road
