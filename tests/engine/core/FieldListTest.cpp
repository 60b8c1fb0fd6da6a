/*
 * Checks the field lists that let code walk a struct's members by name. A struct becomes a Record
 * through a FieldsOf overload, ForEachField visits the listed members, and a compile-time count of
 * the members backs the check that none is left out.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/FieldList.h"

namespace engine {
namespace {

// Has no FieldsOf, so it serves as the type that is not a Record.
struct Inner {
    int a = 0;
};
struct Outer {
    std::string name;
    std::optional<Inner> inner;
    std::vector<bool> flags;
    float speed = 0;
};

// The type_identity argument carries the type without needing an object, and lets
// argument-dependent lookup find this overload in Outer's namespace.
constexpr auto FieldsOf(std::type_identity<Outer>) {
    return std::tuple{Field{"name", &Outer::name}, Field{"inner", &Outer::inner},
                      Field{"flags", &Outer::flags}, Field{"speed", &Outer::speed}};
}

// The count behind the "every field is listed" check, on the member kinds records hold.
static_assert(detail::AggregateFieldCount<Inner>() == 1);
static_assert(detail::AggregateFieldCount<Outer>() == 4);
static_assert(Record<Outer> && !Record<Inner>);

TEST(FieldList, VisitsEveryFieldInListOrderAndWritesThroughTheMembers) {
    Outer o;
    std::vector<std::string> names;
    ForEachField(o, [&](const char* name, auto& field) {
        names.push_back(name);
        // The lambda is compiled once per field type, and the assignment would not compile for the
        // optional or the vector, hence if constexpr.
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, float>) field = 2.5f;
    });
    EXPECT_EQ(names, (std::vector<std::string>{"name", "inner", "flags", "speed"}));
    EXPECT_EQ(o.speed, 2.5f);

    const Outer& c = o;
    int constFields = 0;
    ForEachField(c, [&](const char*, auto& field) {
        constFields += std::is_const_v<std::remove_reference_t<decltype(field)>>;
    });
    EXPECT_EQ(constFields, 4);
}

}  // namespace
}  // namespace engine
