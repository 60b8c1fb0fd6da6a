/*
 * Holds the battle-wide state behind the skill choice: one value field per bonus, the level of
 * each option and the squads per role. SetSkillOption writes the value fields, and other code
 * reads them through the getters or asks a Has test whether the bonus is active. Zero or an empty
 * id stands for not taken, so Init can switch everything off by clearing the fields.
 */
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "JQ/SpecData/SkillOptionData.h"
#include "engine/scene/Component.h"

namespace JQ {

// The skill options taken in one battle, their levels and values, and the getters through which
// soldiers, monsters, the economy and the beacons read them. Also counts squads per role.
class SkillManager : public engine::Component {
public:
    // The fields used by the arithmetic getters hold whole percentages: 15 means 15 percent. At 0
    // or below those getters skip the bonus.
    float goldAddValue = 0;
    float soilderMaxHpValue = 0;
    float manaCostValue = 0;
    // Handed out as it stands by GetSoilderCount, with no percentage applied.
    int32_t addSoilderValue = 0;
    int32_t killAddGoldValue = 0;
    int32_t killSpeedUp = 0;
    int32_t soilderReboundValue = 0;
    int32_t detectionRadiusValue = 0;
    int32_t careerAttackValue = 0;
    int32_t killHpUpValue = 0;
    int32_t firePowerValue = 0;
    // The cost that comes with firePowerValue; both are set together from the same level.
    int32_t firePowerMaxHpDownValue = 0;
    int32_t stunTime = 0;
    int32_t speedUp = 0;
    int32_t aminosValue = 0;
    // A skill id rather than a number, so an empty string is the off state. The same goes for
    // arcaneChargeSkillId and mysticSurgeSkillId.
    std::string smashingSkillId;
    int32_t healingValue = 0;
    int32_t shieldValue = 0;
    int32_t steadfastValue = 0;
    int32_t steadfastValue2 = 0;
    int32_t unyieldValue = 0;
    int32_t pierceValue = 0;
    int32_t sureSkillValue = 0;
    int32_t spellPenetrationValue = 0;
    int32_t restraintRoundValue = 0;
    std::string arcaneChargeSkillId;
    std::string mysticSurgeSkillId;
    int32_t lifeRateValue = 0;
    // Option id to level, from 1 to Const::SkillOptionMaxCount. An option never taken has no
    // entry, nor does the gold card.
    std::map<std::string, int> selectedSkills;
    // Role id to number of squads. An entry stays at 0 after the last squad is removed.
    std::map<std::string, int> sameRoles;
    int AdSelectCount = 0;
    // Init resets AdSelectCount but leaves this limit alone.
    int AdSelectCountMax = 3;

    void Init();
    // The offer of up to three options; usedOptions (may be null) are left out of the draw.
    std::vector<const SkillOptionData*> GetSkillOptions(
        const std::vector<const SkillOptionData*>* usedOptions);
    int GetSkillLevel(const SkillOptionData& option) const;
    // Call once per option taken, since each call raises the level by one.
    void SetSkillOption(const SkillOptionData& option);
    std::string GetDesc(const SkillOptionData& option) const;
    static bool IsGoldCard(const SkillOptionData& option);

    // ---- getters with arithmetic
    int64_t GetGoldMultiplier(int64_t gold) const;
    int64_t GetManaCost(int64_t cost) const;
    int64_t GetSoilderMaxUp(int64_t maxHp) const;
    int64_t GetSoilderRebound(int64_t maxHp) const;
    int64_t GetFirePowerMaxHpDown(int64_t maxHp) const;
    float GetKillSpeedUp(float interval) const;
    float GetDetectionRadiusUp(float radius) const;
    float GetSpeedUp(float speed) const;
    int64_t GetCareerAttack(int64_t attack, const std::string& roleId) const;
    // Returns only the gain once the option is taken, unlike GetSoilderMaxUp, which returns the
    // new total.
    int64_t GetKillHpUp(int64_t maxHp) const;
    int64_t GetAminos(int64_t attack) const;
    int64_t GetHealingValue(int64_t maxHp) const;
    int64_t SetShieldValue(int64_t maxHp) const;

    // ---- plain readers
    int32_t GetSoilderCount() const { return addSoilderValue; }
    int32_t KillAddGoldCount() const { return killAddGoldValue; }
    int32_t GetCritical() const { return firePowerValue; }
    int32_t GetStunTime() const { return stunTime; }
    // The percentage itself, never negative; SetShieldValue turns it into an amount of health.
    int32_t GetShieldValue() const { return shieldValue > 0 ? shieldValue : 0; }
    int32_t GetSteadfastValue() const { return steadfastValue; }
    int32_t GetSteadfastValue2() const { return steadfastValue2; }
    int32_t GetUnyieldValue() const { return unyieldValue; }
    int32_t GetPierceValue() const { return pierceValue; }
    int32_t GetSureSkillValue() const { return sureSkillValue; }
    int32_t GetSpellPenetrationValue() const { return spellPenetrationValue; }
    int32_t GetRestraintRoundValue() const { return restraintRoundValue; }
    int32_t GetLifeRateValue() const { return lifeRateValue; }
    const std::string& GetSmash() const { return smashingSkillId; }
    const std::string& GetArcaneCharge() const { return arcaneChargeSkillId; }
    const std::string& GetMysticSurge() const { return mysticSurgeSkillId; }

    // ---- tests
    bool HasCareerAttack() const { return careerAttackValue > 0; }
    bool HasSoilderRebound() const { return soilderReboundValue > 0; }
    bool HasSteadfast() const { return steadfastValue > 0; }
    bool HasKillSpeedUp() const { return killSpeedUp > 0; }
    bool HasKillHpUp() const { return killHpUpValue > 0; }
    bool HasFirePowerMaxHpDown() const { return firePowerMaxHpDownValue > 0; }
    bool HasAminos() const { return aminosValue > 0; }
    bool HasHealing() const { return healingValue > 0; }
    bool HasShield() const { return shieldValue > 0; }
    bool HasStunTime() const { return stunTime > 0; }
    // The three id options are tested for a non-empty id, as they have no number to compare.
    bool HasSmash() const { return !smashingSkillId.empty(); }
    bool HasArcaneCharge() const { return !arcaneChargeSkillId.empty(); }
    bool HasMysticSurge() const { return !mysticSurgeSkillId.empty(); }
    // A roll on the gameplay stream against firePowerValue.
    bool HasCritical() const;

    // ---- squads of each role on the field
    void AddSameRoles(const std::string& roleId);
    // Pair each call with an earlier AddSameRoles for the same role, or the career bonus counts
    // too few squads.
    void ReduceSameRoles(const std::string& roleId);
    int GetSameRoles(const std::string& roleId) const;
};

}  // namespace JQ
