/*
 * Parses the configuration text into one SpecData document and answers lookups over it. The
 * constructors funnel into Load, which parses, indexes named values and chapters, then validates;
 * validator findings are logged but do not withhold the data. The indexes and the returned records
 * point into _data, so its lists must not be resized or replaced once Index has run. Reward and
 * money lookups first fold chapter and level into one total level and pick a row by it.
 */
#include "JQ/Managers/Manager_Data.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <sstream>

#include "JQ/Constants/Const.h"
#include "JQ/Managers/Manager_ResourceAsset.h"
#include "JQ/SpecData/SpecDataJson.h"
#include "JQ/SpecData/SpecDataValidator.h"
#include "engine/core/Log.h"
#include "engine/resources/FileAssets.h"

namespace JQ {

namespace {
constexpr const char* kTag = "[Manager_Data] ";

// Computed in 64 bits because a large chapter times MaxLevel can pass the int range. With a
// MaxLevel of 10, chapter 3 level 4 gives 4 + 2 * 10 = 24.
int64_t TotalLevel64(int64_t chapter, int64_t level) {
    return level + (chapter - 1) * Const::MaxLevel;
}
}  // namespace

Manager_Data::Manager_Data(std::optional<std::string> specDataText) {
    Load(specDataText);
}

Manager_Data::Manager_Data(const TextLoader& loadSpecData) {
    std::optional<std::string> text;
    // An empty loader leaves text unset, which Load takes as no document. A loader that throws is
    // logged, and the manager stays without data instead of failing construction.
    try {
        if (loadSpecData) text = loadSpecData();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(kTag) + e.what());
        return;
    }
    Load(text);
}

Manager_Data::Manager_Data(const Manager_ResourceAsset* resources)
    : Manager_Data(TextLoader([resources]() -> std::optional<std::string> {
          auto asset = resources ? resources->Get<engine::TextAsset>("SpecData") : nullptr;
          if (!asset) return std::nullopt;
          return asset->text;
      })) {}

// Binary mode keeps the bytes as stored. An empty file yields an empty string and not nullopt:
// inserting nothing sets the fail flag on ss, while only the state of in is checked.
std::optional<std::string> Manager_Data::ReadTextFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(ss).str();
}

void Manager_Data::Load(const std::optional<std::string>& text) {
    if (!text) return;  // no document: silent, every lookup answers nothing
    try {
        _data = std::make_unique<SpecData>(ParseSpecData(*text));
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(kTag) + e.what());
        return;
    }
    Index();
    _problems = SpecDataValidator::Validate(*_data);
    for (const auto& p : _problems) engine::Log::Error(std::string(kTag) + p);
}

void Manager_Data::Index() {
    // A repeated id keeps its first entry and the rest of the document is still indexed; the
    // validator reports the repeat.
    for (const auto& c : _data->CommonDatas) commonDics.emplace(c.Id, &c);
    // Levels stay in document order within their chapter, not sorted by Level, which is why
    // GetMaxLevel has to scan and endless mode follows the document.
    for (const auto& l : _data->LevelDatas) levelDics[l.Chapter].push_back(&l);
    CalculateCurrencyUnlockLevels();
}

void Manager_Data::CalculateCurrencyUnlockLevels() {
    if (!_data) return;
    soilderUnlockLevels.clear();
    monsterUnlockLevels.clear();
    int row = 0;
    for (const auto& r : _data->SoilderRewardDatas) {
        ++row;  // empty rows still count
        for (const auto& reward : r.Rewards)
            if (reward.Currency != CurrencyType::None) soilderUnlockLevels[reward.Currency] = row;
    }
    for (const auto& r : _data->MonsterRewardDatas)
        for (const auto& reward : r.Rewards)
            if (reward.Currency != CurrencyType::None) monsterUnlockLevels[reward.Currency] = r.Level;
}

const CommonData* Manager_Data::GetCommonData(const std::string& id) const {
    auto it = commonDics.find(id);
    return it == commonDics.end() ? nullptr : it->second;
}

int Manager_Data::GetCommonValue(const std::string& id) const {
    if (const auto* c = GetCommonData(id)) return c->ValueInt;
    // The second member of the result is true only for a new id, so a value asked for repeatedly
    // logs one error.
    if (_reportedMissing.insert(id).second)
        engine::Log::Error(std::string(kTag) + "缺少配置值 \"" + id + "\"");
    return 0;
}

bool Manager_Data::IsUnlocked(const std::string& gateId, int lastChapterIndex, int lastLevelIndex) const {
    return GetToalLevel(lastChapterIndex, lastLevelIndex) >= GetCommonValue(gateId);
}

int Manager_Data::GetToalLevel(int chapter, int level) {
    int64_t t = TotalLevel64(chapter, level);
    return static_cast<int>(std::clamp<int64_t>(t, INT_MIN, INT_MAX));
}

// Inverse of GetToalLevel for totals from 1 up. Subtracting 1 first keeps a chapter's last level
// in that chapter: with a MaxLevel of 10, total 20 gives 19 / 10 + 1 = 2 and 19 % 10 + 1 = 10.
// Totals up to MaxLevel, zero and negatives included, come back unchanged in chapter 1.
ChapterAndLevel Manager_Data::GetChapterAndLevel(int totalLevel) {
    if (totalLevel <= Const::MaxLevel) return {1, totalLevel};
    return {(totalLevel - 1) / Const::MaxLevel + 1, (totalLevel - 1) % Const::MaxLevel + 1};
}

int Manager_Data::GetMaxChapter() const {
    return levelDics.empty() ? 0 : levelDics.rbegin()->first;
}

int Manager_Data::GetMaxLevel() const {
    if (levelDics.empty()) return 0;
    int best = 0;
    for (const auto* l : levelDics.rbegin()->second) best = std::max(best, l->Level);
    return best;
}

int Manager_Data::MaxConfiguredTotalLevel() const {
    int64_t best = INT64_MIN;
    for (const auto& [chapter, levels] : levelDics)
        for (const auto* l : levels) best = std::max(best, TotalLevel64(l->Chapter, l->Level));
    return static_cast<int>(std::clamp<int64_t>(best, INT_MIN, INT_MAX));
}

const LevelData* Manager_Data::GetLevelData(int chapter, int level) const {
    if (auto it = levelDics.find(chapter); it != levelDics.end())
        for (const auto* l : it->second)
            if (l->Level == level) return l;

    int maxChapter = GetMaxChapter();
    if (maxChapter <= 0) return nullptr;
    // With fewer than three chapters the window starts at 1. A chapter number missing inside it is
    // skipped and only makes the pool smaller.
    int first = std::max(1, maxChapter - 2);
    std::vector<const LevelData*> pool;
    for (int c = first; c <= maxChapter; ++c)
        if (auto it = levelDics.find(c); it != levelDics.end())
            pool.insert(pool.end(), it->second.begin(), it->second.end());
    if (pool.empty()) return nullptr;

    int64_t t = TotalLevel64(chapter, level);
    int64_t configured = MaxConfiguredTotalLevel();
    if (t <= configured) return nullptr;  // a hole in the configured range, not endless mode
    // Counts from 0 how far t lies past the configured end and wraps over the pool. With 50
    // configured and 30 levels in the pool, total 51 gives index 0, 80 gives 29 and 81 is back at
    // 0.
    auto index = static_cast<size_t>((t - configured - 1) % static_cast<int64_t>(pool.size()));
    return pool[index];
}

const std::vector<const LevelData*>* Manager_Data::GetLevelDatas(int chapter) const {
    if (auto it = levelDics.find(chapter); it != levelDics.end()) return &it->second;
    int maxChapter = GetMaxChapter();
    if (maxChapter <= 0 || chapter <= maxChapter) return nullptr;
    int first = std::max(1, maxChapter - 2);
    // Cycles by whole chapters, where GetLevelData steps through single levels. With 7 chapters
    // first is 5: chapter 8 gives 5 + 3 % 3 = 5, chapter 9 gives 6 and chapter 10 gives 7. A
    // window chapter without levels answers nullptr.
    int cycled = first + (chapter - first) % (maxChapter - first + 1);
    auto it = levelDics.find(cycled);
    return it == levelDics.end() ? nullptr : &it->second;
}

const MakeMoney* Manager_Data::GetMakeMoney(int chapter, int level) const {
    if (!_data || _data->MakeMoneys.empty()) return nullptr;
    int t = GetToalLevel(chapter, level);
    if (t < 1) return nullptr;
    const auto& rows = _data->MakeMoneys;
    // Totals count from 1, rows from 0. With 5 rows, total 5 fails the test and takes back(),
    // which is the same fifth row; higher totals stay on it.
    return static_cast<size_t>(t) < rows.size() ? &rows[t - 1] : &rows.back();
}

const LevelRewardData* Manager_Data::GetLevelRewardData(int chapter, int level) const {
    if (!_data || _data->LevelRewardDatas.empty()) return nullptr;
    int t = GetToalLevel(chapter, level);
    if (t < 1) return nullptr;
    const auto& rows = _data->LevelRewardDatas;
    return static_cast<size_t>(t) < rows.size() ? &rows[t - 1] : &rows.back();
}

const SoilderRewardData* Manager_Data::GetSoilderRewardData(int chapter, int level) const {
    if (!_data) return nullptr;
    int t = GetToalLevel(chapter, level);
    const auto& rows = _data->SoilderRewardDatas;
    // Past the table there is no reward, unlike the money and level reward rows, which repeat
    // their last one.
    if (t < 1 || static_cast<size_t>(t) > rows.size()) return nullptr;
    return &rows[t - 1];
}

const MonsterRewardData* Manager_Data::GetMonsterRewardData(int chapter, int level) const {
    if (!_data) return nullptr;
    int t = GetToalLevel(chapter, level);
    // Matched on the row's Level and not on its position, so rows may have gaps or come unsorted;
    // the first match wins.
    for (const auto& r : _data->MonsterRewardDatas)
        if (r.Level == t) return &r;
    return nullptr;
}

const Role* Manager_Data::GetRole(const std::string& id) const {
    if (!_data || _data->Roles.empty()) return nullptr;
    for (const auto& r : _data->Roles)
        if (r.Id == id) return &r;
    return &_data->Roles.back();
}

const Monster* Manager_Data::GetMonster(const std::string& id) const {
    if (!_data || _data->Monsters.empty()) return nullptr;
    for (const auto& m : _data->Monsters)
        if (m.Id == id) return &m;
    return &_data->Monsters.back();
}

const Attribute* Manager_Data::GetAttribute(const SpecList<Attribute>& attributes, int level) {
    for (const auto& a : attributes)
        if (a.Level == level) return &a;
    return nullptr;
}

int Manager_Data::GetSoilderUnlockLevel(CurrencyType id) const {
    auto it = soilderUnlockLevels.find(id);
    return it == soilderUnlockLevels.end() ? INT_MAX : it->second;
}

int Manager_Data::GetMonsterUnlockLevel(CurrencyType id) const {
    auto it = monsterUnlockLevels.find(id);
    return it == monsterUnlockLevels.end() ? INT_MAX : it->second;
}

std::vector<const DailyTaskMessage*> Manager_Data::GetDailyTaskMessages(DailyTaskType taskType) const {
    std::vector<const DailyTaskMessage*> out;
    // DailyTask can be absent even from a parsed document, so both are checked.
    if (!_data || !_data->DailyTask) return out;
    for (const auto& m : _data->DailyTask->TaskMessages)
        if (m.Type == taskType) out.push_back(&m);
    return out;
}

const DailyTaskMessage* Manager_Data::GetDailyTaskMessage(const std::string& id) const {
    if (!_data || !_data->DailyTask) return nullptr;
    for (const auto& m : _data->DailyTask->TaskMessages)
        if (m.Id == id) return &m;
    return nullptr;
}

std::optional<MainTaskMessage> Manager_Data::GetMainTaskMessage(const std::string& id) const {
    if (!_data) return std::nullopt;
    for (const auto& m : _data->MainTaskMessages) {
        if (m.Id != id) continue;
        // Copied because the raised Value must not reach the shared document, where a second call
        // would add 1 again. A LevelCompleted task stored with 10 comes back with 11 on each call.
        MainTaskMessage copy = m;
        if (copy.Type == MainTaskType::LevelCompleted) copy.Value += 1;
        return copy;
    }
    return std::nullopt;
}

const PetData* Manager_Data::GetPetData(const std::string& id) const {
    if (!_data) return nullptr;
    for (const auto& p : _data->PetDatas)
        if (p.Id == id) return &p;
    return nullptr;
}

}  // namespace JQ
