#include "engine/text/UnicodeScript.h"

namespace engine {
namespace {
bool In(char32_t c, char32_t lo, char32_t hi) {
    return c >= lo && c <= hi;
}
}  // namespace

bool UnicodeScript::IsMark(char32_t c) {
    if (c < 0x300) return false;
    return In(c, 0x300, 0x36F) || In(c, 0x483, 0x489) || In(c, 0x591, 0x5BD) || c == 0x5BF ||
           In(c, 0x5C1, 0x5C2) || In(c, 0x5C4, 0x5C5) || c == 0x5C7 || In(c, 0x610, 0x61A) ||
           In(c, 0x64B, 0x65F) || c == 0x670 || In(c, 0x6D6, 0x6DC) || In(c, 0x6DF, 0x6E4) ||
           In(c, 0x6E7, 0x6E8) || In(c, 0x6EA, 0x6ED) || In(c, 0x8D3, 0x8FF) || In(c, 0x900, 0x903) ||
           In(c, 0x93A, 0x93C) || In(c, 0x93E, 0x94F) || In(c, 0x951, 0x957) || In(c, 0x962, 0x963) ||
           c == 0xE31 || In(c, 0xE34, 0xE3A) || In(c, 0xE47, 0xE4E) || In(c, 0x1AB0, 0x1AFF) ||
           In(c, 0x1DC0, 0x1DFF) || In(c, 0x200C, 0x200D) || In(c, 0x20D0, 0x20FF) || In(c, 0x302A, 0x302F) ||
           In(c, 0x3099, 0x309A) || In(c, 0xFE00, 0xFE0F) || In(c, 0xFE20, 0xFE2F);
}

bool UnicodeScript::IsBidiControl(char32_t c) {
    return In(c, 0x200E, 0x200F) || In(c, 0x202A, 0x202E) || In(c, 0x2066, 0x2069) || c == 0x61C;
}

Script UnicodeScript::Of(char32_t c) {
    if (IsMark(c)) return Script::Inherited;
    if (c < 0x80) return (In(c, 'A', 'Z') || In(c, 'a', 'z')) ? Script::Latin : Script::Common;
    if (c == 0xAA || c == 0xBA || In(c, 0xC0, 0xD6) || In(c, 0xD8, 0xF6) || In(c, 0xF8, 0x2AF) ||
        In(c, 0x1E00, 0x1EFF) || In(c, 0x2C60, 0x2C7F) || In(c, 0xA720, 0xA7FF) || In(c, 0xFF21, 0xFF3A) ||
        In(c, 0xFF41, 0xFF5A))
        return Script::Latin;
    if (In(c, 0x370, 0x3FF) || In(c, 0x1F00, 0x1FFF)) return Script::Greek;
    if (In(c, 0x400, 0x52F) || In(c, 0x1C80, 0x1C8F) || In(c, 0x2DE0, 0x2DFF) || In(c, 0xA640, 0xA69F))
        return Script::Cyrillic;
    if (In(c, 0x590, 0x5FF) || In(c, 0xFB1D, 0xFB4F)) return Script::Hebrew;
    if (In(c, 0x600, 0x6FF) || In(c, 0x750, 0x77F) || In(c, 0x8A0, 0x8FF) || In(c, 0xFB50, 0xFDFF) ||
        In(c, 0xFE70, 0xFEFF))
        return c == 0x640 ? Script::Common : Script::Arabic;
    if (In(c, 0x900, 0x97F) || In(c, 0xA8E0, 0xA8FF))
        return In(c, 0x964, 0x965) ? Script::Common : Script::Devanagari;
    if (In(c, 0xE00, 0xE7F)) return Script::Thai;
    if (In(c, 0x1100, 0x11FF) || In(c, 0x3130, 0x318F) || In(c, 0xAC00, 0xD7AF) || In(c, 0xA960, 0xA97F) ||
        In(c, 0xD7B0, 0xD7FF) || In(c, 0xFFA0, 0xFFDC))
        return Script::Hangul;
    if (In(c, 0x3041, 0x3096) || In(c, 0x309D, 0x309F)) return Script::Hiragana;
    if (In(c, 0x30A1, 0x30FA) || In(c, 0x30FD, 0x30FF) || In(c, 0x31F0, 0x31FF) || In(c, 0xFF66, 0xFF6F) ||
        In(c, 0xFF71, 0xFF9D))
        return Script::Katakana;
    if (In(c, 0x2E80, 0x2FDF) || c == 0x3005 || c == 0x3007 || In(c, 0x3021, 0x3029) ||
        In(c, 0x3038, 0x303B) || In(c, 0x3400, 0x4DBF) || In(c, 0x4E00, 0x9FFF) || In(c, 0xF900, 0xFAFF) ||
        In(c, 0x20000, 0x3134F))
        return Script::Han;
    return Script::Common;
}

const char* UnicodeScript::Tag(Script s) {
    switch (s) {
        case Script::Latin:
            return "Latn";
        case Script::Greek:
            return "Grek";
        case Script::Cyrillic:
            return "Cyrl";
        case Script::Arabic:
            return "Arab";
        case Script::Hebrew:
            return "Hebr";
        case Script::Devanagari:
            return "Deva";
        case Script::Thai:
            return "Thai";
        case Script::Hangul:
            return "Hang";
        case Script::Hiragana:
            return "Hira";
        case Script::Katakana:
            return "Kana";
        case Script::Han:
            return "Hani";
        case Script::Inherited:
            return "Zinh";
        case Script::Common:
            break;
    }
    return "Zyyy";
}

}  // namespace engine
