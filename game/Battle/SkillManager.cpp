/*
 * Turns the skill options taken during a battle into numbers the rest of the battle can query.
 * GetSkillOptions draws an offer from the spec records; SetSkillOption raises the level of the one
 * taken and copies that level's entry into a value field. The getters then apply the field to an
 * amount passed in, so no modified health, attack or cost is kept here. Init has to run before the
 * first choice, or levels and values carry over. Squad counts are separate state that only the
 * career attack bonus combines with an option.
 */
#include "Battle/SkillManager.h"

#include <algorithm>
#include <cmath>

#include "Battle/GM.h"
#include "JQ/Constants/Const.h"
#include "JQ/Constants/Signals.h"
#include "JQ/Expansion/Expansion_Term.h"
#include "JQ/Managers/Manager_Data.h"
#include "JQ/Managers/Manager_Signal.h"
#include "JQ/Managers/Managers.h"
#include "JQ/Managers/Scene/Manager_UI.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace JQ {

namespace {

// Entry idx of a per-level list; a short list is read at its last entry (logged), so one bad
// record never reads past its end.
template <class T>
T LevelEntry(const SpecList<T>& list, int idx, const std::string& id, const char* what) {
    // An empty list has no last entry to fall back on, so the result is T{}: 0 or an empty string,
    // which the Has tests read as an option not taken.
    if (list.empty()) {
        engine::Log::Error("[SkillManager] " + id + ": " + what + " is empty");
        return T{};
    }
    // Clamp before the cast: as size_t a negative index would be huge and pick the last entry
    // instead of the first.
    if (idx < 0) idx = 0;
    if (static_cast<size_t>(idx) >= list.size()) {
        engine::Log::Warning("[SkillManager] " + id + ": " + what + " has no entry " + std::to_string(idx) +
                             ", using the last one");
        return list.back();
    }
    return list[static_cast<size_t>(idx)];
}

// Percent v of amount, rounded up, so a positive bonus on a positive amount is at least 1: 10
// percent of 25 is 2.5 and gives 3.
int64_t CeilPercentOf(double v, int64_t amount) {
    return static_cast<int64_t>(std::ceil(v / 100.0 * static_cast<double>(amount)));
}

// Null while no data manager or no spec data is available, so callers check it.
const SpecData* Spec() {
    auto* data = Managers::Get<Manager_Data>();
    return data ? data->Data() : nullptr;
}

// Prefers the bus held by the UI manager and falls back to the global one; with neither, the
// signal is dropped.
void FireOnHub(const Signal_MainTaskProgress& s) {
    auto* ui = Managers::Get<Manager_UI>();
    Manager_Signal* bus = ui && ui->SignalMgr ? ui->SignalMgr.Get() : Managers::Get<Manager_Signal>();
    if (bus) bus->Fire(s);
}

}  // namespace

bool SkillManager::IsGoldCard(const SkillOptionData& option) {
    return option.Id == Const::DefaultSkillOption;
}

// Puts each bonus back to its off state. This also forgets the squad counts, so calling it with
// squads in play would lose their career bonus.
void SkillManager::Init() {
    goldAddValue = soilderMaxHpValue = manaCostValue = 0;
    addSoilderValue = killAddGoldValue = killSpeedUp = soilderReboundValue = detectionRadiusValue = 0;
    careerAttackValue = killHpUpValue = firePowerValue = firePowerMaxHpDownValue = stunTime = 0;
    speedUp = aminosValue = 0;
    smashingSkillId.clear();
    healingValue = shieldValue = steadfastValue = steadfastValue2 = unyieldValue = pierceValue = 0;
    sureSkillValue = spellPenetrationValue = restraintRoundValue = 0;
    arcaneChargeSkillId.clear();
    mysticSurgeSkillId.clear();
    lifeRateValue = 0;
    selectedSkills.clear();
    sameRoles.clear();
    AdSelectCount = 0;
}

// Filters the spec options into a pool, then either picks the debug ids or draws at random. The
// pointers returned point into the spec data and are not owned by the caller.
std::vector<const SkillOptionData*> SkillManager::GetSkillOptions(
    const std::vector<const SkillOptionData*>* usedOptions) {
    std::vector<const SkillOptionData*> offer;
    const SpecData* spec = Spec();
    GM* gm = GM::Instance.Get();
    const bool debug = gm && gm->DebugSelectSkill;
    const int chooseCount = gm ? gm->chooseCount : 1;

    std::vector<const SkillOptionData*> pool;
    if (spec) {
        for (const SkillOptionData& option : spec->SkillOptions) {
            if (!debug) {
                // Until chooseCount reaches 4 only options for all unit types qualify; from then
                // on the unit type must be in availableUnitTypes. Debug mode skips both tests so
                // that a forced id can be found.
                if (chooseCount < 4 && option.UnitType != UnitType::all) continue;
                bool inPlay = gm ? gm->availableUnitTypes.count(option.UnitType) != 0
                                 : option.UnitType == UnitType::all;
                if (!inPlay) continue;
            }
            // Options are matched by address, so usedOptions must hold pointers from an earlier
            // offer, not copies of the records.
            if (usedOptions &&
                std::find(usedOptions->begin(), usedOptions->end(), &option) != usedOptions->end())
                continue;
            pool.push_back(&option);
        }
    }
    if (pool.empty()) {
        engine::Log::Error("[SkillManager] 没有可用的技能选项");
        return offer;
    }

    if (debug) {
        // Ids are looked up in the pool, so an option already used stays excluded even here. If
        // none of the three matches, the random draw below runs on the unfiltered pool.
        for (const std::string* id :
             {&gm->DebugSelectSkillId1, &gm->DebugSelectSkillId2, &gm->DebugSelectSkillId3}) {
            if (id->empty()) continue;
            auto it = std::find_if(pool.begin(), pool.end(),
                                   [&](const SkillOptionData* o) { return o->Id == *id; });
            if (it != pool.end()) offer.push_back(*it);
        }
        if (!offer.empty()) return offer;
    }

    const SkillOptionData* goldCard = spec && spec->DefaultSkillOption ? &*spec->DefaultSkillOption : nullptr;
    const size_t k = std::min<size_t>(3, pool.size());
    auto& random = engine::RandomStreams::Gameplay();
    // Each option drawn is erased from the pool, so it cannot come up twice in one offer. A pool
    // of two gives two draws.
    for (size_t i = 0; i < k; ++i) {
        const size_t at = static_cast<size_t>(random.NextBelow(pool.size()));
        const SkillOptionData* option = pool[at];
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
        // A maxed option still uses up its draw and the gold card takes its place, so one offer
        // can hold several gold cards. Without a gold card the offer is shorter.
        if (GetSkillLevel(*option) >= Const::SkillOptionMaxCount) {
            if (goldCard)
                offer.push_back(goldCard);
            else
                engine::Log::Error("[SkillManager] no DefaultSkillOption to offer in place of " + option->Id);
        } else {
            offer.push_back(option);
        }
    }
    return offer;
}

// The gold card reports the maximum level although it never has an entry; other options start at
// 0.
int SkillManager::GetSkillLevel(const SkillOptionData& option) const {
    if (IsGoldCard(option)) return Const::SkillOptionMaxCount;
    auto it = selectedSkills.find(option.Id);
    return it == selectedSkills.end() ? 0 : it->second;
}

// The gold card pays out at once and returns without a level or a signal. For other options the
// entry of the new level replaces the field rather than adding to it: with Values 10, 20, 30 the
// second pick gives level 2, index 1 and a value of 20.
void SkillManager::SetSkillOption(const SkillOptionData& option) {
    if (IsGoldCard(option)) {
        if (GM* gm = GM::Instance.Get()) gm->ChangeGold(LevelEntry(option.Values, 0, option.Id, "Values"));
        return;
    }
    auto it = selectedSkills.find(option.Id);
    // At the maximum the level stays put, and taking the option again just writes the same entry.
    const int level = it == selectedSkills.end() ? 1 : std::min(it->second + 1, Const::SkillOptionMaxCount);
    selectedSkills[option.Id] = level;
    const int i = level - 1;
    // Read on demand, so an option without Values2 or ValueStrings does not log an error for a
    // list it never uses.
    auto v = [&] { return LevelEntry(option.Values, i, option.Id, "Values"); };
    auto v2 = [&] { return LevelEntry(option.Values2, i, option.Id, "Values2"); };
    auto s = [&] { return LevelEntry(option.ValueStrings, i, option.Id, "ValueStrings"); };

    const auto& keys = Const::SkillOption_Keys;
    auto pos = std::find(keys.begin(), keys.end(), option.Id);
    // The position of the id in SkillOption_Keys selects the case, so reordering that list without
    // these cases would send values to the wrong fields.
    switch (pos == keys.end() ? -1 : static_cast<int>(pos - keys.begin())) {
        case 0:
            goldAddValue = static_cast<float>(v());
            break;
        case 1:
            manaCostValue = static_cast<float>(v());
            break;
        case 2:
            soilderMaxHpValue = static_cast<float>(v());
            break;
        case 3:
            addSoilderValue = v();
            break;
        case 4:
            killAddGoldValue = v();
            break;
        case 5:
            killSpeedUp = v();
            break;
        case 6:
            soilderReboundValue = v();
            break;
        case 7:
            detectionRadiusValue = v();
            break;
        case 8:
            careerAttackValue = v();
            break;
        case 9:
            // Two sides of one option: the chance rolled in HasCritical and the health given up in
            // GetFirePowerMaxHpDown.
            firePowerValue = v();
            firePowerMaxHpDownValue = v2();
            break;
        case 10:
            killHpUpValue = v();
            break;
        case 11:
            stunTime = v();
            break;
        case 12:
            speedUp = v();
            break;
        case 13:
            aminosValue = v();
            break;
        case 14:
            smashingSkillId = s();
            break;
        case 15:
            healingValue = v();
            break;
        case 16:
            shieldValue = v();
            break;
        case 17:
            steadfastValue = v();
            steadfastValue2 = v2();
            break;
        case 18:
            unyieldValue = v();
            break;
        case 19:
            pierceValue = v();
            break;
        case 20:
            sureSkillValue = v();
            break;
        case 21:
            spellPenetrationValue = v();
            break;
        case 22:
            restraintRoundValue = v();
            break;
        case 23:
            arcaneChargeSkillId = s();
            break;
        case 24:
            mysticSurgeSkillId = s();
            break;
        case 25:
            lifeRateValue = v();
            break;
        default:
            break;  // an unknown key only records its level
    }
    // Fired last, so listeners already see the new level and value. The global bus is used only
    // when there is no GM.
    if (GM* gm = GM::Instance.Get()) {
        if (gm->DebugSkillLog)
            engine::Log::Info("[SkillManager] " + option.Id + " level " + std::to_string(level));
        if (Manager_Signal* bus = gm->SignalMgr()) bus->Fire(Signal_SelectSkillData(option.Id));
    } else if (auto* bus = Managers::Get<Manager_Signal>()) {
        bus->Fire(Signal_SelectSkillData(option.Id));
    }
}

// Describes the next level, not the current one: the current level l is also the zero-based index
// of the next entry. At level 1 it shows entry 1, which SetSkillOption would apply as level 2. At
// the maximum LevelEntry may fall back to the last entry.
std::string SkillManager::GetDesc(const SkillOptionData& option) const {
    if (IsGoldCard(option))
        return Expansion::TermText(option.Desc, LevelEntry(option.Values, 0, option.Id, "Values"));
    const int l = GetSkillLevel(option);
    if (!option.Values2.empty())
        return Expansion::TermText(option.Desc, LevelEntry(option.Values, l, option.Id, "Values"),
                                   LevelEntry(option.Values2, l, option.Id, "Values2"));
    // Options that grant a skill id have no number to insert, so each level has its own text key,
    // ending in _1 for the first.
    if (!option.ValueStrings.empty()) return Expansion::TermText(option.Desc + "_" + std::to_string(l + 1));
    return Expansion::TermText(option.Desc, LevelEntry(option.Values, l, option.Id, "Values"));
}

// Returns the whole amount, not a factor: 10 percent on 25 gold gives 28.
int64_t SkillManager::GetGoldMultiplier(int64_t gold) const {
    if (goldAddValue <= 0) return gold;
    return gold + CeilPercentOf(static_cast<double>(goldAddValue), gold);
}

// The discount is what gets rounded up, in favour of the payer: 25 percent off 10 takes 3 and
// leaves 7.
int64_t SkillManager::GetManaCost(int64_t cost) const {
    if (manaCostValue <= 0) return cost;
    return cost - CeilPercentOf(static_cast<double>(manaCostValue), cost);
}

int64_t SkillManager::GetSoilderMaxUp(int64_t maxHp) const {
    if (soilderMaxHpValue <= 0) return maxHp;
    return maxHp + CeilPercentOf(static_cast<double>(soilderMaxHpValue), maxHp);
}

int64_t SkillManager::GetSoilderRebound(int64_t maxHp) const {
    if (soilderReboundValue <= 0) return 0;
    return CeilPercentOf(soilderReboundValue, maxHp);
}

// Here the remainder is rounded up, not the loss: 25 percent off 10 leaves 7.5, so 8. The floor of
// 1 keeps a full reduction from giving zero health.
int64_t SkillManager::GetFirePowerMaxHpDown(int64_t maxHp) const {
    if (firePowerMaxHpDownValue <= 0) return maxHp;
    const float p = static_cast<float>(firePowerMaxHpDownValue) / -100.0f * static_cast<float>(maxHp);
    const auto r = static_cast<int64_t>(std::ceil(static_cast<double>(maxHp) + static_cast<double>(p)));
    return std::max<int64_t>(1, r);
}

// Shortens the interval and rounds up to a whole number: 25 percent off 10 gives 8, while an
// interval of 1 stays at 1.
float SkillManager::GetKillSpeedUp(float interval) const {
    if (killSpeedUp <= 0) return interval;
    const float f = (1.0f - static_cast<float>(killSpeedUp) / 100.0f) * interval;
    return static_cast<float>(static_cast<int32_t>(std::ceil(f)));
}

// The result is rounded up to a whole number, so 25 percent on a radius of 3 gives 4.
float SkillManager::GetDetectionRadiusUp(float radius) const {
    if (detectionRadiusValue <= 0) return radius;
    const float f = static_cast<float>(detectionRadiusValue) / 100.0f * radius + radius;
    return static_cast<float>(static_cast<int32_t>(std::ceil(f)));
}

float SkillManager::GetSpeedUp(float speed) const {
    if (speedUp <= 0) return speed;
    const float f = static_cast<float>(speedUp) / 100.0f * speed + speed;
    return static_cast<float>(static_cast<int32_t>(std::ceil(f)));
}

// The bonus grows with the squads of the same role, up to five. With a value of 4 and seven squads
// it is 20 percent, so an attack of 12 becomes 15.
int64_t SkillManager::GetCareerAttack(int64_t attack, const std::string& roleId) const {
    if (careerAttackValue <= 0) return attack;
    auto it = sameRoles.find(roleId);
    if (it == sameRoles.end()) return attack;
    const int n = std::min(it->second, 5);
    return attack + CeilPercentOf(static_cast<double>(careerAttackValue * n), attack);
}

// With the option taken this is the share alone, not maxHp plus the share. Without it maxHp comes
// back unchanged, so test HasKillHpUp first.
int64_t SkillManager::GetKillHpUp(int64_t maxHp) const {
    if (killHpUpValue <= 0) return maxHp;
    return CeilPercentOf(killHpUpValue, maxHp);
}

// Same convention as GetKillHpUp: a share of attack when taken, the full attack when not, so
// HasAminos has to be asked first.
int64_t SkillManager::GetAminos(int64_t attack) const {
    if (aminosValue <= 0) return attack;
    return CeilPercentOf(aminosValue, attack);
}

int64_t SkillManager::GetHealingValue(int64_t maxHp) const {
    if (healingValue <= 0) return 0;
    return CeilPercentOf(healingValue, maxHp);
}

// Stores nothing: it returns the shield amount for this maxHp, or 0 without the option.
int64_t SkillManager::SetShieldValue(int64_t maxHp) const {
    if (shieldValue <= 0) return 0;
    return CeilPercentOf(shieldValue, maxHp);
}

// Returns before rolling when the option is not taken, so the shared gameplay random stream does
// not advance.
bool SkillManager::HasCritical() const {
    if (firePowerValue <= 0) return false;
    return engine::RandomStreams::Gameplay().Range(0, 100) < firePowerValue;
}

void SkillManager::AddSameRoles(const std::string& roleId) {
    sameRoles[roleId] += 1;
    FireOnHub(Signal_MainTaskProgress(MainTaskType::SummonSoldier));
}

// Stops at 0, so one removal too many cannot leave a negative count that swallows the next squad
// added.
void SkillManager::ReduceSameRoles(const std::string& roleId) {
    int& n = sameRoles[roleId];
    n = std::max(0, n - 1);
}

// Uses find because operator[] would insert an entry and is not available in a const method.
int SkillManager::GetSameRoles(const std::string& roleId) const {
    auto it = sameRoles.find(roleId);
    return it == sameRoles.end() ? 0 : it->second;
}

}  // namespace JQ
