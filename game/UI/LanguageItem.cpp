/*
 * Fills one row of the language list and wires its click. IndexOf looks a language name up,
 * GetName turns its place into a term key, and SetText shows the translated term. A click does not
 * change the selected look: it only runs the callback given to SetButtonCallback, and the look
 * changes through SetSelected.
 */
#include "UI/LanguageItem.h"

#include <array>
#include <string_view>

#include "JQ/Expansion/Expansion_Term.h"
#include "JQ/Managers/Scene/Manager_UI.h"
#include "engine/core/ListenerKey.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace JQ {

namespace {

// The language names of the localization data, in list order; the n-th is named by the term
// "Language_Name_<nn>". Compared exactly.
constexpr std::array<std::string_view, 19> Names{"English",
                                                 "Portuguese",
                                                 "Hindi",
                                                 "Indonesia",
                                                 "Spanish",
                                                 "Tagalog",
                                                 "Afrikaans",
                                                 "German",
                                                 "French",
                                                 "Chinese(Simplified)",
                                                 "Chinese(Traditional)",
                                                 "Turkish",
                                                 "Russian",
                                                 "Vietnamese",
                                                 "Japanese",
                                                 "Korean",
                                                 "Arabic",
                                                 "Thai",
                                                 "Italian"};

}  // namespace

// The match is exact, case included: "German" gives 7, "german" gives -1.
int LanguageItem::IndexOf(const std::string& languageName) {
    for (size_t i = 0; i < Names.size(); ++i)
        if (Names[i] == languageName) return static_cast<int>(i);
    return -1;
}

std::string LanguageItem::GetName(const std::string& languageName) {
    const int i = IndexOf(languageName);
    // The place is padded to two digits, so "German" becomes "Language_Name_07". An unknown name
    // takes index 0 and therefore shares the key of "English".
    return engine::Format("Language_Name_{0:D2}", i < 0 ? 0 : i);
}

void LanguageItem::SetText(const std::string& languageName) {
    if (engine::Text* t = text.Get()) t->SetText(Expansion::TermText(GetName(languageName)));
}

void LanguageItem::SetSelected(bool isSelected) {
    // The two objects are switched in opposition, so one look replaces the other when both are
    // set.
    if (engine::SceneObject* o = onObj.Get()) o->SetActive(isSelected);
    if (engine::SceneObject* o = offObj.Get()) o->SetActive(!isSelected);
}

void LanguageItem::SetButtonCallback(std::function<void()> onClick) {
    engine::Button* b = button.Get();
    if (!b) return;
    // Earlier listeners go first, so setting a callback again on the same row does not make one
    // press run both. Listeners that other code added to this event go with them.
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener(engine::ListenerKey::Named(this, "language"), [onClick = std::move(onClick)] {
        // The sound plays even when the callback is empty.
        Manager_UI::PlayEffect("Button");
        if (onClick) onClick();
    });
}

}  // namespace JQ
