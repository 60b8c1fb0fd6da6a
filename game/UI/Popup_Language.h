#pragma once
#include <string>
#include <vector>

#include "JQ/UI/UIPopup.h"
#include "UI/LanguageItem.h"
#include "engine/scene/Runtime.h"

namespace JQ {

// The list of the enabled languages, the current one marked; a tap switches the game's language
// at once, and the choice is kept by the localization library across runs.
class Popup_Language : public UIPopup {
public:
    // ---- set on the scene: the row template and the list it is copied into
    engine::Template languageItem;
    engine::Ref<engine::SceneObject> languageItemParent;

    void OnShow() override;
    void RefreshLanguage();
    void ChangeLanguage(const std::string& language);

    const std::vector<engine::Ref<LanguageItem>>& LanguageItems() const { return languageItems; }
    // The enabled languages in list order; one the list does not know goes last, in its order.
    static std::vector<std::string> Ordered(const std::vector<std::string>& enabled);

private:
    std::vector<engine::Ref<LanguageItem>> languageItems;
};

}  // namespace JQ
