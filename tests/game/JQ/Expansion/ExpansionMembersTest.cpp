/*
 * Checks reading and writing an object's members by their text names. The table built for Unit
 * registers its fields, a static field and two properties, and the Expansion getters and setters
 * find a name there and compare the requested type with the registered one. The first test takes
 * the paths that succeed; the second takes those that throw, then confirms that the object kept
 * its values.
 */
#include <gtest/gtest.h>

#include "JQ/Expansion/Expansion_Members.h"

using namespace JQ;

namespace {

struct Unit {
    int32_t hp = 10;
    std::string name = "guard";
    // Shared by the whole process: the first test leaves it at 4, so a later test can't count on
    // 3.
    static inline int64_t created = 3;
    int32_t level = 1;
    int32_t Level() const { return level; }
};

}  // namespace

template <>
struct JQ::Members<Unit> {
    static const MemberTable<Unit>& Table() {
        static const MemberTable<Unit> table = [] {
            MemberTable<Unit> t;
            t.Field("hp", &Unit::hp).Field("name", &Unit::name).StaticField("created", &Unit::created);
            t.Property<int32_t>(
                "Level", [](const Unit& u) { return u.Level(); }, [](Unit& u, int32_t v) { u.level = v; });
            // With no setter given, Double can be read but not set; trying to set it throws
            // std::invalid_argument.
            t.Property<int32_t>("Double", [](const Unit& u) { return u.hp * 2; });
            return t;
        }();
        return table;
    }
};

namespace {

template <class F>
std::string Failure(F call) {
    try {
        call();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no failure";
}

TEST(ExpansionMembers, FieldsAndPropertiesByName) {
    Unit u;
    EXPECT_EQ(Expansion::GetFieldValue<int32_t>(&u, "hp"), 10);
    Expansion::SetFieldValue<std::string>(&u, "name", "archer");
    EXPECT_EQ(u.name, "archer");
    Expansion::SetFieldValue<int64_t>(&u, "created", 4);
    EXPECT_EQ(Unit::created, 4);
    Expansion::SetPropertyValue<int32_t>(&u, "Level", 7);
    EXPECT_EQ(Expansion::GetPropertyValue<int32_t>(&u, "Level"), 7);
    EXPECT_EQ(Expansion::GetPropertyValue<int32_t>(&u, "Double"), 20);
}

TEST(ExpansionMembers, FailuresNameWhatWentWrong) {
    Unit u;
    const Unit* none = nullptr;
    EXPECT_NE(Failure([&] { Expansion::GetFieldValue<int32_t>(none, "hp"); }).find("'instance'"),
              std::string::npos);
    EXPECT_EQ(Failure([&] { Expansion::GetFieldValue<int32_t>(&u, "mp"); }), "字段 mp 未找到");
    // Fields and properties are looked up apart, so a property's name is not found as a field, nor
    // a field's name as a property.
    EXPECT_EQ(Failure([&] { Expansion::GetFieldValue<int32_t>(&u, "Level"); }), "字段 Level 未找到");
    EXPECT_EQ(Failure([&] { Expansion::GetPropertyValue<int32_t>(&u, "hp"); }), "属性 hp 未找到");
    // Types must match exactly: hp is an int32_t, and even the wider int64_t is refused instead of
    // converted.
    EXPECT_THROW(Expansion::GetFieldValue<int64_t>(&u, "hp"), engine::InvalidCastError);
    EXPECT_EQ(Failure([&] { Expansion::SetFieldValue<int64_t>(&u, "hp", 5); }),
              "类型不匹配: 无法将 Int64 赋值给 Int32");
    EXPECT_EQ(Failure([&] { Expansion::SetPropertyValue<std::string>(&u, "Level", "x"); }),
              "类型不匹配: 无法将 String 赋值给 Int32");
    EXPECT_THROW(Expansion::SetPropertyValue<int32_t>(&u, "Double", 1), std::invalid_argument);
    // The refused writes must leave the object untouched.
    EXPECT_EQ(u.hp, 10);
    EXPECT_EQ(u.level, 1);
}

}  // namespace
