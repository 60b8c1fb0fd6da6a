/*
 * Checks number formatting for doubles, floats and integers, then the composite Format that places
 * such values into a text with numbered items. The number tests are tables of value, format and
 * exact result, covering both standard specifiers like "F2" and custom patterns like "0.##". The
 * composite tests add item order, alignment and the passing on of each item's own format. Bad
 * formats must throw FormatError in both layers.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/text/Format.h"
#include "engine/text/NumberFormat.h"

using namespace engine;

namespace {

struct DoubleCase {
    double value;
    const char* format;
    const char* expected;
};

TEST(NumberFormat, DoubleTable) {
    // The two kinds of format round differently. Custom patterns first cut 1.005 to 15 digits and
    // then round the half up to 1.01, while F2 uses the stored double, which is just below 1.005,
    // and gives 1.00. A negative value that rounds to zero loses its sign or takes the third
    // section, so -0.001 gives "zero". Two commas before the point divide by a million: 1234567
    // becomes 1.2.
    const DoubleCase cases[] = {
        // custom: halves away from zero after 15 significant digits
        {1.005, "0.##", "1.01"},
        {1.5, "0.##", "1.5"},
        {1.0, "0.##", "1"},
        {12.345, "0.#", "12.3"},
        {12.35, "0.#", "12.4"},
        {-12.35, "0.#", "-12.4"},
        {0.5, "#.##", ".5"},
        {0.0, "#", ""},
        {0.004, "0.00", "0.00"},
        {-0.004, "0.00", "0.00"},
        {1234567.891, "#,0.00", "1,234,567.89"},
        {1234567.0, "#,0", "1,234,567"},
        {1234567.0, "0,,.0", "1.2"},
        {0.256, "0.0%", "25.6%"},
        {5.0, "000", "005"},
        {-5.0, "0;(0)", "(5)"},
        {0.0, "0;(0);zero", "zero"},
        {-0.001, "0.0;(0.0);zero", "zero"},
        {1234.5, "0.00E+00", "1.23E+03"},
        {0.00012, "0.0e0", "1.2e-4"},
        {42.0, "'#'0", "#42"},
        {42.0, "\\#0", "#42"},
        // standard
        {2.5, "F0", "3"},
        {-2.5, "F0", "-3"},
        {0.125, "F2", "0.13"},
        {1.005, "F2", "1.00"},
        {3.14159, "F", "3.14"},
        {1234.5678, "N1", "1,234.6"},
        {1234.5678, "N", "1,234.57"},
        {0.1234, "P1", "12.3 %"},
        {-0.5, "P0", "-50 %"},
        {1234.5678, "E2", "1.23E+003"},
        {1234.5678, "e", "1.234568e+003"},
        {0.1, "G", "0.1"},
        {1e15, "", "1E+15"},
        {123456789012345.0, "", "123456789012345"},
        {0.0001, "", "0.0001"},
        {0.00001, "", "1E-05"},
        {1234.5678, "G3", "1.23E+03"},
        {1234.5678, "G6", "1234.57"},
        {-1.5, "R", "-1.5"},
        {1.0 / 0.0, "0.00", "Infinity"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatDouble(c.value, c.format), c.expected) << c.value << " with " << c.format;
}

TEST(NumberFormat, SingleUsesSevenDigits) {
    EXPECT_EQ(FormatSingle(0.1f, ""), "0.1");
    EXPECT_EQ(FormatSingle(1.0f, "F2"), "1.00");
    // 1e7 has eight digits and switches to exponent form, while the seven digits of 1234567 below
    // still print in full.
    EXPECT_EQ(FormatSingle(1e7f, ""), "1E+07");
    EXPECT_EQ(FormatSingle(1234567.0f, ""), "1234567");
    // 7 significant digits before custom rounding: 0.3f is 0.30000001...
    EXPECT_EQ(FormatSingle(0.3f, "0.0000000000"), "0.3000000000");
}

TEST(NumberFormat, IntegerTable) {
    // The bits column matters for hexadecimal, where it sets the width of a negative value: -1
    // gives eight F's at 32 bits and sixteen at 64. INT64_MIN is included because its magnitude
    // does not fit in an int64_t.
    struct Case {
        int64_t value;
        const char* format;
        int bits;
        const char* expected;
    } cases[] = {
        {5, "D2", 32, "05"},
        {-5, "D3", 32, "-005"},
        {123, "d2", 32, "123"},
        {1234567, "N0", 32, "1,234,567"},
        {1234567, "N", 32, "1,234,567.00"},
        {-1234, "#,0", 32, "-1,234"},
        {1234, "0.0", 32, "1234.0"},
        {7, "F1", 32, "7.0"},
        {12345, "G3", 32, "1.23E+04"},
        {12345, "G", 32, "12345"},
        {255, "X", 32, "FF"},
        {255, "x4", 32, "00ff"},
        {-1, "X", 32, "FFFFFFFF"},
        {-1, "X", 64, "FFFFFFFFFFFFFFFF"},
        {1, "P0", 32, "100 %"},
        {INT64_MIN, "", 64, "-9223372036854775808"},
        {INT64_MIN, "N0", 64, "-9,223,372,036,854,775,808"},
        {0, "#", 32, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatInt64(c.value, c.format, c.bits), c.expected) << c.value << " with " << c.format;
    EXPECT_EQ(FormatUInt64(UINT64_MAX, "N0"), "18,446,744,073,709,551,615");
}

TEST(NumberFormat, BadSpecifiersThrow) {
    // Some specifiers belong to one kind of number: D and X are refused for doubles, and R for
    // integers.
    EXPECT_THROW(FormatDouble(1.5, "D2"), FormatError);
    EXPECT_THROW(FormatDouble(1.5, "X"), FormatError);
    EXPECT_THROW(FormatInt64(1, "Q"), FormatError);
    EXPECT_THROW(FormatInt64(1, "R"), FormatError);
    EXPECT_THROW(FormatInt64(1, "D12345"), FormatError);
    // Letters followed by something other than digits are a custom format.
    EXPECT_EQ(FormatInt64(3, "0kg"), "3kg");
}

TEST(CompositeFormat, Table) {
    DateTime t(2026, 12, 30, 5, 40, 8);
    TimeSpan span = TimeSpan::FromSeconds(125);
    // Item 0 is used twice, the second time right-aligned in five columns, which adds three spaces
    // before 42. The escaped colon belongs to the TimeSpan format and does not end the item.
    EXPECT_EQ(Format("{0} / {1:D2} {2:mm\\:ss} {0,5}", 42, 7, span), "42 / 07 02:05    42");
    EXPECT_EQ(Format("[{0,-6}]", "ab"), "[ab    ]");
    // Width counts characters, not UTF-8 bytes: the two characters take six bytes, yet two spaces
    // are still added.
    EXPECT_EQ(Format("[{0,4}]", "城堡"), "[  城堡]");
    EXPECT_EQ(Format("{{{0}}}", 1), "{1}");
    EXPECT_EQ(Format("{0} {1} {2}", true, 1.5f, 2.25), "True 1.5 2.25");
    EXPECT_EQ(Format("{0:yyyy-MM-dd HH:mm:ss}", t), "2026-12-30 05:40:08");
    EXPECT_EQ(Format("{0:0.##}K", 1.005), "1.01K");
    EXPECT_EQ(Format("{0}", std::string("x")), "x");
    // Arguments that no item mentions are ignored.
    EXPECT_EQ(Format("{1}", 1, 2, 3), "2");
    EXPECT_EQ(Format("no items"), "no items");
    // The 8-bit types are formatted as numbers, not as characters, and -1 in hexadecimal keeps its
    // own width of two digits.
    EXPECT_EQ(Format("{0:D2}", uint8_t{3}), "03");
    EXPECT_EQ(Format("{0:X2}", int8_t{-1}), "FF");
}

TEST(CompositeFormat, MalformedThrows) {
    // With one argument only index 0 exists, so "{1}" fails although its syntax is correct; the
    // others break the syntax of the item itself.
    const char* bad[] = {"{1}", "{0", "{", "}", "{x}", "{0,}", "{0:{}}", "{-1}", "{0,a}"};
    for (const char* f : bad) {
        try {
            (void)Format(f, 5);
            ADD_FAILURE() << f << " should not format";
        } catch (const FormatError& e) {
            // The message has to quote the offending format, which EXPECT_THROW could not check.
            EXPECT_NE(std::string(e.what()).find(f), std::string::npos) << e.what();
        }
    }
    // The item is well formed here; the error comes from the number formatter, which refuses D for
    // a double, and must reach the caller.
    EXPECT_THROW((void)Format("{0:D2}", 1.5), FormatError);
}

}  // namespace
