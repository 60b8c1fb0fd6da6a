#pragma once
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "JQ/Expansion/StructData.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"

namespace JQ {
namespace Expansion {

namespace detail {
std::vector<std::string_view> SplitKeepEmpty(std::string_view text, char separator);

template <class T>
std::string ElementText(const T& v) {
    if constexpr (std::is_enum_v<T>) {
        std::string_view name = engine::EnumName(v);
        return name.empty() ? std::to_string(static_cast<std::underlying_type_t<T>>(v)) : std::string(name);
    } else {
        static_assert(StructData::Converts<T>(), "ListToString needs a simple value or a named enum");
        return StructData::StringValue(v);
    }
}
}  // namespace detail

// The parts of text between separators (empty parts kept), each read as T the way the store
// reads it (StructData::ParseValue); an empty text gives no parts. A part that does not read
// throws engine::FormatError (or std::overflow_error for an integer out of range).
template <class T>
std::vector<T> StringToArray(std::string_view text, char separator) {
    static_assert(StructData::Converts<T>(), "StringToArray reads simple values only");
    std::vector<T> out;
    if (text.empty()) return out;
    for (std::string_view part : detail::SplitKeepEmpty(text, separator))
        out.push_back(StructData::ParseValue<T>(part));
    return out;
}
template <class T>
std::vector<T> StringToList(std::string_view text, char separator) {
    return StringToArray<T>(text, separator);
}

// The elements' texts joined by the separator (enums by name); empty for a missing or empty
// list.
template <class T, class A>
std::string ListToString(const std::vector<T, A>& list, char separator) {
    std::string out;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0) out += separator;
        out += detail::ElementText(list[i]);
    }
    return out;
}
template <class T, class A>
std::string ListToString(const std::vector<T, A>* list, char separator) {
    return list ? ListToString(*list, separator) : std::string();
}

// True when text is pattern, or when what is left after removing every match of the regular
// expression pattern is an optional '_' and digits: "Skill_12" and "Skill" give true,
// "Skill_1a" false. A pattern that is not a regular expression throws std::regex_error.
bool IsStartWith(std::string_view text, std::string_view pattern);

// "(1.5, 2, -3)" as a vector: brackets dropped, the first three comma-separated parts read as
// floats. Fewer than three parts throw std::invalid_argument; a part that is not a number
// engine::FormatError.
engine::Vector3 ToVector3(std::string_view text);

}  // namespace Expansion
}  // namespace JQ
