#pragma once
#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace JQ {

// One row of the language list: the language's name and its selected and unselected looks.
// Any of the widgets may be missing; a missing one is skipped.
class LanguageItem : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::SceneObject> offObj;
    engine::Ref<engine::SceneObject> onObj;
    engine::Ref<engine::Text> text;

    void SetText(const std::string& languageName);
    // The term key of a language's name, "Language_Name_00" for one the list does not know.
    static std::string GetName(const std::string& languageName);
    // The place of a language in the list, -1 for one it does not know.
    static int IndexOf(const std::string& languageName);
    void SetSelected(bool isSelected);
    void SetButtonCallback(std::function<void()> onClick);
};

}  // namespace JQ
