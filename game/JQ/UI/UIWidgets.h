#pragma once
#include "engine/scene/SceneObject.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace JQ {

// Reaches the numbered child widgets of a template the hub and the floating texts use: the
// index-th text or image of the object's tree, in tree order.
class UIWidgets {
public:
    static engine::Text* GetText(engine::SceneObject* item, int index);
    static engine::Image* GetImage(engine::SceneObject* item, int index);
};

}  // namespace JQ
