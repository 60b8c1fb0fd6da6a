#pragma once
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

#include "JQ/SpecData/SpecData.h"

namespace JQ {

// A document member that has the wrong form. what() names the member's path, such as
// "LevelDatas[3].WaveDatas[0].Wave: expected an integer".
class SpecJsonError : public std::runtime_error {
public:
    SpecJsonError(std::string path, std::string problem);
    const std::string& Path() const { return _path; }
    const std::string& Problem() const { return _problem; }

private:
    std::string _path;
    std::string _problem;
};

// Readers and writers of the configuration records. Reading: a missing or null member leaves the
// zero value (null lists stay marked null), unknown members are ignored, member order does not
// matter, integers must be whole numbers in range, and an enum is its integer value or its exact
// value name. Writing: members in declaration order, null records and null lists as null, enums
// as their integer values.
void to_json(nlohmann::ordered_json& j, const CommonData& r);
void from_json(const nlohmann::ordered_json& j, CommonData& r);
void to_json(nlohmann::ordered_json& j, const WaveMonsterData& r);
void from_json(const nlohmann::ordered_json& j, WaveMonsterData& r);
void to_json(nlohmann::ordered_json& j, const WaveData& r);
void from_json(const nlohmann::ordered_json& j, WaveData& r);
void to_json(nlohmann::ordered_json& j, const LevelData& r);
void from_json(const nlohmann::ordered_json& j, LevelData& r);
void to_json(nlohmann::ordered_json& j, const RewardData& r);
void from_json(const nlohmann::ordered_json& j, RewardData& r);
void to_json(nlohmann::ordered_json& j, const LevelRewardData& r);
void from_json(const nlohmann::ordered_json& j, LevelRewardData& r);
void to_json(nlohmann::ordered_json& j, const SoilderRewardData& r);
void from_json(const nlohmann::ordered_json& j, SoilderRewardData& r);
void to_json(nlohmann::ordered_json& j, const MonsterRewardData& r);
void from_json(const nlohmann::ordered_json& j, MonsterRewardData& r);
void to_json(nlohmann::ordered_json& j, const MakeMoney& r);
void from_json(const nlohmann::ordered_json& j, MakeMoney& r);
void to_json(nlohmann::ordered_json& j, const AttributeData& r);
void from_json(const nlohmann::ordered_json& j, AttributeData& r);
void to_json(nlohmann::ordered_json& j, const Attribute& r);
void from_json(const nlohmann::ordered_json& j, Attribute& r);
void to_json(nlohmann::ordered_json& j, const Role& r);
void from_json(const nlohmann::ordered_json& j, Role& r);
void to_json(nlohmann::ordered_json& j, const SkillData& r);
void from_json(const nlohmann::ordered_json& j, SkillData& r);
void to_json(nlohmann::ordered_json& j, const Monster& r);
void from_json(const nlohmann::ordered_json& j, Monster& r);
void to_json(nlohmann::ordered_json& j, const SkillOptionData& r);
void from_json(const nlohmann::ordered_json& j, SkillOptionData& r);
void to_json(nlohmann::ordered_json& j, const DailyTaskMessage& r);
void from_json(const nlohmann::ordered_json& j, DailyTaskMessage& r);
void to_json(nlohmann::ordered_json& j, const DailyTask& r);
void from_json(const nlohmann::ordered_json& j, DailyTask& r);
void to_json(nlohmann::ordered_json& j, const MainTaskMessage& r);
void from_json(const nlohmann::ordered_json& j, MainTaskMessage& r);
void to_json(nlohmann::ordered_json& j, const PetBuffData& r);
void from_json(const nlohmann::ordered_json& j, PetBuffData& r);
void to_json(nlohmann::ordered_json& j, const PetData& r);
void from_json(const nlohmann::ordered_json& j, PetData& r);
void to_json(nlohmann::ordered_json& j, const SevenDayData& r);
void from_json(const nlohmann::ordered_json& j, SevenDayData& r);
void to_json(nlohmann::ordered_json& j, const SpecData& r);
void from_json(const nlohmann::ordered_json& j, SpecData& r);

// Parses a whole document; throws nlohmann::json::parse_error for bad JSON text and
// SpecJsonError for a member of the wrong form.
SpecData ParseSpecData(std::string_view text);
// indent < 0 writes the compact form.
std::string WriteSpecData(const SpecData& data, int indent = -1);

}  // namespace JQ
