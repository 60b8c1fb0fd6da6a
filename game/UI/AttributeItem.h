#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace JQ {

// One attribute line of the training screen: icon, name in the attribute's colour, value.
class AttributeItem : public engine::Component {
public:
    // ---- set on the scene
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> name;
    engine::Ref<engine::Text> value;

    void Init(const std::string& spriteName, const std::string& name_, const std::string& value_,
              engine::Color color);
};

}  // namespace JQ
