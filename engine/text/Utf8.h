#pragma once
#include <string>
#include <string_view>

namespace engine {

// UTF-8 helpers for texts from outside (translations, saves): malformed bytes become U+FFFD
// instead of reaching the font renderer.
class Utf8 {
public:
    static std::u32string Decode(std::string_view text, bool* valid = nullptr);
    static std::string Encode(std::u32string_view text);
    static void Append(std::string& out, char32_t c);
    static std::string Sanitize(std::string_view text);
    // CJK, kana, Hangul and full-width forms: a line may break on either side of them.
    static bool IsWide(char32_t c);
};

}  // namespace engine
