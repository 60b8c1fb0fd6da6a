/*
 * Fills one attribute line and skips whichever widget is unset. The colour goes to the name alone,
 * and without an atlas manager the icon's sprite is set to null instead of keeping the previous
 * one.
 */
#include "UI/AttributeItem.h"

#include "JQ/Managers/Manager_Atlas.h"
#include "JQ/Managers/Managers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace JQ {

void AttributeItem::Init(const std::string& spriteName, const std::string& name_, const std::string& value_,
                         engine::Color color) {
    if (engine::Image* i = icon.Get()) {
        auto* atlas = Managers::Get<Manager_Atlas>();
        i->SetSprite(atlas ? atlas->GetSprite(spriteName) : nullptr);
    }
    if (engine::Text* t = name.Get()) {
        t->SetText(name_);
        t->color = color;
    }
    if (engine::Text* t = value.Get()) t->SetText(value_);
}

}  // namespace JQ
