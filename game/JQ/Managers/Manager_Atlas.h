#pragma once
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "JQ/Constants/GameEnums.h"
#include "JQ/Managers/IManager.h"
#include "engine/core/Math.h"
#include "engine/resources/Sprite.h"

namespace JQ {

class Manager_ResourceAsset;

enum class AltasName : int32_t { None };

// The common sprite sheet is not in any resource record; the atlas cannot be built without it.
class MissingSpriteSheetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Interface sprites by name, from the common sprite sheet.
class Manager_Atlas : public engine::Object, public IManager {
public:
    static inline const std::string CommonAtlas = "CommonAtlas";

    explicit Manager_Atlas(Manager_ResourceAsset* resAssetMg);

    void Init(std::shared_ptr<const engine::SpriteSheet> sheet);

    // Nothing (and a warning) when the sheet has no sprite of that name.
    const engine::Sprite* GetSprite(const std::string& name) const;

    const engine::Sprite* GetSkillOptionBg(SkillRarity rarity) const;
    const engine::Sprite* GetSkillOptionBgLight(SkillRarity rarity) const;
    const engine::Sprite* GetSkillOptionEffectLight(SkillRarity rarity) const;
    const engine::Sprite* GetSkillOptionStar(SkillRarity rarity) const;
    const engine::Sprite* GetSkillOptionStarLight(SkillRarity rarity) const;
    engine::Color GetSkillOptionNameColor(SkillRarity rarity) const;

    // The sprite names the rarity lookups ask for, in the order of the lookups above.
    static std::vector<std::string> SkillOptionSpriteNames(SkillRarity rarity);
    // Sprite names as indexed: every "(Clone)" removed.
    static std::string CleanName(std::string name);

private:
    std::map<std::string, const engine::Sprite*> _spriteMap;
    std::map<std::string, std::vector<const engine::Sprite*>> _atlasMap;
    // Keeps every sheet given to Init alive, so the sprite pointers above stay valid.
    std::vector<std::shared_ptr<const engine::SpriteSheet>> _sheets;
    engine::Ref<Manager_ResourceAsset> _resAssetMg;
};

}  // namespace JQ
