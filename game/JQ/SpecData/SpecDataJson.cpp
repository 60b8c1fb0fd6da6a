/*
 * Converts SpecData to and from JSON by recursing over the field lists, so a record needs no code
 * of its own here. Reading goes from ReadValue to Get for members and to ReadElement for list
 * entries. A reader throws with an empty path, and InPath adds one segment at each level while the
 * exception climbs. Writing recurses through WriteValue, which hands floats to FloatJson so they
 * stay short.
 */
#include "JQ/SpecData/SpecDataJson.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <type_traits>

#include "engine/core/EnumNames.h"
#include "engine/core/FieldList.h"

namespace JQ {

using Json = nlohmann::ordered_json;

// The base class is initialized before the members, so what() is composed before path and problem
// are moved from.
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

// Runs f and prefixes the path of any member error it raises with the member's key or the
// element's index. The segment is spelt only when something failed: a good document builds no
// path text.
template <class Segment, class F>
void InPath(const Segment& segment, F&& f) {
    try {
        f();
    } catch (const SpecJsonError& e) {
        // Segments are joined from the inside out: "Wave" under index 0 becomes "[0].Wave", then
        // under key WaveDatas "WaveDatas[0].Wave". An inner path that starts with a bracket takes
        // no dot.
        std::string path;
        if constexpr (std::is_integral_v<Segment>)
            path = "[" + std::to_string(segment) + "]";
        else
            path = segment;
        if (!e.Path().empty()) path += (e.Path()[0] == '[' ? "" : ".") + e.Path();
        throw SpecJsonError(path, e.Problem());
    }
}

// The readers take either JSON type: the writer's ordered one, or the plain one ParseSpecData
// reads into, whose members are found by a tree search instead of one by one.
template <class Json>
int64_t ReadInteger(const Json& v, int64_t min, int64_t max) {
    if (!v.is_number_integer()) throw SpecJsonError("", "expected an integer");
    if (v.is_number_unsigned()) {
        auto u = v.template get<uint64_t>();
        // Only max is tested here, because an unsigned value is at least 0 and the callers pass a
        // negative min. The comparison is made unsigned, so a value above the int64_t range is
        // refused before the cast could wrap it: 5000000000 read as an int fails.
        if (u > static_cast<uint64_t>(max)) throw SpecJsonError("", "integer out of range");
        return static_cast<int64_t>(u);
    }
    auto i = v.template get<int64_t>();
    if (i < min || i > max) throw SpecJsonError("", "integer out of range");
    return i;
}

template <class T, class Json>
void ReadValue(const Json& v, T& out);
template <class T, class Json>
void Get(const Json& j, const char* key, T& out);
template <class Json>
void ExpectObject(const Json& j);

template <class T, class Json>
T ReadElement(const Json& v) {
    T value{};
    if (!v.is_null()) ReadValue(v, value);  // a null element reads as the zero record
    return value;
}

template <class T, class Json>
void ReadValue(const Json& v, T& out) {
    if constexpr (std::is_same_v<T, int>) {
        out = static_cast<int>(
            ReadInteger(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    } else if constexpr (std::is_same_v<T, int64_t>) {
        out = ReadInteger(v, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
    } else if constexpr (std::is_same_v<T, float>) {
        if (!v.is_number()) throw SpecJsonError("", "expected a number");
        out = static_cast<float>(v.template get<double>());
        // A finite double can exceed the float range; 1e300 becomes infinity and is refused.
        if (!std::isfinite(out)) throw SpecJsonError("", "number out of range");
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!v.is_string()) throw SpecJsonError("", "expected a string");
        out = v.template get<std::string>();
    } else if constexpr (std::is_enum_v<T>) {
        if (v.is_string()) {
            auto parsed = engine::EnumParse<T>(v.template get_ref<const std::string&>());
            if (!parsed)
                throw SpecJsonError("", "unknown value name \"" + v.template get<std::string>() + "\"");
            out = *parsed;
        } else {
            // Undefined integers are kept; the validator reports them.
            out = static_cast<T>(
                ReadInteger(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        }
    } else if constexpr (IsSpecList<T>::value) {
        if (!v.is_array()) throw SpecJsonError("", "expected an array");
        out.clear();
        // Marks the list as present, so an empty array stays distinct from null when written back.
        out.isNull = false;
        out.reserve(v.size());
        for (size_t i = 0; i < v.size(); ++i)
            InPath(i, [&] { out.push_back(ReadElement<typename T::value_type>(v[i])); });
    } else if constexpr (IsOptional<T>::value) {
        // Get has already returned for a null or missing member, so an optional is filled only
        // when there is a value to read.
        out.emplace();
        ReadValue(v, *out);
    } else {
        static_assert(engine::Record<T>, "no JSON form for this type");
        ExpectObject(v);
        engine::ForEachField(out, [&](const char* name, auto& field) { Get(v, name, field); });
    }
}

// Reads member key of object j into out; a missing or null member gives the zero value.
template <class T, class Json>
void Get(const Json& j, const char* key, T& out) {
    // Clears what the target held before, including the record's own default initializer: an
    // absent enum member ends as integer 0.
    out = T{};
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    InPath(key, [&] { ReadValue(*it, out); });
}

template <class Json>
void ExpectObject(const Json& j) {
    if (!j.is_object()) throw SpecJsonError("", "expected an object");
}

// A float written as the shortest decimal that reads back as the same float (1.2, not
// 1.2000000476837158).
Json FloatJson(float f) {
    char buf[32];
    // A float's shortest form takes about 15 characters at most, so the buffer suffices and the
    // result needs no error check.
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
        // A value name accepted on reading therefore comes back as its integer after a round trip.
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
        static_assert(engine::Record<T>, "no JSON form for this type");
        Json j = Json::object();
        // The ordered JSON type keeps insertion order, which gives the members their field-list
        // order.
        engine::ForEachField(value,
                             [&](const char* name, const auto& field) { j[name] = WriteValue(field); });
        return j;
    }
}

}  // namespace

void to_json(Json& j, const SpecData& r) {
    j = WriteValue(r);
}
void from_json(const Json& j, SpecData& r) {
    ReadValue(j, r);
}

SpecData ParseSpecData(std::string_view text) {
    // Bad JSON text throws here, before a record is touched.
    nlohmann::json j = nlohmann::json::parse(text.begin(), text.end());
    SpecData data;
    ReadValue(j, data);
    return data;
}

std::string WriteSpecData(const SpecData& data, int indent) {
    Json j;
    to_json(j, data);
    return j.dump(indent);
}

}  // namespace JQ
