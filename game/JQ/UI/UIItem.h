#pragma once
#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "JQ/UI/ItemContainer.h"
#include "engine/anim/Animator.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/EnumNames.h"
#include "engine/render/Camera.h"
#include "engine/render/RendererComponent.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace JQ {

enum class UIItemState : int32_t { None, Current, Completed, Locked };

// A UI element whose child widgets sit in typed containers, reached by type and a small index
// set in the editor (button 0, scene object 1, text 0...). Setters return the item for chaining.
class UIItem : public engine::Component {
public:
    // ---- editor fields
    ItemContainer<engine::Image> images{"Image"};
    ItemContainer<engine::Text> texts{"Text"};
    ItemContainer<engine::Button> buttons{"Button"};
    ItemContainer<engine::SceneObject> gameObjects{"GameObject"};
    ItemContainer<engine::RectTransform> rects{"RectTransform"};
    ItemContainer<engine::Animator> animators{"Animator"};
    ItemContainer<engine::Slider> sliders{"Slider"};
    ItemContainer<engine::SkeletonAnimation> skeletons{"SkeletonGraphic"};
    ItemContainer<engine::Camera> cameras{"Camera"};
    ItemContainer<engine::RendererComponent> meshs{"MeshRenderer"};
    ItemContainer<engine::PlayableDirector> playables{"PlayableDirector"};

    const std::string& Id() const { return _id; }
    UIItemState State() const { return _state; }

    template <class T>
    T* Get(int32_t itemIndex) {
        return Container<T>().Get(itemIndex);
    }
    template <class T>
    std::vector<T*> GetAll() {
        return Container<T>().GetAll();
    }
    // Runs action on the child, or logs; returns this item either way so a chain goes on.
    template <class T>
    UIItem* Set(int32_t itemIndex, const std::function<void(T*)>& action) {
        Container<T>().Set(itemIndex, action);
        return this;
    }

    UIItem* SetId(std::string id) {
        _id = std::move(id);
        return this;
    }
    UIItem* SetState(UIItemState state) {
        _state = state;
        return this;
    }
    UIItem* SetData(std::any data) {
        this->data = std::move(data);
        return this;
    }
    // The data when it is exactly a T; otherwise T's default.
    template <class T>
    T GetData() const {
        if (const T* v = std::any_cast<T>(&data)) return *v;
        return T{};
    }

    std::any data;

private:
    template <class T>
    ItemContainer<T>& Container() {
        if (_containers.empty()) BuildContainers();
        auto it = _containers.find(std::type_index(typeid(T)));
        if (it == _containers.end())
            throw std::logic_error(std::string("UIItem has no container for ") + typeid(T).name());
        return *static_cast<ItemContainer<T>*>(it->second);
    }
    void BuildContainers();

    std::string _id;
    UIItemState _state = UIItemState::None;
    std::map<std::type_index, void*> _containers;
};

}  // namespace JQ

template <>
struct engine::EnumTraits<JQ::UIItemState> {
    static constexpr std::array<std::string_view, 4> names{"None", "Current", "Completed", "Locked"};
};
