/*
 * Shows one row per enabled language from a pool that grows as needed and is filled again on each
 * refresh. A tap goes through ChangeLanguage, which switches the library and then redraws the
 * list, so the mark follows the library's current language and not the tap.
 */
#include "UI/Popup_Language.h"

#include <algorithm>
#include <climits>

#include "JQ/Expansion/Expansion_Term.h"
#include "engine/i18n/Localization.h"
#include "engine/scene/SceneObject.h"

namespace JQ {

std::vector<std::string> Popup_Language::Ordered(const std::vector<std::string>& enabled) {
    std::vector<std::string> out = enabled;
    // Names unknown to LanguageItem all rank INT_MAX, and the stable sort keeps them in their
    // given order. Indices 2, -1, 0 come out as 0, 2, -1.
    std::stable_sort(out.begin(), out.end(), [](const std::string& a, const std::string& b) {
        auto rank = [](const std::string& n) {
            const int i = LanguageItem::IndexOf(n);
            return i < 0 ? INT_MAX : i;
        };
        return rank(a) < rank(b);
    });
    return out;
}

void Popup_Language::OnShow() {
    UIPopup::OnShow();
    RefreshLanguage();
}

void Popup_Language::RefreshLanguage() {
    // Dead rows go first, because the loops below use every entry without a null test.
    std::erase_if(languageItems, [](const engine::Ref<LanguageItem>& r) { return !r; });
    // Rows beyond the current number of languages stay hidden.
    for (auto& row : languageItems) row->GetSceneObject()->SetActive(false);
    engine::Localization& loc = engine::Localization::Get();
    const std::vector<std::string> names = Ordered(loc.GetAllLanguages());
    const std::string current = loc.CurrentLanguage();
    engine::SceneObject* parent = languageItemParent ? languageItemParent.Get() : GetSceneObject();
    engine::Ref<Popup_Language> self(this);
    for (size_t i = 0; i < names.size(); ++i) {
        if (i >= languageItems.size()) {
            engine::SceneObject* copy = GetSceneObject()->GetRuntime()->Instantiate(languageItem, parent);
            auto* row = copy->GetComponent<LanguageItem>();
            if (!row) {
                // Further copies of the same template would lack the component too, so the loop
                // ends here.
                copy->GetRuntime()->Destroy(copy);
                break;
            }
            languageItems.emplace_back(row);
        }
        LanguageItem* row = languageItems[i].Get();
        // Named after its language, so a row can be found by what it offers.
        row->GetSceneObject()->name = "Language_" + names[i];
        row->GetSceneObject()->SetActive(true);
        row->SetText(names[i]);
        row->SetSelected(names[i] == current);
        // The callback owns a copy of the name, as the list it comes from ends with this call.
        row->SetButtonCallback([self, name = names[i]] {
            if (Popup_Language* p = self.Get()) p->ChangeLanguage(name);
        });
    }
}

void Popup_Language::ChangeLanguage(const std::string& language) {
    // The library keeps the choice under its own store key; the bound texts follow it here.
    if (engine::Localization::Get().SetCurrentLanguage(language)) Expansion::ChangeLanguage();
    RefreshLanguage();
}

}  // namespace JQ
