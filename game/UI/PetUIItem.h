#pragma once
#include <functional>

#include "JQ/SpecData/Monster.h"
#include "JQ/SpecData/PetData.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace JQ {

// One monster of the pets list: its lock, card count and the marker of a pet ready to unlock.
class PetUIItem : public engine::Component {
public:
    using CallBack = std::function<void(PetUIItem*)>;

    // ---- set on the scene
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> bg, bgSelect, icon;
    engine::Ref<engine::SceneObject> lockObj, selectObj;
    engine::Ref<engine::Text> lockTxt;

    const JQ::Monster& Monster() const { return _monster; }
    // The monster's pet table; null when the configuration has none.
    const PetData* PenData() const { return _penData; }

    void Awake() override;
    void Init(const JQ::Monster& monster, CallBack callBack);
    void OnSelect(bool select);
    void OnClick();

private:
    JQ::Monster _monster;
    const PetData* _penData = nullptr;
    CallBack _callBack;
};

}  // namespace JQ
