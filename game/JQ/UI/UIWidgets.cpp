/*
 * Finds a text or image by its number in an object's tree, giving null for a null object, a
 * negative index or one past the end.
 */
#include "JQ/UI/UIWidgets.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace JQ {

namespace {
template <class T>
T* Nth(engine::SceneObject* item, int index) {
    if (!item || index < 0) return nullptr;
    // Collected anew on each call, so a number follows the tree as it stands.
    auto all = item->GetComponentsInChildren<T>(true);
    return static_cast<size_t>(index) < all.size() ? all[static_cast<size_t>(index)] : nullptr;
}
}  // namespace

engine::Text* UIWidgets::GetText(engine::SceneObject* item, int index) {
    return Nth<engine::Text>(item, index);
}
engine::Image* UIWidgets::GetImage(engine::SceneObject* item, int index) {
    return Nth<engine::Image>(item, index);
}

}  // namespace JQ
