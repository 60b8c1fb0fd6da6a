/*
 * Checks a loaded configuration and returns one text line per problem, with an empty result when
 * none is found. A Checker runs once over the data, and its passes append to a shared problem
 * list. The walk for unknown enum values comes first, and later passes skip such values instead of
 * reporting them twice. Levels must run before Tables and Monsters, because it collects the
 * highest total level and the monster levels that those two compare against.
 */
#include "JQ/SpecData/SpecDataValidator.h"

#include <algorithm>
#include <climits>
#include <map>
#include <set>

#include "JQ/Constants/Const.h"
#include "engine/core/EnumNames.h"
#include "engine/core/FieldList.h"

namespace JQ {

namespace {

// Works on the integer because the reader may have stored one that matches no enumerator.
template <class E>
bool Defined(E value) {
    return engine::EnumDefined<E>(static_cast<int>(value));
}

// The quotes keep an empty id visible in a problem line.
std::string Q(const std::string& s) {
    return "\"" + s + "\"";
}

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Relies on the soldier cards standing together in CurrencyType, from Villager to Paladin. An
// enumerator added outside that range counts as a wrong card in the soldier reward table.
bool IsSoldierCard(CurrencyType c) {
    return c >= CurrencyType::Villager && c <= CurrencyType::Paladin;
}
// The same kind of range test, so monster cards must stay between Goblin and Boss3.
bool IsMonsterCard(CurrencyType c) {
    return c >= CurrencyType::Goblin && c <= CurrencyType::Boss3;
}

// How a problem line names a value of each enum the configuration holds.
template <class E>
constexpr const char* EnumNoun() {
    // The assertion at the end depends on E, so it fires only when an enum without a noun gets
    // here. A new enum field in the configuration then stops the build until it is given a noun.
    if constexpr (std::is_same_v<E, CurrencyType>)
        return "currency";
    else if constexpr (std::is_same_v<E, UnitType>)
        return "unit type";
    else if constexpr (std::is_same_v<E, MonsterGroupType>)
        return "group type";
    else if constexpr (std::is_same_v<E, SkillType>)
        return "skill type";
    else if constexpr (std::is_same_v<E, SkillRarity>)
        return "rarity";
    else if constexpr (std::is_same_v<E, DailyTaskType>)
        return "daily task type";
    else if constexpr (std::is_same_v<E, MainTaskType>)
        return "main task type";
    else
        static_assert(!sizeof(E), "name this enum for the problem lines");
}

// Lets the walk tell a list from a record or an optional at compile time.
template <class T>
struct IsSpecList : std::false_type {};
template <class T>
struct IsSpecList<SpecList<T>> : std::true_type {};

// The reader keeps enum integers that name no value; this walk over every record's field list
// reports each of them, so a new enum field is checked without anyone remembering to. A line
// names the top-level row, then the rest of the path: "LevelRewardDatas[0] names unknown
// currency 99 in Rewards[0].Currency".
class UnknownEnumValues {
public:
    // Keeps a reference to the caller's list and appends to it, so that list must outlive this
    // object.
    explicit UnknownEnumValues(std::vector<std::string>& problems) : _problems(problems) {}

    void Root(const SpecData& d) {
        engine::ForEachField(d, [&](const char* name, const auto& field) {
            // Each entry of a top-level list becomes a row of its own, such as "Roles[2]"; any
            // other member is named by its key alone.
            if constexpr (IsSpecList<std::decay_t<decltype(field)>>::value) {
                for (size_t i = 0; i < field.size(); ++i)
                    Visit(field[i], std::string(name) + "[" + std::to_string(i) + "]", "");
            } else {
                Visit(field, name, "");
            }
        });
    }

private:
    template <class T>
    void Visit(const T& value, const std::string& row, const std::string& path) {
        // Follows one value down and extends path on the way. For an undefined unit type 42, row
        // "Roles[2]" gets path "UnitTypes" from the record branch and "UnitTypes[0]" from the list
        // branch, giving "Roles[2] names unknown unit type 42 in UnitTypes[0]". Numbers and
        // strings match no branch and are passed over.
        if constexpr (std::is_enum_v<T>) {
            if (!Defined(value))
                _problems.push_back(row + " names unknown " + EnumNoun<T>() + " " +
                                    std::to_string(static_cast<int>(value)) +
                                    (path.empty() ? "" : " in " + path));
        } else if constexpr (IsSpecList<T>::value) {
            for (size_t i = 0; i < value.size(); ++i)
                Visit(value[i], row, path + "[" + std::to_string(i) + "]");
        } else if constexpr (engine::Record<T>) {
            engine::ForEachField(value, [&](const char* name, const auto& field) {
                Visit(field, row, path.empty() ? std::string(name) : path + "." + name);
            });
        } else if constexpr (requires { value.has_value(); }) {
            // An optional adds no path segment of its own. An empty one is skipped here; the
            // passes that require the member report its absence.
            if (value) Visit(*value, row, path);
        }
    }

    std::vector<std::string>& _problems;
};

// Holds the state of one validation: the data by reference, the problems so far and what the level
// pass learned. It is meant for a single Run, since the results are moved out and the collected
// levels are not reset.
class Checker {
public:
    explicit Checker(const SpecData& d) : _d(d) {}

    std::vector<std::string> Run() {
        // This pass reports enum integers without a name, which lets the later passes ignore them
        // silently.
        UnknownEnumValues(_problems).Root(_d);
        CommonDatas();
        // Has to precede Tables, which reads _maxTotal, and Monsters, which reads _neededLevels.
        // The order of the other passes affects only the order of the lines.
        Levels();
        Tables();
        Roles();
        Interaction(_d.Cannon, "Cannon", "canon");
        Interaction(_d.Bomb, "Bomb", "bomb");
        Monsters();
        SkillOptions();
        Tasks();
        Pets();
        SevenDays();
        // A returned member would be copied without the move; afterwards this object has no list
        // left to give.
        return std::move(_problems);
    }

private:
    void Add(std::string p) { _problems.push_back(std::move(p)); }

    void CommonDatas() {
        // Counting first allows both questions to be answered from one map: a required id with no
        // count is missing, and a count above 1 is a duplicate. Ids that are not required are
        // accepted, but they too may occur only once.
        std::map<std::string, int> counts;
        for (const auto& c : _d.CommonDatas) ++counts[c.Id];
        for (const auto& id : SpecDataValidator::RequiredCommonIds())
            if (!counts.count(id)) Add("CommonData " + Q(id) + " is missing");
        for (const auto& [id, n] : counts)
            if (n > 1) Add("CommonData " + Q(id) + " occurs " + std::to_string(n) + " times");
    }

    // Checks the level rows one by one, then looks for gaps in chapters and levels. On the way it
    // records the highest total level and which monster levels the waves use.
    void Levels() {
        if (_d.LevelDatas.empty()) {
            Add("LevelDatas is empty");
            return;
        }
        // Chapter to the levels found in it. The gap scan below depends on the map's ascending
        // order.
        std::map<int, std::set<int>> seen;
        for (const auto& l : _d.LevelDatas) {
            std::string name = "LevelData " + std::to_string(l.Chapter) + "-" + std::to_string(l.Level);
            // A row with bad coordinates is dropped entirely, so it cannot raise the highest
            // total, fill a gap or add monster levels.
            if (l.Chapter < 1 || l.Level < 1 || l.Level > Const::MaxLevel) {
                Add(name + " is out of range");
                continue;
            }
            // A repeated level is reported, but its waves are still checked.
            if (!seen[l.Chapter].insert(l.Level).second) Add(name + " occurs more than once");
            // In 64 bits: a huge chapter number must not wrap into a small total.
            const int64_t total = int64_t{l.Level} + (int64_t{l.Chapter} - 1) * Const::MaxLevel;
            // Clamped at INT_MAX so that the cast cannot turn a huge total negative. For an
            // ordinary case, chapter 2 level 3 has the total MaxLevel + 3.
            _maxTotal = static_cast<int>(std::min<int64_t>(std::max<int64_t>(_maxTotal, total), INT_MAX));
            // Wave repeats the length of WaveDatas, and the two must agree.
            if (l.Wave != static_cast<int>(l.WaveDatas.size()))
                Add(name + ": Wave is " + std::to_string(l.Wave) + " but it has " +
                    std::to_string(l.WaveDatas.size()) + " waves");
            for (size_t w = 0; w < l.WaveDatas.size(); ++w) {
                std::string wname = name + " wave " + std::to_string(w + 1);
                const auto& entries = l.WaveDatas[w].WaveMonsterDatas;
                if (entries.empty()) Add(wname + " has no monster groups");
                for (const auto& e : entries) {
                    if (!Defined(e.Monster)) continue;  // reported with the unknown enum values
                    // Such a group is left out of the needed levels, or Monsters would report a
                    // second problem for the same mistake.
                    if (e.Level < 1) {
                        Add(wname + " has a group of level " + std::to_string(e.Level));
                        continue;
                    }
                    // Records the level under the monster id that the group consists of: a Goblin2
                    // group of level 4 makes Goblin need attributes for level 4. The set drops
                    // repeats from other waves.
                    for (const auto& id : SpecDataValidator::GroupMonsterIds(e.Monster))
                        _neededLevels[id].insert(e.Level);
                }
            }
        }
        // Reached when rows exist but each failed the range test, which leaves no chapter to scan.
        if (seen.empty()) {
            Add("LevelDatas has no valid level");
            return;
        }
        // One line per gap, so a stray chapter number far away costs one line, not millions.
        int expected = 1;
        // expected is the lowest chapter number not yet accounted for. With chapters 1, 2 and 5 it
        // stands at 3 when 5 comes up, giving "chapters 3 to 4 are missing"; with 1 and 3 the line
        // is "chapter 2 is missing".
        for (const auto& [chapter, levels] : seen) {
            if (chapter > expected)
                Add(chapter - 1 == expected ? "chapter " + std::to_string(expected) + " is missing"
                                            : "chapters " + std::to_string(expected) + " to " +
                                                  std::to_string(chapter - 1) + " are missing");
            // Missing levels are gathered into one line per chapter, as in "chapter 2 lacks levels
            // 4, 7"; the count picks the singular or plural wording.
            std::string lacking;
            int lackCount = 0;
            for (int lv = 1; lv <= Const::MaxLevel; ++lv) {
                if (levels.count(lv)) continue;
                lacking += (lacking.empty() ? "" : ", ") + std::to_string(lv);
                ++lackCount;
            }
            if (lackCount > 0)
                Add("chapter " + std::to_string(chapter) +
                    (lackCount == 1 ? " lacks level " : " lacks levels ") + lacking);
            // Adding 1 to INT_MAX would overflow. It is the largest possible key, so no later
            // chapter needs the value.
            expected = chapter == INT_MAX ? INT_MAX : chapter + 1;
        }
    }

    // Checks the reward lines of one row. cardKind restricts the currencies the row may pay; a
    // null pointer allows any currency.
    void Rewards(const SpecList<RewardData>& rewards, const std::string& where,
                 bool (*cardKind)(CurrencyType)) {
        for (const auto& r : rewards) {
            // Undefined currencies have been reported by the enum walk, and None marks an empty
            // line, so neither counts as a wrong card.
            if (Defined(r.Currency) && cardKind && r.Currency != CurrencyType::None &&
                !cardKind(r.Currency)) {
                Add(where + " pays " + std::string(engine::EnumName(r.Currency)) +
                    ", which is not a card of its kind");
            }
            // Tested for lines of currency None as well; an amount of 0 passes.
            if (r.Amount < 0) Add(where + " has a negative amount");
        }
    }

    // Checks the tables that depend on the total level. It reads _maxTotal, so it gives a full
    // answer only after Levels.
    void Tables() {
        // Row n-1 serves total level n, so a highest total of 30 needs at least 30 rows. At least
        // one row is required even when no valid level was found. Extra rows are accepted.
        auto need = static_cast<size_t>(std::max(_maxTotal, 1));
        if (_d.LevelRewardDatas.size() < need)
            Add("LevelRewardDatas has " + std::to_string(_d.LevelRewardDatas.size()) + " rows for " +
                std::to_string(need) + " total levels");
        if (_d.MakeMoneys.size() < need)
            Add("MakeMoneys has " + std::to_string(_d.MakeMoneys.size()) + " rows for " +
                std::to_string(need) + " total levels");
        for (size_t i = 0; i < _d.LevelRewardDatas.size(); ++i)
            Rewards(_d.LevelRewardDatas[i].Rewards, "LevelRewardDatas[" + std::to_string(i) + "]", nullptr);
        // The soldier and monster card tables are checked for their content, not for their number
        // of rows.
        for (size_t i = 0; i < _d.SoilderRewardDatas.size(); ++i)
            Rewards(_d.SoilderRewardDatas[i].Rewards, "SoilderRewardDatas[" + std::to_string(i) + "]",
                    IsSoldierCard);
        for (size_t i = 0; i < _d.MonsterRewardDatas.size(); ++i) {
            std::string where = "MonsterRewardDatas[" + std::to_string(i) + "]";
            // These rows carry their own total level, so it is the Level value that is checked and
            // not the position.
            if (_d.MonsterRewardDatas[i].Level < 1)
                Add(where + " has total level " + std::to_string(_d.MonsterRewardDatas[i].Level));
            Rewards(_d.MonsterRewardDatas[i].Rewards, where, IsMonsterCard);
        }
    }

    // Rows must be levels 1..N in order: the code looks rows up by Level and treats the count
    // as the top level.
    void Attributes(const SpecList<Attribute>& attributes, const std::string& name) {
        // Shared by soldiers, cannon, bomb and monsters. Without rows there is nothing further to
        // compare.
        if (attributes.empty()) {
            Add(name + " has no attributes");
            return;
        }
        for (size_t i = 0; i < attributes.size(); ++i) {
            // Row indexes count from 0 and levels from 1: levels 1, 3 give "attribute row 1 has
            // level 3, expected 2". This catches gaps, duplicates and wrong order with one
            // comparison.
            if (attributes[i].Level != static_cast<int>(i + 1))
                Add(name + " attribute row " + std::to_string(i) + " has level " +
                    std::to_string(attributes[i].Level) + ", expected " + std::to_string(i + 1));
            if (!attributes[i].Data)
                Add(name + " attribute level " + std::to_string(attributes[i].Level) + " has no data");
        }
    }

    // Checks what soldiers, cannon and bomb have in common. With 10 attribute rows, upgrades start
    // from levels 1 to 9, so LevelCost must reach index 9 and have 10 entries; index 0 belongs to
    // no upgrade.
    void Upgradable(const Role& r, const std::string& name) {
        Attributes(r.Attributes, name);
        // The upgrade from level L costs LevelCost[L], for every L below the top level.
        if (r.LevelCost.size() < r.Attributes.size())
            Add(name + " has " + std::to_string(r.LevelCost.size()) + " level costs for " +
                std::to_string(r.Attributes.size()) + " levels");
        if (r.Name.empty() || r.Desc.empty()) Add(name + " lacks a Name or Desc term");
    }

    // Compares the rows with Const::Role_Keys in both directions: the first loop finds ids outside
    // the list, the second finds listed ids that are missing or repeated.
    void Roles() {
        std::map<std::string, int> counts;
        for (const auto& r : _d.Roles) {
            std::string name = "Role " + Q(r.Id);
            ++counts[r.Id];
            if (!Contains(Const::Role_Keys, r.Id)) Add(name + " is not a soldier kind");
            Upgradable(r, name);
            // One entry is enough, because squads past the end of the list use its last entry.
            if (r.GameCost.empty()) Add(name + " has no GameCost");
            if (r.UnitTypes.empty()) Add(name + " has no UnitTypes");
        }
        // An unknown id that occurs twice is not counted as a duplicate here; each of its rows was
        // reported above.
        for (const auto& id : Const::Role_Keys) {
            if (!counts.count(id))
                Add("Role " + Q(id) + " is missing");
            else if (counts[id] > 1)
                Add("Role " + Q(id) + " occurs " + std::to_string(counts[id]) + " times");
        }
    }

    // Checks the cannon or the bomb. member is the name used in the problem lines, while id is the
    // exact text the record must carry, which for the cannon is "canon".
    void Interaction(const std::optional<Role>& r, const std::string& member, const std::string& id) {
        if (!r) {
            Add(member + " is missing");
            return;
        }
        std::string name = member + " " + Q(r->Id);
        if (r->Id != id) Add(member + " has id " + Q(r->Id) + ", expected " + Q(id));
        Upgradable(*r, name);
        // Rows without data are passed over, as Attributes has reported them. Damage must be at
        // least 1 at each level that has data.
        for (const auto& a : r->Attributes)
            if (a.Data && a.Data->Danage <= 0)
                Add(name + " level " + std::to_string(a.Level) + " deals no damage");
    }

    // First checks each monster row and its skill, then that the attributes cover the levels found
    // in the waves. The second part must come last, because a summoner's skill can still add
    // needed Goblin levels during the first.
    void Monsters() {
        std::map<std::string, int> counts;
        for (const auto& m : _d.Monsters) {
            std::string name = "Monster " + Q(m.Id);
            ++counts[m.Id];
            if (!Contains(Const::Monster_Keys, m.Id)) Add(name + " is not a monster kind");
            Attributes(m.Attributes, name);
            if (m.Name.empty() || m.Desc.empty()) Add(name + " lacks a Name or Desc term");
            // A monster need not have a skill.
            if (!m.SkillData) continue;
            const auto& s = *m.SkillData;
            if (!Defined(s.Type)) continue;  // reported with the unknown enum values
            bool bossSkill = s.Type == SkillType::Boss1Skill || s.Type == SkillType::Boss2Skill ||
                             s.Type == SkillType::Boss3Skill;
            if (bossSkill && !Contains(Const::Boss_Keys, m.Id))
                Add(name + " has a boss skill but is not a boss");
            // A zero period would cast the skill every frame.
            if ((bossSkill || s.Type == SkillType::Summon) && s.Value <= 0)
                Add(name + " has a skill period of " + std::to_string(s.Value));
            // A summoner used at levels 3 and 5 makes Goblin need attributes for 3 and 5 too. The
            // count test keeps operator[] from creating an entry for an unused monster, and
            // inserting Goblin leaves the set being walked valid because std::map does not move
            // its elements.
            if (s.Type == SkillType::Summon && _neededLevels.count(m.Id))
                for (int lv : _neededLevels[m.Id])
                    _neededLevels["Goblin"].insert(lv);  // it summons Goblin groups
        }
        for (const auto& id : Const::Monster_Keys) {
            if (!counts.count(id))
                Add("Monster " + Q(id) + " is missing");
            else if (counts[id] > 1)
                Add("Monster " + Q(id) + " occurs " + std::to_string(counts[id]) + " times");
        }
        // Compares each needed level with the attribute rows of that monster. If an id occurs more
        // than once, the last row with it is used.
        for (const auto& [id, levels] : _neededLevels) {
            const Monster* m = nullptr;
            for (const auto& candidate : _d.Monsters)
                if (candidate.Id == id) m = &candidate;
            // Without a row there are no attributes to search; the loop above names the missing
            // kinds of Monster_Keys.
            if (!m) continue;
            for (int lv : levels) {
                bool found = false;
                // A row of the right level counts only if it also has data.
                for (const auto& a : m->Attributes) found = found || (a.Level == lv && a.Data);
                if (!found)
                    Add("Monster " + Q(id) + " has no attributes for level " + std::to_string(lv) +
                        ", which a wave uses");
            }
        }
    }

    // The text check that the regular options and the default option share.
    void Option(const SkillOptionData& o, const std::string& name) {
        if (o.Name.empty() || o.Desc.empty()) Add(name + " lacks a Name or Desc term");
    }

    // Checks each option row, then the option keys in both directions, then the separate default
    // option.
    void SkillOptions() {
        // The value lists are indexed by option level - 1, so each required list needs an entry
        // for every level up to this maximum.
        const auto max = static_cast<size_t>(Const::SkillOptionMaxCount);
        std::map<std::string, int> counts;
        bool anyGeneral = false;
        for (const auto& o : _d.SkillOptions) {
            std::string name = "SkillOption " + Q(o.Id);
            ++counts[o.Id];
            if (!Contains(Const::SkillOption_Keys, o.Id)) Add(name + " is not a skill option key");
            Option(o, name);
            anyGeneral = anyGeneral || o.UnitType == UnitType::all;
            if (o.Values.size() < max)
                Add(name + " has " + std::to_string(o.Values.size()) + " Values, needs " +
                    std::to_string(max));
            // Two options read a second value; any option with Values2 formats its text with it.
            bool needs2 = o.Id == "SkillOption_Heavy" || o.Id == "SkillOption_SteadfastWill";
            // An empty Values2 passes unless the option is one of the two that need it. Once the
            // list has an entry it must be complete: with a maximum of 5, three entries are
            // reported.
            if ((needs2 || !o.Values2.empty()) && o.Values2.size() < max)
                Add(name + " has " + std::to_string(o.Values2.size()) + " Values2, needs " +
                    std::to_string(max));
            bool needsStrings = o.Id == "SkillOption_Smash" || o.Id == "SkillOption_ArcaneCharge" ||
                                o.Id == "SkillOption_MysticSurge";
            if (needsStrings) {
                if (o.ValueStrings.size() < max)
                    Add(name + " has " + std::to_string(o.ValueStrings.size()) + " ValueStrings, needs " +
                        std::to_string(max));
                // Looks at all entries, including those past the maximum level.
                for (const auto& s : o.ValueStrings)
                    if (s.empty()) Add(name + " has an empty skill id");
            }
        }
        for (const auto& id : Const::SkillOption_Keys) {
            if (!counts.count(id))
                Add("SkillOption " + Q(id) + " is missing");
            else if (counts[id] > 1)
                Add("SkillOption " + Q(id) + " occurs " + std::to_string(counts[id]) + " times");
        }
        // Skipped for an empty list, where the loop above has already reported the keys as
        // missing.
        if (!_d.SkillOptions.empty() && !anyGeneral)
            Add("no skill option applies to all units; the first choices would be empty");
        if (!_d.DefaultSkillOption) {
            Add("DefaultSkillOption is missing");
        } else {
            const auto& g = *_d.DefaultSkillOption;
            // The default option lives outside SkillOptions and must carry the one id reserved for
            // it.
            if (g.Id != Const::DefaultSkillOption)
                Add("DefaultSkillOption has id " + Q(g.Id) + ", expected " + Q(Const::DefaultSkillOption));
            Option(g, "DefaultSkillOption");
            // One value is enough here, unlike the full list a regular option needs.
            if (g.Values.empty()) Add("DefaultSkillOption has no gold value");
        }
    }

    // Checks the daily tasks with their point thresholds, then the main tasks. A missing DailyTask
    // does not keep the main tasks from being checked.
    void Tasks() {
        if (!_d.DailyTask) {
            Add("DailyTask is missing");
        } else {
            const auto& dt = *_d.DailyTask;
            if (dt.Points.empty()) Add("DailyTask has no point thresholds");
            // Thresholds must rise strictly: 20, 40, 40 reports index 2. The i > 0 test guards the
            // look back at the previous entry.
            for (size_t i = 0; i < dt.Points.size(); ++i)
                if (dt.Points[i] <= 0 || (i > 0 && dt.Points[i] <= dt.Points[i - 1]))
                    Add("DailyTask point thresholds must rise from above 0 (index " + std::to_string(i) +
                        ")");
            if (dt.TaskMessages.empty()) Add("DailyTask has no tasks");
            std::set<std::string> ids;
            for (const auto& m : dt.TaskMessages) {
                std::string name = "DailyTask " + Q(m.Id);
                if (!ids.insert(m.Id).second) Add(name + " occurs more than once");
                // Only None is tested; a type that matches no enumerator has its line from the
                // enum walk.
                if (m.Type == DailyTaskType::None) Add(name + " has no valid type");
                if (m.Value < 1) Add(name + " has target " + std::to_string(m.Value));
            }
        }
        if (_d.MainTaskMessages.empty()) Add("MainTaskMessages is empty");
        // A separate set, so a main task may share its id with a daily task.
        std::set<std::string> ids;
        for (const auto& m : _d.MainTaskMessages) {
            std::string name = "MainTask " + Q(m.Id);
            if (!ids.insert(m.Id).second) Add(name + " occurs more than once");
            if (m.Type == MainTaskType::None) Add(name + " has no valid type");
            if (m.Value < 1) Add(name + " has target " + std::to_string(m.Value));
        }
    }

    // Expects one upgrade table for each id in Const::Monster_Keys, so a new monster kind also
    // needs a pet table.
    void Pets() {
        std::map<std::string, int> counts;
        for (const auto& p : _d.PetDatas) {
            std::string name = "PetData " + Q(p.Id);
            ++counts[p.Id];
            if (!Contains(Const::Monster_Keys, p.Id)) Add(name + " is not a monster kind");
            if (p.PetBuffDatas.empty()) Add(name + " has no levels");
            for (size_t i = 0; i < p.PetBuffDatas.size(); ++i) {
                const auto& b = p.PetBuffDatas[i];
                // Pet levels follow the same rule as attribute rows: row i must hold level i + 1.
                if (b.Level != static_cast<int>(i + 1))
                    Add(name + " row " + std::to_string(i) + " has level " + std::to_string(b.Level) +
                        ", expected " + std::to_string(i + 1));
                // A cost of 0 is accepted.
                if (b.Cost < 0) Add(name + " level " + std::to_string(b.Level) + " has a negative cost");
            }
        }
        for (const auto& id : Const::Monster_Keys) {
            if (!counts.count(id))
                Add("PetData " + Q(id) + " is missing");
            else if (counts[id] > 1)
                Add("PetData " + Q(id) + " occurs " + std::to_string(counts[id]) + " times");
        }
    }

    // A wrong number of rows does not stop the loop, so the rows that exist are still checked.
    void SevenDays() {
        if (_d.SevenDayDatas.size() != 7)
            Add("SevenDayDatas has " + std::to_string(_d.SevenDayDatas.size()) + " rows, expected 7");
        for (size_t i = 0; i < _d.SevenDayDatas.size(); ++i) {
            const auto& s = _d.SevenDayDatas[i];
            std::string where = "SevenDayDatas[" + std::to_string(i) + "]";
            if (s.Day != static_cast<int>(i + 1))
                Add(where + " has Day " + std::to_string(s.Day) + ", expected " + std::to_string(i + 1));
            if (s.Rewards.empty()) Add(where + " has no rewards");
            // Any currency may be paid on a login day, hence no card kind.
            Rewards(s.Rewards, where, nullptr);
        }
    }

    // Not a copy, so the data must outlive the Checker.
    const SpecData& _d;
    std::vector<std::string> _problems;
    // Highest total level among the valid rows; 0 until Levels finds one.
    int _maxTotal = 0;
    std::map<std::string, std::set<int>> _neededLevels;  // monster id -> levels the waves hand out
};

}  // namespace

// A new Checker for each call, so results of one call cannot leak into the next.
std::vector<std::string> SpecDataValidator::Validate(const SpecData& data) {
    return Checker(data).Run();
}

const std::vector<std::string>& SpecDataValidator::RequiredCommonIds() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<std::string> ids{"MaxEnergy",
                                              "OneLifeRestorationDuration",
                                              "RoleUnLockCount",
                                              "MonsterUnLockCount",
                                              "BossUnLockCount",
                                              "EnterGameCost",
                                              "CurrencyAdCount",
                                              "DailyTaskUnlock",
                                              "IdleUnlock",
                                              "WheelUnlock",
                                              "LibraryUnlock",
                                              "PetUnlock",
                                              "CannonUnlock",
                                              "BoomUnlock",
                                              Const::CastleHp,
                                              Const::MagicalRange,
                                              Const::BeaconIgniteCost};
    return ids;
}

// Gives the ids of the monsters that make up a group. The three Goblin groups share one id, so
// they draw on the same attribute rows.
std::vector<std::string> SpecDataValidator::GroupMonsterIds(MonsterGroupType type) {
    switch (type) {
        case MonsterGroupType::Goblin:
        case MonsterGroupType::Goblin2:
        case MonsterGroupType::Goblin3:
            return {"Goblin"};  // larger goblin squads
        default:
            // Uses the enumerator's name as the monster id, so the two must be spelt alike. Levels
            // filters out undefined values before it calls this.
            return {std::string(engine::EnumName(type))};
    }
}

}  // namespace JQ
