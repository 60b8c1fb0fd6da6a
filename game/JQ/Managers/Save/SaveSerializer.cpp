#include "JQ/Managers/Save/SaveSerializer.h"

#include <limits>

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"

namespace JQ {
namespace {

using ojson = nlohmann::ordered_json;
// Read in document order, so balances keep the order they were stored in.
using json = nlohmann::ordered_json;
using Error = SaveSerializer::FormatError;

// ---- writing ----

ojson DateToJson(const engine::DateTime& t) {
    return t.ToIso8601();
}

ojson ToJsonValue(const LevelSaveData& r) {
    ojson j = ojson::object();
    j["Chapter"] = r.Chapter;
    j["Level"] = r.Level;
    j["Star"] = r.Star;
    return j;
}

ojson ToJsonValue(const RoleSaveData& r) {
    ojson j = ojson::object();
    j["Id"] = r.Id;
    j["isUnLocked"] = r.isUnLocked;
    j["Level"] = r.Level;
    j["PetId"] = r.PetId;
    return j;
}

ojson ToJsonValue(const MonsterSaveData& r) {
    ojson j = ojson::object();
    j["Id"] = r.Id;
    j["isUnLocked"] = r.isUnLocked;
    j["Level"] = r.Level;
    return j;
}

ojson ToJsonValue(const DailyTaskSaveData& r) {
    ojson j = ojson::object();
    j["Id"] = r.Id;
    j["Value"] = r.Value;
    j["isCompleted"] = r.isCompleted;
    return j;
}

ojson ToJsonValue(const MainTaskSaveData& r) {
    ojson j = ojson::object();
    j["Id"] = r.Id;
    j["Value"] = r.Value;
    return j;
}

ojson ToJsonValue(const LibraySaveData& r) {
    ojson j = ojson::object();
    j["Id"] = r.Id;
    j["unLockedIndex"] = r.unLockedIndex;
    j["killCount"] = r.killCount;
    return j;
}

template <class T>
ojson ToJsonValue(const std::vector<T>& list) {
    ojson j = ojson::array();
    for (const auto& item : list) j.push_back(ToJsonValue(item));
    return j;
}

ojson ToJsonValue(const std::vector<bool>& list) {
    ojson j = ojson::array();
    for (bool b : list) j.push_back(b);
    return j;
}

ojson ToJsonValue(const std::vector<std::string>& list) {
    ojson j = ojson::array();
    for (const auto& s : list) j.push_back(s);
    return j;
}

template <class T>
ojson ToJsonValue(const std::optional<T>& value) {
    return value ? ToJsonValue(*value) : ojson(nullptr);
}

// ---- reading ----

struct Path {
    std::string text;
    Path Member(std::string_view name) const {
        return {text.empty() ? std::string(name) : text + "." + std::string(name)};
    }
    Path Index(size_t i) const { return {text + "[" + std::to_string(i) + "]"}; }
};

[[noreturn]] void Fail(const Path& path, std::string_view what) {
    throw Error(path.text + ": " + std::string(what));
}

void ExpectObject(const json& v, const Path& path) {
    if (!v.is_object()) Fail(path, "expected an object");
}

void Read(const json& v, std::string& out, const Path& path) {
    if (!v.is_string()) Fail(path, "expected a string");
    out = v.get<std::string>();
}

void Read(const json& v, bool& out, const Path& path) {
    if (!v.is_boolean()) Fail(path, "expected true or false");
    out = v.get<bool>();
}

void Read(const json& v, int64_t& out, const Path& path) {
    if (v.is_number_unsigned()) {
        if (v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            Fail(path, "number out of range");
        out = static_cast<int64_t>(v.get<uint64_t>());
        return;
    }
    if (!v.is_number_integer()) Fail(path, "expected a whole number");
    out = v.get<int64_t>();
}

void Read(const json& v, int32_t& out, const Path& path) {
    int64_t wide = 0;
    Read(v, wide, path);
    if (wide < std::numeric_limits<int32_t>::min() || wide > std::numeric_limits<int32_t>::max())
        Fail(path, "number out of range");
    out = static_cast<int32_t>(wide);
}

void Read(const json& v, engine::DateTime& out, const Path& path) {
    if (!v.is_string()) Fail(path, "expected a date-time text");
    engine::DateTime parsed;
    if (!engine::DateTime::TryParseIso8601(v.get_ref<const std::string&>(), parsed))
        Fail(path, "not an ISO 8601 date-time");
    // Times with a zone come back as this machine's wall-clock time of the same instant; the
    // smallest value is written without one and stays as it is.
    out =
        parsed.Kind() == engine::DateTimeKind::Unspecified ? parsed : parsed.ToUniversalTime().ToLocalTime();
}

// Reads a member when it is present and not null; otherwise the field keeps its default.
template <class T>
void Field(const json& obj, const char* name, T& out, const Path& path);

void Read(const json& v, LevelSaveData& r, const Path& path) {
    ExpectObject(v, path);
    Field(v, "Chapter", r.Chapter, path);
    Field(v, "Level", r.Level, path);
    Field(v, "Star", r.Star, path);
}

void Read(const json& v, RoleSaveData& r, const Path& path) {
    ExpectObject(v, path);
    Field(v, "Id", r.Id, path);
    Field(v, "isUnLocked", r.isUnLocked, path);
    Field(v, "Level", r.Level, path);
    Field(v, "PetId", r.PetId, path);
}

void Read(const json& v, MonsterSaveData& r, const Path& path) {
    ExpectObject(v, path);
    Field(v, "Id", r.Id, path);
    Field(v, "isUnLocked", r.isUnLocked, path);
    Field(v, "Level", r.Level, path);
}

void Read(const json& v, DailyTaskSaveData& r, const Path& path) {
    ExpectObject(v, path);
    Field(v, "Id", r.Id, path);
    Field(v, "Value", r.Value, path);
    Field(v, "isCompleted", r.isCompleted, path);
}

void Read(const json& v, MainTaskSaveData& r, const Path& path) {
    ExpectObject(v, path);
    Field(v, "Id", r.Id, path);
    Field(v, "Value", r.Value, path);
}

void Read(const json& v, LibraySaveData& r, const Path& path) {
    ExpectObject(v, path);
    Field(v, "Id", r.Id, path);
    Field(v, "unLockedIndex", r.unLockedIndex, path);
    Field(v, "killCount", r.killCount, path);
}

// A null element of a record or text list carries nothing and is dropped; a null flag reads
// as false so the flags after it keep their places.
template <class T>
void Read(const json& v, std::vector<T>& out, const Path& path) {
    if (!v.is_array()) Fail(path, "expected a list");
    out.clear();
    for (size_t i = 0; i < v.size(); ++i) {
        const json& e = v[i];
        if constexpr (std::is_same_v<T, bool>) {
            bool b = false;
            if (!e.is_null()) Read(e, b, path.Index(i));
            out.push_back(b);
        } else {
            if (e.is_null()) continue;
            T item{};
            Read(e, item, path.Index(i));
            out.push_back(std::move(item));
        }
    }
}

template <class T>
void Read(const json& v, std::optional<T>& out, const Path& path) {
    T value{};
    Read(v, value, path);
    out = std::move(value);
}

void Read(const json& v, engine::OrderedMap<CurrencyType, int64_t>& out, const Path& path) {
    ExpectObject(v, path);
    out.Clear();
    for (auto it = v.begin(); it != v.end(); ++it) {
        auto type = engine::EnumParse<CurrencyType>(it.key());
        if (!type) {
            // A save from a newer build; the rest of the record still counts.
            std::string name = it.key().substr(0, 40);
            engine::Log::Warning("[JQ-Save] Unknown currency " + name + " skipped");
            continue;
        }
        if (it.value().is_null()) continue;
        int64_t amount = 0;
        Read(it.value(), amount, path.Member(it.key()));
        out[*type] = amount;
    }
}

template <class T>
void Field(const json& obj, const char* name, T& out, const Path& path) {
    auto it = obj.find(name);
    if (it == obj.end() || it->is_null()) return;
    Read(*it, out, path.Member(name));
}

}  // namespace

nlohmann::ordered_json SaveSerializer::ToJsonValue(const Save& s) {
    ojson j = ojson::object();
    j["Version"] = s.Version;
    j["MusicOn"] = s.MusicOn;
    j["SoundOn"] = s.SoundOn;
    j["CurrentChapterIndex"] = s.CurrentChapterIndex;
    j["CurrentLevelIndex"] = s.CurrentLevelIndex;
    j["LastChapterIndex"] = s.LastChapterIndex;
    j["LastLevelIndex"] = s.LastLevelIndex;
    j["LevelSaveDatas"] = JQ::ToJsonValue(s.LevelSaveDatas);
    j["SelectedRoleIds"] = JQ::ToJsonValue(s.SelectedRoleIds);
    ojson currencies = ojson::object();
    for (const auto& [type, amount] : s.Currencies) {
        std::string_view name = engine::EnumName(type);
        if (name.empty()) continue;  // not a value of the enum: nothing could read it back
        currencies[std::string(name)] = amount;
    }
    j["Currencies"] = std::move(currencies);
    j["EnergyRefreshTime"] = DateToJson(s.EnergyRefreshTime);
    j["EnergyAdCount"] = s.EnergyAdCount;
    j["GoldAdCount"] = s.GoldAdCount;
    j["LastAdCountResetTime"] = DateToJson(s.LastAdCountResetTime);
    j["RoleSaveDatas"] = JQ::ToJsonValue(s.RoleSaveDatas);
    j["MonsterSaveDatas"] = JQ::ToJsonValue(s.MonsterSaveDatas);
    j["CannonSaveData"] = JQ::ToJsonValue(s.CannonSaveData);
    j["BombSaveData"] = JQ::ToJsonValue(s.BombSaveData);
    j["WheelCount"] = s.WheelCount;
    j["LastDailyResetTime"] = DateToJson(s.LastDailyResetTime);
    j["DailyTaskPoint"] = s.DailyTaskPoint;
    j["DailyTaskPointClaimed"] = JQ::ToJsonValue(s.DailyTaskPointClaimed);
    j["DailyTaskSaveDatas"] = JQ::ToJsonValue(s.DailyTaskSaveDatas);
    j["MainTaskIndex"] = s.MainTaskIndex;
    j["MainTaskSaveData"] = JQ::ToJsonValue(s.MainTaskSaveData);
    j["IdleStartTime"] = DateToJson(s.IdleStartTime);
    j["SevenDayFirstTime"] = DateToJson(s.SevenDayFirstTime);
    j["NewDay"] = s.NewDay;
    j["ClaimDays"] = JQ::ToJsonValue(s.ClaimDays);
    j["ClaimDaysDouble"] = JQ::ToJsonValue(s.ClaimDaysDouble);
    j["LibraySaveDatas"] = JQ::ToJsonValue(s.LibraySaveDatas);
    j["IsDailyTaskLocked"] = s.IsDailyTaskLocked;
    j["IsIdleLocked"] = s.IsIdleLocked;
    j["IsPetLocked"] = s.IsPetLocked;
    return j;
}

std::string SaveSerializer::ToJson(const Save& save, bool indented) {
    // Texts that are not UTF-8 are written with replacement characters rather than failing
    // the save.
    return ToJsonValue(save).dump(indented ? 2 : -1, ' ', false, ojson::error_handler_t::replace);
}

Save SaveSerializer::FromJson(std::string_view text) {
    json root;
    try {
        root = json::parse(text);
    } catch (const json::parse_error& e) {
        // The parser's own message quotes the text near the fault; give the place only.
        throw Error("Not JSON (fault at byte " + std::to_string(e.byte) + ")");
    }
    const Path top{};
    if (root.is_null()) Fail({"record"}, "the record is null");
    ExpectObject(root, {"record"});
    if (root.empty()) Fail({"record"}, "the record is empty");

    Save s;
    Field(root, "Version", s.Version, top);
    Field(root, "MusicOn", s.MusicOn, top);
    Field(root, "SoundOn", s.SoundOn, top);
    Field(root, "CurrentChapterIndex", s.CurrentChapterIndex, top);
    Field(root, "CurrentLevelIndex", s.CurrentLevelIndex, top);
    Field(root, "LastChapterIndex", s.LastChapterIndex, top);
    Field(root, "LastLevelIndex", s.LastLevelIndex, top);
    Field(root, "LevelSaveDatas", s.LevelSaveDatas, top);
    Field(root, "SelectedRoleIds", s.SelectedRoleIds, top);
    Field(root, "Currencies", s.Currencies, top);
    Field(root, "EnergyRefreshTime", s.EnergyRefreshTime, top);
    Field(root, "EnergyAdCount", s.EnergyAdCount, top);
    Field(root, "GoldAdCount", s.GoldAdCount, top);
    Field(root, "LastAdCountResetTime", s.LastAdCountResetTime, top);
    Field(root, "RoleSaveDatas", s.RoleSaveDatas, top);
    Field(root, "MonsterSaveDatas", s.MonsterSaveDatas, top);
    Field(root, "CannonSaveData", s.CannonSaveData, top);
    Field(root, "BombSaveData", s.BombSaveData, top);
    Field(root, "WheelCount", s.WheelCount, top);
    Field(root, "LastDailyResetTime", s.LastDailyResetTime, top);
    Field(root, "DailyTaskPoint", s.DailyTaskPoint, top);
    Field(root, "DailyTaskPointClaimed", s.DailyTaskPointClaimed, top);
    Field(root, "DailyTaskSaveDatas", s.DailyTaskSaveDatas, top);
    Field(root, "MainTaskIndex", s.MainTaskIndex, top);
    Field(root, "MainTaskSaveData", s.MainTaskSaveData, top);
    Field(root, "IdleStartTime", s.IdleStartTime, top);
    Field(root, "SevenDayFirstTime", s.SevenDayFirstTime, top);
    Field(root, "NewDay", s.NewDay, top);
    Field(root, "ClaimDays", s.ClaimDays, top);
    Field(root, "ClaimDaysDouble", s.ClaimDaysDouble, top);
    Field(root, "LibraySaveDatas", s.LibraySaveDatas, top);
    Field(root, "IsDailyTaskLocked", s.IsDailyTaskLocked, top);
    Field(root, "IsIdleLocked", s.IsIdleLocked, top);
    Field(root, "IsPetLocked", s.IsPetLocked, top);
    return s;
}

}  // namespace JQ
