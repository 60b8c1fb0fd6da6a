/*
 * Reads and writes class members by name at run time, through the MemberTable that Members<C>
 * supplies. The four access templates share one path: reject a null instance, look the name up,
 * compare the member's type with T, and call the table's getter or setter. The setters compare
 * types before they write, the getters after they have read. Values cross the table in a std::any,
 * and a failed check throws.
 */
#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

#include "JQ/Expansion/Expansion_Format.h"
#include "JQ/Expansion/MemberTable.h"
#include "engine/core/InvalidCastError.h"

namespace JQ {
namespace Expansion {

// Member access by name through the class's MemberTable (Members<C>). The class is the static
// type of the instance; a derived class reaches its base's members when its table lists them.
// A member accepts and gives exactly its own type.

namespace detail {
template <class C>
void CheckInstance(const C* instance) {
    if (!instance) throw std::invalid_argument("Value cannot be null. (Parameter 'instance')");
}
template <class C>
const typename MemberTable<C>::Member& FieldNamed(std::string_view name) {
    const auto* m = Members<C>::Table().FindField(name);
    if (!m) throw std::invalid_argument("字段 " + std::string(name) + " 未找到");
    return *m;
}
template <class C>
const typename MemberTable<C>::Member& PropertyNamed(std::string_view name) {
    const auto* m = Members<C>::Table().FindProperty(name);
    if (!m) throw std::invalid_argument("属性 " + std::string(name) + " 未找到");
    return *m;
}
// The explicit comparison comes before any_cast so that a mismatch gives an error naming both
// types instead of a bare std::bad_any_cast. The caller has already run the getter by then.
template <class T, class M>
T ReadAs(const M& member, std::any value) {
    if (member.type != typeid(T))
        throw engine::InvalidCastError("Unable to cast object of type '" + member.typeName + "' to type '" +
                                       TypeShortName<T>::Get() + "'.");
    return std::any_cast<T>(std::move(value));
}
// T is deduced from the argument unless the caller names it, and nothing is converted: a string
// literal deduces const char* and fails on a std::string member.
template <class T, class M>
void CheckAssignable(const M& member) {
    if (member.type != typeid(T))
        throw engine::InvalidCastError(
            Format("类型不匹配: 无法将 {0} 赋值给 {1}", TypeShortName<T>::Get(), member.typeName));
}
}  // namespace detail

template <class T, class C>
T GetFieldValue(const C* instance, std::string_view name) {
    detail::CheckInstance(instance);
    const auto& m = detail::FieldNamed<C>(name);
    return detail::ReadAs<T>(m, m.get(*instance));
}

template <class T, class C>
void SetFieldValue(C* instance, std::string_view name, T value) {
    detail::CheckInstance(instance);
    const auto& m = detail::FieldNamed<C>(name);
    detail::CheckAssignable<T>(m);
    m.set(*instance, std::any(std::move(value)));
}

template <class T, class C>
T GetPropertyValue(const C* instance, std::string_view name) {
    detail::CheckInstance(instance);
    const auto& m = detail::PropertyNamed<C>(name);
    return detail::ReadAs<T>(m, m.get(*instance));
}

// A read-only property throws std::invalid_argument.
template <class T, class C>
void SetPropertyValue(C* instance, std::string_view name, T value) {
    detail::CheckInstance(instance);
    const auto& m = detail::PropertyNamed<C>(name);
    detail::CheckAssignable<T>(m);
    // Tested last, so a value of the wrong type reports the type error even on a read-only
    // property.
    if (!m.set) throw std::invalid_argument("Property set method not found.");
    m.set(*instance, std::any(std::move(value)));
}

}  // namespace Expansion
}  // namespace JQ
