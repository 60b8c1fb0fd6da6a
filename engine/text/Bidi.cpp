#include "engine/text/Bidi.h"

#include <algorithm>

#include "engine/text/UnicodeScript.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

// Bidirectional classes, as far as the game's texts need them. Arabic-Indic digits count as
// European ones: the game's numbers read left to right whichever digits they use.
enum class Cls { L, R, AL, EN, ES, ET, CS, NSM, WS, ON };

Cls ClassOf(char32_t c) {
    if (c == Bidi::RightToLeftMark) return Cls::R;
    if (c == 0x200E) return Cls::L;
    if (UnicodeScript::IsMark(c)) return Cls::NSM;
    if ((c >= '0' && c <= '9') || (c >= 0x6F0 && c <= 0x6F9) || (c >= 0x660 && c <= 0x669)) return Cls::EN;
    if (c == 0x66B || c == 0x66C) return Cls::CS;
    switch (c) {
        case '+':
        case '-':
        case 0x2212:
            return Cls::ES;
        case '#':
        case '$':
        case '%':
        case 0xA2:
        case 0xA3:
        case 0xA4:
        case 0xA5:
        case 0xB0:
        case 0xB1:
        case 0x2030:
        case 0x66A:
            return Cls::ET;
        case ',':
        case '.':
        case ':':
        case '/':
        case 0xA0:
        case 0x60C:
            return Cls::CS;
        case ' ':
        case '\t':
            return Cls::WS;
        default:
            break;
    }
    switch (UnicodeScript::Of(c)) {
        case Script::Arabic:
            return Cls::AL;
        case Script::Hebrew:
            return Cls::R;
        case Script::Common:
        case Script::Inherited:
            return Cls::ON;
        default:
            return Cls::L;
    }
}

bool IsStrongR(Cls c) {
    return c == Cls::R || c == Cls::AL;
}

}  // namespace

bool Bidi::IsRightToLeft(std::u32string_view line) {
    for (char32_t c : line) {
        Cls k = ClassOf(c);
        if (k == Cls::L) return false;
        if (IsStrongR(k)) return true;
    }
    return false;
}

std::vector<Bidi::Run> Bidi::VisualRuns(std::u32string_view line) {
    const size_t n = line.size();
    std::vector<Run> runs;
    if (n == 0) return runs;
    const bool rtl = IsRightToLeft(line);
    const Cls sos = rtl ? Cls::R : Cls::L;
    std::vector<Cls> t(n);
    for (size_t i = 0; i < n; ++i) t[i] = ClassOf(line[i]);

    // Marks take the class of what they sit on.
    for (size_t i = 0; i < n; ++i)
        if (t[i] == Cls::NSM) t[i] = i ? t[i - 1] : sos;
    for (auto& k : t)
        if (k == Cls::AL) k = Cls::R;
    // Separators between two numbers join them; a sign sticks to the number after it.
    for (size_t i = 0; i < n; ++i) {
        bool prevEN = i > 0 && t[i - 1] == Cls::EN, nextEN = i + 1 < n && t[i + 1] == Cls::EN;
        if ((t[i] == Cls::ES && nextEN) || (t[i] == Cls::CS && prevEN && nextEN)) t[i] = Cls::EN;
    }
    // Currency and percent signs next to a number belong to it.
    for (size_t i = 0; i < n; ++i) {
        if (t[i] != Cls::ET) continue;
        size_t j = i;
        while (j < n && t[j] == Cls::ET) ++j;
        bool touches = (i > 0 && t[i - 1] == Cls::EN) || (j < n && t[j] == Cls::EN);
        for (size_t k = i; k < j; ++k) t[k] = touches ? Cls::EN : Cls::ON;
        i = j - 1;
    }
    for (auto& k : t)
        if (k == Cls::ES || k == Cls::ET || k == Cls::CS) k = Cls::ON;
    Cls strong = sos;
    for (size_t i = 0; i < n; ++i) {
        if (t[i] == Cls::L || t[i] == Cls::R) strong = t[i];
        if (t[i] == Cls::EN && strong == Cls::L) t[i] = Cls::L;
    }
    // Neutrals between two of the same direction take it, others the line's.
    auto dir = [](Cls k) { return k == Cls::L ? Cls::L : Cls::R; };
    for (size_t i = 0; i < n; ++i) {
        if (t[i] != Cls::ON && t[i] != Cls::WS) continue;
        size_t j = i;
        while (j < n && (t[j] == Cls::ON || t[j] == Cls::WS)) ++j;
        Cls before = i > 0 ? dir(t[i - 1]) : sos;
        Cls after = j < n ? dir(t[j]) : sos;
        Cls take = before == after ? before : sos;
        for (size_t k = i; k < j; ++k) t[k] = take;
        i = j - 1;
    }
    std::vector<int> level(n);
    for (size_t i = 0; i < n; ++i) {
        if (!rtl)
            level[i] = t[i] == Cls::R ? 1 : t[i] == Cls::EN ? 2 : 0;
        else
            level[i] = t[i] == Cls::R ? 1 : 2;
    }
    // Trailing spaces take the line's level.
    for (size_t i = n; i > 0 && ClassOf(line[i - 1]) == Cls::WS; --i) level[i - 1] = rtl ? 1 : 0;

    std::vector<int> runLevel;
    for (size_t i = 0; i < n; ++i) {
        if (i == 0 || level[i] != level[i - 1]) {
            runs.push_back({i, i + 1, (level[i] & 1) != 0});
            runLevel.push_back(level[i]);
        } else {
            runs.back().end = i + 1;
        }
    }
    // From the highest level down to the lowest odd one, reverse each stretch at or above it.
    int high = *std::max_element(runLevel.begin(), runLevel.end());
    int lowOdd = high + 1;
    for (int l : runLevel)
        if (l & 1) lowOdd = std::min(lowOdd, l);
    for (int l = high; l >= lowOdd; --l) {
        for (size_t i = 0; i < runs.size();) {
            if (runLevel[i] < l) {
                ++i;
                continue;
            }
            size_t j = i;
            while (j < runs.size() && runLevel[j] >= l) ++j;
            std::reverse(runs.begin() + static_cast<std::ptrdiff_t>(i),
                         runs.begin() + static_cast<std::ptrdiff_t>(j));
            std::reverse(runLevel.begin() + static_cast<std::ptrdiff_t>(i),
                         runLevel.begin() + static_cast<std::ptrdiff_t>(j));
            i = j;
        }
    }
    return runs;
}

std::string Bidi::FixRightToLeft(std::string_view text) {
    std::string mark;
    Utf8::Append(mark, RightToLeftMark);
    std::string out;
    out.reserve(text.size() + mark.size() * 2);
    // Lines end at a line break or at its escaped form, a backslash and n, which term texts store.
    bool lineStart = true;
    for (size_t i = 0; i < text.size(); ++i) {
        bool escaped = text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n';
        if (text[i] == '\n' || escaped) {
            out += text.substr(i, escaped ? 2 : 1);
            i += escaped ? 1 : 0;
            lineStart = true;
            continue;
        }
        if (lineStart && text.substr(i, mark.size()) != mark) out += mark;
        lineStart = false;
        out += text[i];
    }
    return out;
}

}  // namespace engine
