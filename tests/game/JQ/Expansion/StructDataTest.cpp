/*
 * Tests the mapping from C++ types to kinds and the conversion of values to text and back. Writing
 * is checked against exact texts and reading against the original value, while separate tests
 * cover looser input forms, rejected texts and kinds that have no text form. Failures come in
 * distinct types: FormatError for text that does not read, overflow_error for integers out of
 * range, and ArgumentOutOfRangeError for a kind that cannot be converted.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "JQ/Expansion/StructData.h"
#include "engine/text/FormatError.h"

using JQ::StructData;
using EType = JQ::StructData::EType;

namespace {

// A type with no kind of its own, used to reach the Unknown paths.
struct Record {
    int x = 0;
};

TEST(StructData, KindsOfTheExactTypeOnly) {
    EXPECT_EQ(StructData::GetType<int32_t>(), EType::Int32);
    // Pins the number behind the enumerator, so inserting or reordering entries ahead of it is
    // noticed.
    EXPECT_EQ(static_cast<int>(StructData::GetType<int32_t>()), 5);
    EXPECT_EQ(StructData::GetType<Record>(), EType::Unknown);
    EXPECT_EQ(StructData::GetType<long long>(), EType::Unknown);  // int64_t is long here
    EXPECT_EQ(StructData::GetType<int64_t>(), EType::Int64);
    EXPECT_EQ(StructData::GetType<char16_t>(), EType::Char);
    EXPECT_EQ(StructData::GetType<std::string>(), EType::String);
    EXPECT_EQ(StructData::GetType<engine::TimeSpan>(), EType::TimeSpan);
    EXPECT_EQ(StructData::GetType<std::vector<uint8_t>>(), EType::ByteArray);
    EXPECT_EQ(StructData::GetType<engine::Vector3>(), EType::Float3);
    EXPECT_EQ(StructData::GetType<engine::Color>(), EType::ColorF);
}

// Checks both directions against one text, so a writer and a reader that share the same mistake
// cannot hide it. T needs operator==, and NaN cannot go through here because it is unequal to
// itself.
template <class T>
void ExpectRoundTrip(const T& v, const char* text) {
    EXPECT_EQ(StructData::StringValue(v), text);
    EXPECT_EQ(StructData::ParseValue<T>(text), v) << text;
}

TEST(StructData, TextsReadBackToTheSameValue) {
    ExpectRoundTrip<int8_t>(-128, "-128");
    ExpectRoundTrip<uint8_t>(255, "255");
    ExpectRoundTrip<int16_t>(-300, "-300");
    ExpectRoundTrip<uint16_t>(65535, "65535");
    ExpectRoundTrip<int32_t>(INT32_MIN, "-2147483648");
    ExpectRoundTrip<uint32_t>(4000000000u, "4000000000");
    ExpectRoundTrip<int64_t>(INT64_MIN, "-9223372036854775808");
    ExpectRoundTrip<uint64_t>(UINT64_MAX, "18446744073709551615");
    ExpectRoundTrip<bool>(true, "True");
    ExpectRoundTrip<bool>(false, "False");
    ExpectRoundTrip<char16_t>(u'A', "A");
    // One UTF-16 unit but three bytes of UTF-8, so the length of the text cannot be used to decide
    // that it is a single character.
    ExpectRoundTrip<char16_t>(u'金', "金");
    // Strings pass through untouched, spaces included, whereas the numeric and bool readers accept
    // surrounding spaces.
    ExpectRoundTrip<std::string>(" a,b ", " a,b ");
    ExpectRoundTrip<float>(0.1f, "0.1");
    ExpectRoundTrip<float>(1e20f, "1E+20");
    // The text needs all 17 digits to read back to the same double; 0.3 is a different value. For
    // 0.1f above, the short form is enough.
    ExpectRoundTrip<double>(0.1 + 0.2, "0.30000000000000004");
    ExpectRoundTrip<double>(-1.5, "-1.5");
    // The arguments are days, hours, minutes, seconds and milliseconds; the 5 milliseconds become
    // .0050000, with seven decimals.
    ExpectRoundTrip(engine::TimeSpan(1, 2, 3, 4, 5), "1.02:03:04.0050000");

    // Date-times keep their ticks, kind and offset.
    engine::DateTime local(637'000'000'000'000'123, engine::DateTimeKind::Local,
                           8 * engine::TimeSpan::TicksPerHour);
    // The tick count ends in 123, so a text that rounded the fraction would fail the first check
    // below. Kind and offset are compared separately so that a loss in either is visible.
    auto back = StructData::ParseValue<engine::DateTime>(StructData::StringValue(local));
    EXPECT_EQ(back.Ticks(), local.Ticks());
    EXPECT_EQ(back.Kind(), engine::DateTimeKind::Local);
    EXPECT_EQ(back.Offset(), local.Offset());

    for (float f : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                    std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::max()})
        EXPECT_EQ(StructData::ParseValue<float>(StructData::StringValue(f)), f);
    EXPECT_TRUE(std::isnan(StructData::ParseValue<double>(StructData::StringValue(std::nan("")))));
}

TEST(StructData, LenientReadingOfTheStandardForms) {
    EXPECT_EQ(StructData::ParseValue<int32_t>(" +42 "), 42);
    // A minus sign is accepted for an unsigned type as long as the value is zero; "-1" is an
    // overflow in the next test.
    EXPECT_EQ(StructData::ParseValue<uint32_t>("-0"), 0u);
    EXPECT_TRUE(StructData::ParseValue<bool>(" tRUE "));
    EXPECT_EQ(StructData::ParseValue<double>("1,234.5"), 1234.5);
    EXPECT_EQ(StructData::ParseValue<double>(".5"), 0.5);
    // Floating values beyond the range become infinity instead of throwing, unlike the integer
    // kinds.
    EXPECT_EQ(StructData::ParseValue<double>("1e400"), std::numeric_limits<double>::infinity());
    // Too small to represent, so it reads as zero. The comparison treats -0.0 and 0.0 as equal and
    // leaves the sign unchecked.
    EXPECT_EQ(StructData::ParseValue<double>("-1e-400"), 0.0);
    EXPECT_EQ(StructData::ParseValue<float>("-Infinity"), -std::numeric_limits<float>::infinity());
}

TEST(StructData, TextsThatDoNotReadThrow) {
    for (const char* bad : {"", " ", "1.5", "12a", "0x10", "--1", "1 2"})
        EXPECT_THROW(StructData::ParseValue<int32_t>(bad), engine::FormatError) << bad;
    // One above INT32_MAX: the text is well formed, so the error is overflow and not format.
    EXPECT_THROW(StructData::ParseValue<int32_t>("2147483648"), std::overflow_error);
    EXPECT_THROW(StructData::ParseValue<uint8_t>("256"), std::overflow_error);
    EXPECT_THROW(StructData::ParseValue<uint16_t>("-1"), std::overflow_error);
    EXPECT_THROW(StructData::ParseValue<int64_t>("99999999999999999999"), std::overflow_error);
    // The short form "inf" is refused, although "-Infinity" is read above.
    for (const char* bad : {"", "1.2.3", "e5", "inf", "1e", "abc", "1,5e3,"})
        EXPECT_THROW(StructData::ParseValue<double>(bad), engine::FormatError) << bad;
    for (const char* bad : {"", "yes", "1", "Truee"})
        EXPECT_THROW(StructData::ParseValue<bool>(bad), engine::FormatError) << bad;
    // The character must be exactly one UTF-16 unit. The four-byte sequence would need two units,
    // and the lone \xC3 is a lead byte with its continuation missing.
    for (const char* bad : {"", "ab", "\xF0\x9F\x98\x80", "\xC3"})
        EXPECT_THROW(StructData::ParseValue<char16_t>(bad), engine::FormatError) << bad;
    EXPECT_THROW(StructData::ParseValue<engine::DateTime>("not a date"), engine::FormatError);
    EXPECT_THROW(StructData::ParseValue<engine::TimeSpan>("25:00"), engine::FormatError);
    // Half of a surrogate pair has no valid UTF-8 form, so writing it is refused.
    EXPECT_THROW(StructData::StringValue(char16_t(0xD800)), std::invalid_argument);
}

TEST(StructData, KindsWithoutATextFormThrowNamingType) {
    // Runs the call and requires the exception to name the parameter "type" and to mention the
    // kind in its actual value. The kind is matched as a substring, so callers may give the name
    // alone or, as with ByteArray, the number too.
    auto expectRefused = [](auto call, const char* kind) {
        try {
            call();
            ADD_FAILURE() << "no throw for " << kind;
        } catch (const JQ::ArgumentOutOfRangeError& e) {
            EXPECT_EQ(e.ParamName(), "type");
            EXPECT_NE(e.ActualValue().find(kind), std::string::npos) << e.what();
        }
    };
    expectRefused([] { StructData::ParseValue<Record>("1"); }, "Unknown");
    expectRefused([] { StructData::StringValue(Record{}); }, "Unknown");
    expectRefused([] { StructData::ParseValue<std::vector<uint8_t>>("1"); }, "ByteArray (17)");
    expectRefused([] { StructData::StringValue(engine::Vector2{1, 2}); }, "Float2");
    expectRefused([] { StructData::ParseValue<engine::Color>("#fff"); }, "ColorF");
}

}  // namespace
