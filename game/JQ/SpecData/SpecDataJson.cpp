#include "JQ/SpecData/SpecDataJson.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <type_traits>

#include "engine/core/EnumNames.h"

namespace JQ {

using Json = nlohmann::ordered_json;

SpecJsonError::SpecJsonError(std::string path, std::string problem)
    : std::runtime_error(path.empty() ? problem : path + ": " + problem),
      _path(std::move(path)),
      _problem(std::move(problem)) {}

namespace {

template <class T>
struct IsSpecList : std::false_type {};
template <class T>
struct IsSpecList<SpecList<T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// Runs f and prefixes the path of any member error it raises with segment.
template <class F>
void InPath(const std::string& segment, F&& f) {
    try {
        f();
    } catch (const SpecJsonError& e) {
        std::string path = segment;
        if (!e.Path().empty()) path += (e.Path()[0] == '[' ? "" : ".") + e.Path();
        throw SpecJsonError(path, e.Problem());
    }
}

int64_t ReadInteger(const Json& v, int64_t min, int64_t max) {
    if (!v.is_number_integer()) throw SpecJsonError("", "expected an integer");
    if (v.is_number_unsigned()) {
        auto u = v.get<uint64_t>();
        if (u > static_cast<uint64_t>(max)) throw SpecJsonError("", "integer out of range");
        return static_cast<int64_t>(u);
    }
    auto i = v.get<int64_t>();
    if (i < min || i > max) throw SpecJsonError("", "integer out of range");
    return i;
}

template <class T>
void ReadValue(const Json& v, T& out);

template <class T>
T ReadElement(const Json& v) {
    T value{};
    if (!v.is_null()) ReadValue(v, value);  // a null element reads as the zero record
    return value;
}

template <class T>
void ReadValue(const Json& v, T& out) {
    if constexpr (std::is_same_v<T, int>) {
        out = static_cast<int>(
            ReadInteger(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    } else if constexpr (std::is_same_v<T, int64_t>) {
        out = ReadInteger(v, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
    } else if constexpr (std::is_same_v<T, float>) {
        if (!v.is_number()) throw SpecJsonError("", "expected a number");
        out = static_cast<float>(v.get<double>());
        if (!std::isfinite(out)) throw SpecJsonError("", "number out of range");
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!v.is_string()) throw SpecJsonError("", "expected a string");
        out = v.get<std::string>();
    } else if constexpr (std::is_enum_v<T>) {
        if (v.is_string()) {
            auto parsed = engine::EnumParse<T>(v.get_ref<const std::string&>());
            if (!parsed) throw SpecJsonError("", "unknown value name \"" + v.get<std::string>() + "\"");
            out = *parsed;
        } else {
            // Undefined integers are kept; the validator reports them.
            out = static_cast<T>(
                ReadInteger(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        }
    } else if constexpr (IsSpecList<T>::value) {
        if (!v.is_array()) throw SpecJsonError("", "expected an array");
        out.clear();
        out.isNull = false;
        out.reserve(v.size());
        for (size_t i = 0; i < v.size(); ++i)
            InPath("[" + std::to_string(i) + "]",
                   [&] { out.push_back(ReadElement<typename T::value_type>(v[i])); });
    } else if constexpr (IsOptional<T>::value) {
        out.emplace();
        ReadValue(v, *out);
    } else {
        from_json(v, out);
    }
}

// Reads member key of object j into out; a missing or null member gives the zero value.
template <class T>
void Get(const Json& j, const char* key, T& out) {
    out = T{};
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    InPath(key, [&] { ReadValue(*it, out); });
}

void ExpectObject(const Json& j) {
    if (!j.is_object()) throw SpecJsonError("", "expected an object");
}

// A float written as the shortest decimal that reads back as the same float (1.2, not
// 1.2000000476837158).
Json FloatJson(float f) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, f);
    double d = 0;
    std::from_chars(buf, res.ptr, d);
    return Json(d);
}

template <class T>
Json WriteValue(const T& value) {
    if constexpr (std::is_same_v<T, float>) {
        return FloatJson(value);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<int>(value));
    } else if constexpr (IsSpecList<T>::value) {
        if (value.IsNull()) return Json(nullptr);
        Json a = Json::array();
        for (const auto& e : value) a.push_back(WriteValue(e));
        return a;
    } else if constexpr (IsOptional<T>::value) {
        if (!value) return Json(nullptr);
        return WriteValue(*value);
    } else {
        Json j;
        to_json(j, value);
        return j;
    }
}

template <class T>
void Put(Json& j, const char* key, const T& value) {
    j[key] = WriteValue(value);
}

}  // namespace

void to_json(Json& j, const CommonData& r) {
    j = Json::object();
    Put(j, "Id", r.Id);
    Put(j, "ValueString", r.ValueString);
    Put(j, "ValueInt", r.ValueInt);
    Put(j, "ValueFloat", r.ValueFloat);
}
void from_json(const Json& j, CommonData& r) {
    ExpectObject(j);
    Get(j, "Id", r.Id);
    Get(j, "ValueString", r.ValueString);
    Get(j, "ValueInt", r.ValueInt);
    Get(j, "ValueFloat", r.ValueFloat);
}

void to_json(Json& j, const WaveMonsterData& r) {
    j = Json::object();
    Put(j, "Level", r.Level);
    Put(j, "Monster", r.Monster);
}
void from_json(const Json& j, WaveMonsterData& r) {
    ExpectObject(j);
    Get(j, "Level", r.Level);
    Get(j, "Monster", r.Monster);
}

void to_json(Json& j, const WaveData& r) {
    j = Json::object();
    Put(j, "WaveMonsterDatas", r.WaveMonsterDatas);
}
void from_json(const Json& j, WaveData& r) {
    ExpectObject(j);
    Get(j, "WaveMonsterDatas", r.WaveMonsterDatas);
}

void to_json(Json& j, const LevelData& r) {
    j = Json::object();
    Put(j, "Chapter", r.Chapter);
    Put(j, "Level", r.Level);
    Put(j, "Wave", r.Wave);
    Put(j, "WaveDatas", r.WaveDatas);
}
void from_json(const Json& j, LevelData& r) {
    ExpectObject(j);
    Get(j, "Chapter", r.Chapter);
    Get(j, "Level", r.Level);
    Get(j, "Wave", r.Wave);
    Get(j, "WaveDatas", r.WaveDatas);
}

void to_json(Json& j, const RewardData& r) {
    j = Json::object();
    Put(j, "Currency", r.Currency);
    Put(j, "Amount", r.Amount);
}
void from_json(const Json& j, RewardData& r) {
    ExpectObject(j);
    Get(j, "Currency", r.Currency);
    Get(j, "Amount", r.Amount);
}

void to_json(Json& j, const LevelRewardData& r) {
    j = Json::object();
    Put(j, "Rewards", r.Rewards);
}
void from_json(const Json& j, LevelRewardData& r) {
    ExpectObject(j);
    Get(j, "Rewards", r.Rewards);
}

void to_json(Json& j, const SoilderRewardData& r) {
    j = Json::object();
    Put(j, "Rewards", r.Rewards);
}
void from_json(const Json& j, SoilderRewardData& r) {
    ExpectObject(j);
    Get(j, "Rewards", r.Rewards);
}

void to_json(Json& j, const MonsterRewardData& r) {
    j = Json::object();
    Put(j, "Level", r.Level);
    Put(j, "Rewards", r.Rewards);
}
void from_json(const Json& j, MonsterRewardData& r) {
    ExpectObject(j);
    Get(j, "Level", r.Level);
    Get(j, "Rewards", r.Rewards);
}

void to_json(Json& j, const MakeMoney& r) {
    j = Json::object();
    Put(j, "MainTaskReward", r.MainTaskReward);
    Put(j, "SevenDayGold", r.SevenDayGold);
    Put(j, "SevenDayGold2", r.SevenDayGold2);
    Put(j, "SevenDayGold3", r.SevenDayGold3);
    Put(j, "DialyTaskReward1", r.DialyTaskReward1);
    Put(j, "DialyTaskReward2", r.DialyTaskReward2);
    Put(j, "DialyTaskReward3", r.DialyTaskReward3);
    Put(j, "DialyTaskReward4", r.DialyTaskReward4);
    Put(j, "AdGold", r.AdGold);
    Put(j, "IdleReward", r.IdleReward);
    Put(j, "WheelGold", r.WheelGold);
    Put(j, "WheelGold2", r.WheelGold2);
    Put(j, "WheelGold3", r.WheelGold3);
}
void from_json(const Json& j, MakeMoney& r) {
    ExpectObject(j);
    Get(j, "MainTaskReward", r.MainTaskReward);
    Get(j, "SevenDayGold", r.SevenDayGold);
    Get(j, "SevenDayGold2", r.SevenDayGold2);
    Get(j, "SevenDayGold3", r.SevenDayGold3);
    Get(j, "DialyTaskReward1", r.DialyTaskReward1);
    Get(j, "DialyTaskReward2", r.DialyTaskReward2);
    Get(j, "DialyTaskReward3", r.DialyTaskReward3);
    Get(j, "DialyTaskReward4", r.DialyTaskReward4);
    Get(j, "AdGold", r.AdGold);
    Get(j, "IdleReward", r.IdleReward);
    Get(j, "WheelGold", r.WheelGold);
    Get(j, "WheelGold2", r.WheelGold2);
    Get(j, "WheelGold3", r.WheelGold3);
}

void to_json(Json& j, const AttributeData& r) {
    j = Json::object();
    Put(j, "Health", r.Health);
    Put(j, "Danage", r.Danage);
    Put(j, "MagicDanage", r.MagicDanage);
    Put(j, "AttackSpeed", r.AttackSpeed);
    Put(j, "Speed", r.Speed);
    Put(j, "PhysicalResistance", r.PhysicalResistance);
    Put(j, "MagicResistance", r.MagicResistance);
    Put(j, "DetectionRadius", r.DetectionRadius);
}
void from_json(const Json& j, AttributeData& r) {
    ExpectObject(j);
    Get(j, "Health", r.Health);
    Get(j, "Danage", r.Danage);
    Get(j, "MagicDanage", r.MagicDanage);
    Get(j, "AttackSpeed", r.AttackSpeed);
    Get(j, "Speed", r.Speed);
    Get(j, "PhysicalResistance", r.PhysicalResistance);
    Get(j, "MagicResistance", r.MagicResistance);
    Get(j, "DetectionRadius", r.DetectionRadius);
}

void to_json(Json& j, const Attribute& r) {
    j = Json::object();
    Put(j, "Level", r.Level);
    Put(j, "Data", r.Data);
}
void from_json(const Json& j, Attribute& r) {
    ExpectObject(j);
    Get(j, "Level", r.Level);
    Get(j, "Data", r.Data);
}

void to_json(Json& j, const Role& r) {
    j = Json::object();
    Put(j, "Id", r.Id);
    Put(j, "Name", r.Name);
    Put(j, "Desc", r.Desc);
    Put(j, "UnitTypes", r.UnitTypes);
    Put(j, "GameCost", r.GameCost);
    Put(j, "LevelCost", r.LevelCost);
    Put(j, "Attributes", r.Attributes);
}
void from_json(const Json& j, Role& r) {
    ExpectObject(j);
    Get(j, "Id", r.Id);
    Get(j, "Name", r.Name);
    Get(j, "Desc", r.Desc);
    Get(j, "UnitTypes", r.UnitTypes);
    Get(j, "GameCost", r.GameCost);
    Get(j, "LevelCost", r.LevelCost);
    Get(j, "Attributes", r.Attributes);
}

void to_json(Json& j, const SkillData& r) {
    j = Json::object();
    Put(j, "Type", r.Type);
    Put(j, "Value", r.Value);
    Put(j, "Value2", r.Value2);
    Put(j, "Value3", r.Value3);
}
void from_json(const Json& j, SkillData& r) {
    ExpectObject(j);
    Get(j, "Type", r.Type);
    Get(j, "Value", r.Value);
    Get(j, "Value2", r.Value2);
    Get(j, "Value3", r.Value3);
}

void to_json(Json& j, const Monster& r) {
    j = Json::object();
    Put(j, "Id", r.Id);
    Put(j, "Name", r.Name);
    Put(j, "Desc", r.Desc);
    Put(j, "Attributes", r.Attributes);
    Put(j, "SkillData", r.SkillData);
}
void from_json(const Json& j, Monster& r) {
    ExpectObject(j);
    Get(j, "Id", r.Id);
    Get(j, "Name", r.Name);
    Get(j, "Desc", r.Desc);
    Get(j, "Attributes", r.Attributes);
    Get(j, "SkillData", r.SkillData);
}

void to_json(Json& j, const SkillOptionData& r) {
    j = Json::object();
    Put(j, "Id", r.Id);
    Put(j, "SkillRarity", r.SkillRarity);
    Put(j, "UnitType", r.UnitType);
    Put(j, "Name", r.Name);
    Put(j, "Desc", r.Desc);
    Put(j, "Values", r.Values);
    Put(j, "Values2", r.Values2);
    Put(j, "Values3", r.Values3);
    Put(j, "ValueStrings", r.ValueStrings);
}
void from_json(const Json& j, SkillOptionData& r) {
    ExpectObject(j);
    Get(j, "Id", r.Id);
    Get(j, "SkillRarity", r.SkillRarity);
    Get(j, "UnitType", r.UnitType);
    Get(j, "Name", r.Name);
    Get(j, "Desc", r.Desc);
    Get(j, "Values", r.Values);
    Get(j, "Values2", r.Values2);
    Get(j, "Values3", r.Values3);
    Get(j, "ValueStrings", r.ValueStrings);
}

void to_json(Json& j, const DailyTaskMessage& r) {
    j = Json::object();
    Put(j, "Id", r.Id);
    Put(j, "Type", r.Type);
    Put(j, "Value", r.Value);
    Put(j, "Point", r.Point);
}
void from_json(const Json& j, DailyTaskMessage& r) {
    ExpectObject(j);
    Get(j, "Id", r.Id);
    Get(j, "Type", r.Type);
    Get(j, "Value", r.Value);
    Get(j, "Point", r.Point);
}

void to_json(Json& j, const DailyTask& r) {
    j = Json::object();
    Put(j, "Points", r.Points);
    Put(j, "TaskMessages", r.TaskMessages);
}
void from_json(const Json& j, DailyTask& r) {
    ExpectObject(j);
    Get(j, "Points", r.Points);
    Get(j, "TaskMessages", r.TaskMessages);
}

void to_json(Json& j, const MainTaskMessage& r) {
    j = Json::object();
    Put(j, "Id", r.Id);
    Put(j, "Type", r.Type);
    Put(j, "Value", r.Value);
}
void from_json(const Json& j, MainTaskMessage& r) {
    ExpectObject(j);
    Get(j, "Id", r.Id);
    Get(j, "Type", r.Type);
    Get(j, "Value", r.Value);
}

void to_json(Json& j, const PetBuffData& r) {
    j = Json::object();
    Put(j, "Level", r.Level);
    Put(j, "Cost", r.Cost);
    Put(j, "BuffValue", r.BuffValue);
}
void from_json(const Json& j, PetBuffData& r) {
    ExpectObject(j);
    Get(j, "Level", r.Level);
    Get(j, "Cost", r.Cost);
    Get(j, "BuffValue", r.BuffValue);
}

void to_json(Json& j, const PetData& r) {
    j = Json::object();
    Put(j, "Id", r.Id);
    Put(j, "PetBuffDatas", r.PetBuffDatas);
}
void from_json(const Json& j, PetData& r) {
    ExpectObject(j);
    Get(j, "Id", r.Id);
    Get(j, "PetBuffDatas", r.PetBuffDatas);
}

void to_json(Json& j, const SevenDayData& r) {
    j = Json::object();
    Put(j, "Day", r.Day);
    Put(j, "Rewards", r.Rewards);
}
void from_json(const Json& j, SevenDayData& r) {
    ExpectObject(j);
    Get(j, "Day", r.Day);
    Get(j, "Rewards", r.Rewards);
}

void to_json(Json& j, const SpecData& r) {
    j = Json::object();
    Put(j, "CommonDatas", r.CommonDatas);
    Put(j, "LevelDatas", r.LevelDatas);
    Put(j, "LevelRewardDatas", r.LevelRewardDatas);
    Put(j, "SoilderRewardDatas", r.SoilderRewardDatas);
    Put(j, "MonsterRewardDatas", r.MonsterRewardDatas);
    Put(j, "MakeMoneys", r.MakeMoneys);
    Put(j, "Cannon", r.Cannon);
    Put(j, "Bomb", r.Bomb);
    Put(j, "Monsters", r.Monsters);
    Put(j, "Roles", r.Roles);
    Put(j, "SkillOptions", r.SkillOptions);
    Put(j, "DefaultSkillOption", r.DefaultSkillOption);
    Put(j, "DailyTask", r.DailyTask);
    Put(j, "MainTaskMessages", r.MainTaskMessages);
    Put(j, "PetDatas", r.PetDatas);
    Put(j, "SevenDayDatas", r.SevenDayDatas);
}
void from_json(const Json& j, SpecData& r) {
    ExpectObject(j);
    Get(j, "CommonDatas", r.CommonDatas);
    Get(j, "LevelDatas", r.LevelDatas);
    Get(j, "LevelRewardDatas", r.LevelRewardDatas);
    Get(j, "SoilderRewardDatas", r.SoilderRewardDatas);
    Get(j, "MonsterRewardDatas", r.MonsterRewardDatas);
    Get(j, "MakeMoneys", r.MakeMoneys);
    Get(j, "Cannon", r.Cannon);
    Get(j, "Bomb", r.Bomb);
    Get(j, "Monsters", r.Monsters);
    Get(j, "Roles", r.Roles);
    Get(j, "SkillOptions", r.SkillOptions);
    Get(j, "DefaultSkillOption", r.DefaultSkillOption);
    Get(j, "DailyTask", r.DailyTask);
    Get(j, "MainTaskMessages", r.MainTaskMessages);
    Get(j, "PetDatas", r.PetDatas);
    Get(j, "SevenDayDatas", r.SevenDayDatas);
}

SpecData ParseSpecData(std::string_view text) {
    Json j = Json::parse(text.begin(), text.end());
    SpecData data;
    from_json(j, data);
    return data;
}

std::string WriteSpecData(const SpecData& data, int indent) {
    Json j;
    to_json(j, data);
    return j.dump(indent);
}

}  // namespace JQ
