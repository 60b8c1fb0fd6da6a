#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Outline;
class Text;
}  // namespace engine

namespace JQ {

class Manager_Atlas;

enum class ButonColorState : int32_t { Green = 0, Red = 1, Gray = 2, Blue = 3, Pupler = 4, Orange = 5 };

// A button whose colour state picks its background sprite, outline colour and caption; in the
// grey state a click runs the lock action instead of the click action.
class ButtonCommon : public engine::Component {
public:
    struct ButtonStateOption {
        ButonColorState ColorState = ButonColorState::Green;
        std::string Key;  // the caption for that state, shown as written
    };

    std::vector<ButtonStateOption> options;
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Image> img;
    engine::Ref<engine::Text> txt;
    engine::Ref<engine::Outline> outline;
    bool isSmall = false;

    ButtonCommon();

    void SetState(ButonColorState state);
    ButonColorState State() const { return _state; }
    void AddListener(std::function<void()> action, std::function<void()> lockAction);

    // The fixed look of each state: outline colour text ("" for opaque white) and sprite names.
    struct StateStyle {
        std::string_view outlineColor;
        std::string_view sprite;
        std::string_view smallSprite;
    };
    static StateStyle StyleOf(ButonColorState state);

    void Start() override;

private:
    void Refresh();
    void Click();

    ButonColorState _state = ButonColorState::Green;
    std::function<void()> _onClick;
    std::function<void()> _onLock;
    engine::Ref<Manager_Atlas> _atlas;
};

}  // namespace JQ

template <>
struct engine::EnumTraits<JQ::ButonColorState> {
    static constexpr std::array<std::string_view, 6> names{"Green", "Red",    "Gray",
                                                           "Blue",  "Pupler", "Orange"};
};
