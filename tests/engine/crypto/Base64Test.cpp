#include <gtest/gtest.h>

#include "engine/crypto/Base64.h"
#include "engine/crypto/SecureRandom.h"

namespace engine {
namespace {

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
    struct Case {
        const char* bytes;
        const char* text;
    };
    const Case cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xfb\xff\xbf", "+/+/"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Base64::Encode(std::string_view(c.bytes)), c.text);
        Bytes decoded = Base64::Decode(c.text);
        EXPECT_EQ(std::string(decoded.begin(), decoded.end()), c.bytes) << c.text;
    }
}

TEST(Base64, RoundTripsEveryLengthAndByte) {
    for (size_t n = 0; n < 300; ++n) {
        Bytes bytes = SecureRandom::Generate(n);
        std::string text = Base64::Encode(bytes);
        EXPECT_EQ(text.size(), (n + 2) / 3 * 4);
        EXPECT_EQ(Base64::Decode(text), bytes) << n;
    }
}

TEST(Base64, RejectsEveryNonCanonicalText) {
    const char* bad[] = {
        "Zg=",     // length not a multiple of 4
        "Zg",      // missing padding
        "Zm9vY",   // stray digit
        "Zm9v\n",  // line break
        "Zm 9",    // space (Decrypt turns spaces into "+" before it gets here)
        "Zm9\t",   // tab
        "Zm-v",    // URL-safe alphabet is not ours
        "Zm_v",
        "Zm9v\x80\x80\x80\x80",  // bytes outside ASCII
        "=Zm9",                  // padding first
        "Z=9v",                  // padding in the middle
        "Zm=v",                  // padding before a digit
        "Zm9v====",              // a whole quartet of padding
        "Z===",                  // three padding characters
        "Zh==",                  // spare bits set (canonical is "Zg==")
        "Zm9=",                  // spare bits set (canonical is "Zm8=")
        "Zg==Zg==",              // padding before more text
    };
    for (std::string_view text : bad) {
        std::string error;
        EXPECT_FALSE(Base64::TryDecode(text, &error).has_value()) << "accepted: " << text;
        EXPECT_NE(error.find("Invalid Base64 text"), std::string::npos);
        EXPECT_THROW(Base64::Decode(text), Base64Error) << text;
    }
    // An embedded NUL.
    EXPECT_FALSE(Base64::TryDecode(std::string_view("Zm\0v", 4)).has_value());
}

TEST(Base64, ErrorSaysWhereTheTextIsBad) {
    std::string error;
    Base64::TryDecode("Zm9v!A==", &error);
    EXPECT_EQ(error, "Invalid Base64 text: character '!' at position 4");
    Base64::TryDecode("abc", &error);
    EXPECT_EQ(error, "Invalid Base64 text: length 3 is not a multiple of 4");
}

}  // namespace
}  // namespace engine
