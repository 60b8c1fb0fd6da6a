#pragma once
#include <string_view>

namespace engine {

// The writing systems the game's fonts are chosen by. Common covers digits, punctuation and
// spaces, Inherited the combining marks: both take the script of the text around them.
enum class Script {
    Common,
    Inherited,
    Latin,
    Greek,
    Cyrillic,
    Arabic,
    Hebrew,
    Devanagari,
    Thai,
    Hangul,
    Hiragana,
    Katakana,
    Han
};

class UnicodeScript {
public:
    static Script Of(char32_t c);
    // ISO 15924 tag for the shaper ("Arab", "Deva").
    static const char* Tag(Script s);
    // A combining mark (or joiner): it belongs to the character before it and never starts a
    // line or a font run.
    static bool IsMark(char32_t c);
    // Bidirectional controls that steer the layout and are never drawn.
    static bool IsBidiControl(char32_t c);
};

}  // namespace engine
