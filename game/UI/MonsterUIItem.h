#pragma once
#include "JQ/Constants/GameEnums.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace JQ {

struct Monster;

// One monster icon of the level preview.
class MonsterUIItem : public engine::Component {
public:
    engine::Ref<engine::Image> icon;  // may be absent

    void Init(MonsterGroupType type);
    void Init(const Monster& monster);
};

}  // namespace JQ
