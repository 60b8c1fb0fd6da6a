#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>

#include "JQ/Managers/Save/Save.h"
#include "JQ/SpecData/SpecData.h"
#include "engine/core/FieldList.h"

namespace JQ {
namespace {

// Stored forms write members in field-list order, and readers of earlier files expect the
// order the records declare; a list that drifts from its record would reorder the files.
template <class R>
void ExpectDeclarationOrder() {
    SCOPED_TRACE(typeid(R).name());
    R record{};
    std::uintptr_t last = 0;
    engine::ForEachField(record, [&](const char* name, auto& field) {
        auto at = reinterpret_cast<std::uintptr_t>(&field);
        EXPECT_GT(at, last) << name << " is listed out of declaration order";
        last = at;
    });
}

TEST(RecordFieldList, EveryRecordListsItsFieldsInDeclarationOrder) {
    std::apply([](auto... r) { (ExpectDeclarationOrder<decltype(r)>(), ...); },
               std::tuple<SpecData, CommonData, LevelData, WaveData, WaveMonsterData, LevelRewardData,
                          SoilderRewardData, MonsterRewardData, RewardData, MakeMoney, Role, Attribute,
                          AttributeData, Monster, SkillData, SkillOptionData, DailyTask, DailyTaskMessage,
                          MainTaskMessage, PetData, PetBuffData, SevenDayData>{});
    std::apply([](auto... r) { (ExpectDeclarationOrder<decltype(r)>(), ...); },
               std::tuple<Save, LevelSaveData, RoleSaveData, MonsterSaveData, DailyTaskSaveData,
                          MainTaskSaveData, LibraySaveData>{});
}

}  // namespace
}  // namespace JQ
