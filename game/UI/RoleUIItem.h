#pragma once
#include <functional>
#include <string>

#include "JQ/SpecData/Role.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace JQ {

// One entry of the training list: a soldier kind (first image set) or the cannon or bomb (second
// set), with its lock, its card count and the marker of a soldier ready to unlock.
class RoleUIItem : public engine::Component {
public:
    using CallBack = std::function<void(RoleUIItem*)>;

    // ---- set on the scene
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> bg, bg2, bgSelect, bgSelect2, icon, icon2;
    engine::Ref<engine::SceneObject> lockObj, selectObj;
    engine::Ref<engine::Text> lockTxt;

    const JQ::Role& Role() const { return _role; }

    void Awake() override;
    void Init(const JQ::Role& role, CallBack callBack);
    void OnSelect(bool select);
    void OnClick();

private:
    bool IsSoldier() const;

    JQ::Role _role;
    CallBack _callBack;
};

}  // namespace JQ
