/*
 * Indexes the sprites of a sheet by cleaned name and answers lookups from that index. The
 * constructor fetches the common sheet from the resource manager and passes it to Init, which
 * keeps the sheet alive and stores pointers into it. The rarity getters turn a table row and a
 * rarity into a sprite name, then go through the same lookup.
 */
#include "JQ/Managers/Manager_Atlas.h"

#include "JQ/Managers/Manager_ResourceAsset.h"
#include "engine/core/Log.h"

namespace JQ {
namespace {

// Rows: background, background glow, effect glow, star, star glow. Columns: Legendary, Epic,
// and Common, which every other value shows too.
constexpr const char* SkillOptionNames[5][3] = {
    {"SkillBg_Legendary", "SkillBg_Epic", "SkillBg_Common"},
    {"SkillBgLight_Legendary", "SkillBgLight_Epic", "SkillBgLight_Common"},
    {"SkillLight_Legendary", "SkillLight_Epic", "SkillLight_Common"},
    {"StarLegendary", "Star_Epic", "Star_Common"},
    {"StarLight_Legendary", "StarLight_Epic", "StarLight_Common"},
};

// The row must be 0 to 4 and isn't checked; the getters below pass fixed rows that must match the
// table order. Row 3 with Epic takes column 1 and gives "Star_Epic".
const char* SkillOptionName(int row, SkillRarity rarity) {
    int column = rarity == SkillRarity::Legendary ? 0 : rarity == SkillRarity::Epic ? 1 : 2;
    return SkillOptionNames[row][column];
}

// Scales 0-255 channels to 0-1 with full opacity: 0x8A is 138, which becomes about 0.541.
constexpr engine::Color FromBytes(int r, int g, int b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}

}  // namespace

// A null resource manager leaves the sheet empty, so it ends in the same exception as a sheet that
// isn't found.
Manager_Atlas::Manager_Atlas(Manager_ResourceAsset* resAssetMg) : _resAssetMg(resAssetMg) {
    std::shared_ptr<const engine::SpriteSheet> sheet;
    if (_resAssetMg)
        sheet = _resAssetMg->GetByCategory<engine::SpriteSheet>(CommonAtlas, ResourceCategory::SpriteSheet);
    if (!sheet)
        throw MissingSpriteSheetError("[Manager_Atlas] The sprite sheet \"" + CommonAtlas +
                                      "\" is not in any resource record");
    Init(std::move(sheet));
}

std::string Manager_Atlas::CleanName(std::string name) {
    static const std::string clone = "(Clone)";
    // Searching resumes at the cut, so repeated suffixes go too: "Icon(Clone)(Clone)" becomes
    // "Icon".
    for (size_t at = name.find(clone); at != std::string::npos; at = name.find(clone, at))
        name.erase(at, clone.size());
    return name;
}

void Manager_Atlas::Init(std::shared_ptr<const engine::SpriteSheet> sheet) {
    if (!sheet) return;
    _sheets.push_back(sheet);
    std::vector<const engine::Sprite*> sprites;
    // These point into the sheet's own sprite storage, so they hold only while the sheet lives and
    // its sprite list is unchanged.
    for (const auto& s : sheet->sprites) sprites.push_back(&s);

    std::string sheetName = CleanName(sheet->name);
    // A repeated sheet name keeps the first sheet's entry, but the sprites below are still
    // indexed, so new names in the second sheet can be found.
    if (_atlasMap.count(sheetName))
        engine::Log::Warning("[Manager_Atlas] 相同图集: " + sheet->name);
    else
        _atlasMap.emplace(sheetName, sprites);

    for (const auto* sprite : sprites) {
        std::string name = CleanName(sprite->name);
        // The first sprite with a name wins; later ones are logged and ignored.
        if (_spriteMap.count(name))
            engine::Log::Warning("[Manager_Atlas] 重复图片: " + name);
        else
            _spriteMap.emplace(std::move(name), sprite);
    }
}

// The name must already be in cleaned form, since it is compared with the index as given.
const engine::Sprite* Manager_Atlas::GetSprite(const std::string& name) const {
    auto it = _spriteMap.find(name);
    if (it != _spriteMap.end()) return it->second;
    engine::Log::Warning("[Manager_Atlas] 没有找到图片: " + name);
    return nullptr;
}

std::vector<std::string> Manager_Atlas::SkillOptionSpriteNames(SkillRarity rarity) {
    std::vector<std::string> names;
    for (int row = 0; row < 5; ++row) names.emplace_back(SkillOptionName(row, rarity));
    return names;
}

const engine::Sprite* Manager_Atlas::GetSkillOptionBg(SkillRarity r) const {
    return GetSprite(SkillOptionName(0, r));
}
const engine::Sprite* Manager_Atlas::GetSkillOptionBgLight(SkillRarity r) const {
    return GetSprite(SkillOptionName(1, r));
}
const engine::Sprite* Manager_Atlas::GetSkillOptionEffectLight(SkillRarity r) const {
    return GetSprite(SkillOptionName(2, r));
}
const engine::Sprite* Manager_Atlas::GetSkillOptionStar(SkillRarity r) const {
    return GetSprite(SkillOptionName(3, r));
}
const engine::Sprite* Manager_Atlas::GetSkillOptionStarLight(SkillRarity r) const {
    return GetSprite(SkillOptionName(4, r));
}

// Rarities other than Legendary and Epic share the last colour, just as they share the Common
// sprites.
engine::Color Manager_Atlas::GetSkillOptionNameColor(SkillRarity r) const {
    // #8A4A08, #4C037C and #005881.
    if (r == SkillRarity::Legendary) return FromBytes(0x8A, 0x4A, 0x08);
    if (r == SkillRarity::Epic) return FromBytes(0x4C, 0x03, 0x7C);
    return FromBytes(0x00, 0x58, 0x81);
}

}  // namespace JQ
