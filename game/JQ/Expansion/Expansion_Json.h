#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace JQ {
namespace Expansion {

// Records travel as nlohmann ordered_json: a type takes part by providing
// to_json(nlohmann::ordered_json&, const T&) and from_json(const nlohmann::ordered_json&, T&).
// A from_json that reads its members with JsonMember gets the lenient reading of
// DeserializeJson below.

namespace detail {
// True while DeserializeJson reads: nulls keep defaults and failing members are logged.
bool LenientJson();
class LenientJsonScope {
public:
    LenientJsonScope();
    ~LenientJsonScope();
    LenientJsonScope(const LenientJsonScope&) = delete;
    LenientJsonScope& operator=(const LenientJsonScope&) = delete;
};
void LogJsonMemberError(std::string_view member, const std::exception& e);
void LogJsonDocumentError(const std::string& path, const std::exception& e);
[[noreturn]] void ThrowNotAnObject(const nlohmann::ordered_json& j);
// The whole file as text (a UTF-8 byte-order mark dropped); throws std::filesystem::filesystem_error.
std::string ReadAllText(const std::string& path);
}  // namespace detail

// Reads the member `name` of the object j into field. A missing member leaves the field as it
// is. By default a null or a value of the wrong form throws, as nlohmann's get_to does; while
// DeserializeJson reads, a null leaves the field and a failing member is logged as an error and
// leaves the field, so the rest is still read. j not being an object always throws.
template <class F>
void JsonMember(const nlohmann::ordered_json& j, std::string_view name, F& field) {
    if (!j.is_object()) detail::ThrowNotAnObject(j);
    auto it = j.find(std::string(name));
    if (it == j.end()) return;
    if (!detail::LenientJson()) {
        it->get_to(field);
        return;
    }
    if (it->is_null()) return;
    try {
        // Into a copy, so a member that fails halfway leaves the field whole.
        F value = field;
        it->get_to(value);
        field = std::move(value);
    } catch (const std::exception& e) {
        detail::LogJsonMemberError(name, e);
    }
}

// The compact JSON text of the value. Text that is not valid UTF-8 throws nlohmann's type_error.
template <class T>
std::string SerializeJson(const T& value) {
    nlohmann::ordered_json j = value;
    return j.dump();
}

// The record in the JSON file at path. A file that cannot be read throws
// std::filesystem::filesystem_error. Inside a readable file nothing throws: JSON null keeps the
// defaults, failing members are logged and skipped (with JsonMember), and a text that is not
// JSON at all is logged and gives a default T.
template <class T>
T DeserializeJson(const std::string& path) {
    std::string text = detail::ReadAllText(path);
    try {
        auto j = nlohmann::ordered_json::parse(text);
        T value{};
        if (j.is_null()) return value;
        detail::LenientJsonScope lenient;
        j.get_to(value);
        return value;
    } catch (const std::exception& e) {
        detail::LogJsonDocumentError(path, e);
    }
    return T{};
}

// A new value equal to the source through its JSON form; it shares nothing with the source.
template <class T>
T DeepCopy(const T& value) {
    nlohmann::ordered_json j = value;
    return j.get<T>();
}

}  // namespace Expansion
}  // namespace JQ
