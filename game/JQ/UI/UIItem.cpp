/*
 * Fills the lookup table that lets UIItem find a container by its element type.
 */
#include "JQ/UI/UIItem.h"

namespace JQ {

void UIItem::BuildContainers() {
    auto add = [this](auto& container) {
        using C = std::remove_reference_t<decltype(container)>;
        using T = std::remove_pointer_t<decltype(std::declval<C&>().Get(0))>;
        _containers.emplace(std::type_index(typeid(T)), &container);
    };
    add(images);
    add(texts);
    add(buttons);
    add(gameObjects);
    add(rects);
    add(animators);
    add(sliders);
    add(skeletons);
    add(cameras);
    add(meshs);
    add(playables);
}

}  // namespace JQ
