#pragma once
#include <functional>

#include "JQ/SpecData/Monster.h"
#include "JQ/SpecData/Role.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace JQ {

// One pet of the training screen's picking panel, marked when some soldier carries it.
class Pet_SelectRoleItem : public engine::Component {
public:
    using Action = std::function<void(Pet_SelectRoleItem*)>;

    // ---- set on the scene
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Image> monsterBgLight, monsterBg, monsterIcon;
    engine::Ref<engine::SceneObject> monsterEquip;

    const JQ::Monster& Monster() const { return _monster; }

    void Awake() override;
    void Init(const JQ::Monster& monster, const Role& role, Action action);
    void OnSelect(bool select);
    void OnClick();

private:
    JQ::Monster _monster;
    Action _action;
};

}  // namespace JQ
