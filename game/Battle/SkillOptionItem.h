/*
 * Declares the card component: references to its widgets, the option bound to it and the callback
 * for clicks.
 */
#pragma once
#include <functional>
#include <vector>

#include "JQ/SpecData/SkillOptionData.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace JQ {

// One card of the skill choice: the option's art, name, description and level stars.
class SkillOptionItem : public engine::Component {
public:
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _name;
    engine::Ref<engine::Text> _desc;
    // Indexed by level, so the order matters: the first entry is the star of level 1.
    std::vector<engine::Ref<engine::SceneObject>> _stars;
    engine::Ref<engine::Image> _Bg;
    engine::Ref<engine::Image> _BgLight;
    std::vector<engine::Ref<engine::Image>> _starBg;
    std::vector<engine::Ref<engine::Image>> _starBgLight;
    std::function<void(SkillOptionItem*)> _callBack;
    // Not owned; the record must outlive its use by this card.
    const JQ::SkillOptionData* _skillOptionData = nullptr;

    // This method shares its name with the type and hides it inside the class, hence the JQ::
    // qualifier on the type.
    const JQ::SkillOptionData* SkillOptionData() const { return _skillOptionData; }

    void Init(const JQ::SkillOptionData* option, std::function<void(SkillOptionItem*)> callBack);
    void OnSelect(bool select);
    void OnClick();

    void Awake() override;
};

}  // namespace JQ
