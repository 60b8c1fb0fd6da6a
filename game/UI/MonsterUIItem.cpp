/*
 * Shows a monster group's icon, taking the enum value's name as the sprite name; a monster is
 * first matched to such a value by its Id.
 */
#include "UI/MonsterUIItem.h"

#include <cctype>

#include "JQ/Managers/Manager_Atlas.h"
#include "JQ/Managers/Managers.h"
#include "JQ/SpecData/Monster.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"

namespace JQ {

void MonsterUIItem::Init(MonsterGroupType type) {
    engine::Image* image = icon.Get();
    if (!image) return;
    auto* atlas = Managers::Get<Manager_Atlas>();
    image->SetSprite(atlas ? atlas->GetSprite(std::string(engine::EnumName(type))) : nullptr);
}

void MonsterUIItem::Init(const Monster& monster) {
    if (!icon) return;
    std::string name = monster.Id;
    // Only the first letter changes: "abc" is parsed as "Abc". The unsigned char cast keeps
    // toupper defined for negative char values.
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (auto type = engine::EnumParse<MonsterGroupType>(name)) {
        Init(*type);
        return;
    }
    // The icon keeps its previous sprite in this case.
    engine::Log::Warning("[MonsterUIItem] no monster group named " + name);
}

}  // namespace JQ
