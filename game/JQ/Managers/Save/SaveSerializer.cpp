#include "JQ/Managers/Save/SaveSerializer.h"

#include <iterator>
#include <limits>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/FieldList.h"
#include "engine/core/Log.h"

namespace JQ {
namespace {

using ojson = nlohmann::ordered_json;
// Read in document order, so balances keep the order they were stored in.
using json = nlohmann::ordered_json;
using Error = SaveSerializer::FormatError;

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

// ---- writing ----

template <class T>
ojson WriteValue(const T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_integral_v<T> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<T, engine::DateTime>) {
        return value.ToIso8601();
    } else if constexpr (std::is_same_v<T, engine::OrderedMap<CurrencyType, int64_t>>) {
        ojson currencies = ojson::object();
        for (const auto& [type, amount] : value) {
            std::string_view name = engine::EnumName(type);
            if (name.empty()) continue;  // not a value of the enum: nothing could read it back
            currencies[std::string(name)] = amount;
        }
        return currencies;
    } else if constexpr (IsOptional<T>::value) {
        return value ? WriteValue(*value) : ojson(nullptr);
    } else if constexpr (IsVector<T>::value) {
        ojson j = ojson::array();
        for (const auto& item : value) j.push_back(WriteValue<typename T::value_type>(item));
        return j;
    } else {
        static_assert(engine::Record<T>, "no stored form for this type");
        ojson j = ojson::object();
        engine::ForEachField(value,
                             [&](const char* name, const auto& field) { j[name] = WriteValue(field); });
        return j;
    }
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

template <engine::Record R>
void ReadFields(const json& obj, R& r, const Path& path) {
    engine::ForEachField(r, [&](const char* name, auto& field) { Field(obj, name, field, path); });
}

template <engine::Record R>
void Read(const json& v, R& r, const Path& path) {
    ExpectObject(v, path);
    ReadFields(v, r, path);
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
            // A save from a newer build; the rest of the record still counts. The log gives
            // where and how long, never the stored text itself.
            engine::Log::Warning("[JQ-Save] Unknown currency (member " +
                                 std::to_string(std::distance(v.begin(), it) + 1) + " of Currencies, " +
                                 std::to_string(it.key().size()) + " bytes) skipped");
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
    return WriteValue(s);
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
    } catch (const json::exception&) {
        // A number too large for any type, for one; its message quotes the number.
        throw Error("Not JSON (a number out of range)");
    }
    const Path top{};
    if (root.is_null()) Fail({"record"}, "the record is null");
    ExpectObject(root, {"record"});
    if (root.empty()) Fail({"record"}, "the record is empty");

    Save s;
    ReadFields(root, s, top);
    return s;
}

}  // namespace JQ
