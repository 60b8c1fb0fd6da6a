#pragma once
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "JQ/Expansion/ArgumentOutOfRangeError.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

namespace JQ {

// Simple values as store text and back. Each kind has at most one C++ type, and only that exact
// type counts (int64_t is Int64, long long is not). Kinds our engine has no type for (Decimal and
// most small math types) keep their number; no type reports them.
class StructData {
public:
    enum class EType : int32_t {
        Unknown = 0,
        SByte = 1,
        Byte = 2,
        Int16 = 3,
        UInt16 = 4,
        Int32 = 5,
        UInt32 = 6,
        Int64 = 7,
        UInt64 = 8,
        Char = 9,
        Float = 10,
        Double = 11,
        Decimal = 12,
        Boolean = 13,
        String = 14,
        DateTime = 15,
        TimeSpan = 16,
        ByteArray = 17,
        Float2 = 18,
        Int2 = 19,
        Float3 = 20,
        Int3 = 21,
        Float4 = 22,
        Rotation4 = 23,
        ColorF = 24,
        ColorB = 25,
        RectF = 26,
        RectI = 27,
        SpanI = 28,
        Matrix44 = 29,
        Ray3 = 30,
        Ray2 = 31,
    };

    // The type of each kind that has one; the table below maps them back.
    using SByteType = int8_t;
    using ByteType = uint8_t;
    using ShortType = int16_t;
    using UShortType = uint16_t;
    using IntType = int32_t;
    using UIntType = uint32_t;
    using LongType = int64_t;
    using ULongType = uint64_t;
    using CharType = char16_t;
    using StringType = std::string;
    using FloatType = float;
    using DoubleType = double;
    using BoolType = bool;
    using DateTimeType = engine::DateTime;
    using TimeSpanType = engine::TimeSpan;
    using ByteArray = std::vector<uint8_t>;
    using Float2Type = engine::Vector2;
    using Float3Type = engine::Vector3;
    using ColorFType = engine::Color;

    // The kind of T; Unknown for every type the table does not hold.
    template <class T>
    static constexpr EType GetType();

    // Whether ParseValue and StringValue accept T (kinds 1 to 16).
    template <class T>
    static constexpr bool Converts() {
        auto k = static_cast<int32_t>(GetType<T>());
        return k >= 1 && k <= 16;
    }

    // Invariant culture: integers as plain digits (an optional sign, white space around),
    // floats in the shortest form that reads back, flags True/False (any case when read),
    // a Char as one UTF-8 character, date-times as ISO 8601 with their kind, time spans as
    // [-][d.]hh:mm:ss[.fffffff]. A text that does not read throws engine::FormatError, an
    // integer out of range std::overflow_error. Other kinds throw ArgumentOutOfRangeError
    // naming "type".
    template <class T>
    static T ParseValue(std::string_view text);
    template <class T>
    static std::string StringValue(const T& value);

    // The parsers behind ParseValue, for callers that know their kind.
    static int64_t ParseSigned(std::string_view text, int64_t min, int64_t max, const char* typeName);
    static uint64_t ParseUnsigned(std::string_view text, uint64_t max, const char* typeName);
    static float ParseSingle(std::string_view text);
    static double ParseDouble(std::string_view text);
    static bool ParseBoolean(std::string_view text);
    static char16_t ParseChar(std::string_view text);
    static engine::DateTime ParseDateTime(std::string_view text);
    static engine::TimeSpan ParseTimeSpan(std::string_view text);
    static std::string SingleText(float v);
    static std::string DoubleText(double v);
    // Throws std::invalid_argument for a lone surrogate, which has no UTF-8 form.
    static std::string CharText(char16_t c);

    [[noreturn]] static void ThrowUnsupported(EType kind);
};

}  // namespace JQ

template <>
struct engine::EnumTraits<JQ::StructData::EType> {
    static constexpr std::array<std::string_view, 32> names{
        "Unknown",  "SByte",     "Byte",   "Int16",  "UInt16",  "Int32",    "UInt32", "Int64",
        "UInt64",   "Char",      "Float",  "Double", "Decimal", "Boolean",  "String", "DateTime",
        "TimeSpan", "ByteArray", "Float2", "Int2",   "Float3",  "Int3",     "Float4", "Rotation4",
        "ColorF",   "ColorB",    "RectF",  "RectI",  "SpanI",   "Matrix44", "Ray3",   "Ray2"};
};

namespace JQ {

// The table of kinds: one line per engine type.
template <class T>
struct StructKind : std::integral_constant<StructData::EType, StructData::EType::Unknown> {};
#define JQ_STRUCT_KIND(T, K) \
    template <>              \
    struct StructKind<T> : std::integral_constant<StructData::EType, StructData::EType::K> {}
JQ_STRUCT_KIND(StructData::SByteType, SByte);
JQ_STRUCT_KIND(StructData::ByteType, Byte);
JQ_STRUCT_KIND(StructData::ShortType, Int16);
JQ_STRUCT_KIND(StructData::UShortType, UInt16);
JQ_STRUCT_KIND(StructData::IntType, Int32);
JQ_STRUCT_KIND(StructData::UIntType, UInt32);
JQ_STRUCT_KIND(StructData::LongType, Int64);
JQ_STRUCT_KIND(StructData::ULongType, UInt64);
JQ_STRUCT_KIND(StructData::CharType, Char);
JQ_STRUCT_KIND(StructData::FloatType, Float);
JQ_STRUCT_KIND(StructData::DoubleType, Double);
JQ_STRUCT_KIND(StructData::BoolType, Boolean);
JQ_STRUCT_KIND(StructData::StringType, String);
JQ_STRUCT_KIND(StructData::DateTimeType, DateTime);
JQ_STRUCT_KIND(StructData::TimeSpanType, TimeSpan);
JQ_STRUCT_KIND(StructData::ByteArray, ByteArray);
JQ_STRUCT_KIND(StructData::Float2Type, Float2);
JQ_STRUCT_KIND(StructData::Float3Type, Float3);
JQ_STRUCT_KIND(StructData::ColorFType, ColorF);
#undef JQ_STRUCT_KIND

template <class T>
constexpr StructData::EType StructData::GetType() {
    return StructKind<T>::value;
}

template <class T>
T StructData::ParseValue(std::string_view text) {
    constexpr EType k = GetType<T>();
    if constexpr (k == EType::SByte || k == EType::Int16 || k == EType::Int32 || k == EType::Int64) {
        return static_cast<T>(ParseSigned(text, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(),
                                          engine::EnumName(k).data()));
    } else if constexpr (k == EType::Byte || k == EType::UInt16 || k == EType::UInt32 || k == EType::UInt64) {
        return static_cast<T>(ParseUnsigned(text, std::numeric_limits<T>::max(), engine::EnumName(k).data()));
    } else if constexpr (k == EType::Char) {
        return ParseChar(text);
    } else if constexpr (k == EType::Float) {
        return ParseSingle(text);
    } else if constexpr (k == EType::Double) {
        return ParseDouble(text);
    } else if constexpr (k == EType::Boolean) {
        return ParseBoolean(text);
    } else if constexpr (k == EType::String) {
        return std::string(text);
    } else if constexpr (k == EType::DateTime) {
        return ParseDateTime(text);
    } else if constexpr (k == EType::TimeSpan) {
        return ParseTimeSpan(text);
    } else {
        ThrowUnsupported(k);
    }
}

template <class T>
std::string StructData::StringValue(const T& value) {
    constexpr EType k = GetType<T>();
    if constexpr (k == EType::SByte || k == EType::Byte || k == EType::Int16 || k == EType::UInt16 ||
                  k == EType::Int32 || k == EType::UInt32 || k == EType::Int64 || k == EType::UInt64) {
        return std::to_string(value);
    } else if constexpr (k == EType::Char) {
        return CharText(value);
    } else if constexpr (k == EType::Float) {
        return SingleText(value);
    } else if constexpr (k == EType::Double) {
        return DoubleText(value);
    } else if constexpr (k == EType::Boolean) {
        return value ? "True" : "False";
    } else if constexpr (k == EType::String) {
        return value;
    } else if constexpr (k == EType::DateTime) {
        return value.ToIso8601();
    } else if constexpr (k == EType::TimeSpan) {
        return value.ToString();
    } else {
        (void)value;
        ThrowUnsupported(k);
    }
}

}  // namespace JQ
