#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/render/FontLibrary.h"
#include "engine/text/Bidi.h"
#include "engine/text/UnicodeScript.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

bool IsThai(char32_t c) {
    return c >= 0xE00 && c <= 0xE7F;
}

// Characters a line never starts with: closing marks, small kana, iteration and length marks.
bool NoBreakBefore(char32_t c) {
    static const std::u32string_view closing =
        U")]},.!?:;%"
        U"\u3001\u3002\uFF0C\uFF0E\uFF01\uFF1F\uFF1A\uFF1B\uFF09\uFF3D\uFF5D\u300D\u300F\u3011\u3009"
        U"\u300B\u3015\u3017\u3019\u301F\u30FC\u3005\u309D\u309E\u30FD\u30FE\u30FB\u301C\uFF5E\u2026\u00BB"
        U"\u201D\u2019\u0E46\u0E2F";
    static const std::u32string_view small =
        U"\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u308E"
        U"\u30A1\u30A3\u30A5\u30A7\u30A9\u30C3\u30E3\u30E5\u30E7\u30EE"
        U"\u30F5\u30F6";
    return closing.find(c) != std::u32string_view::npos || small.find(c) != std::u32string_view::npos;
}

// Characters a line never ends with: opening marks.
bool NoBreakAfter(char32_t c) {
    static const std::u32string_view opening =
        U"([{\u300C\u300E\uFF08\uFF3B\uFF5B\u3010\u3008\u300A\u3014\u3016\u3018\u301D\u00AB\u201C\u2018";
    return opening.find(c) != std::u32string_view::npos;
}

// Thai has no spaces between words: a line may break between clusters, never inside one. A
// cluster is a consonant with its marks, a leading vowel with the consonant after it, and the
// vowels that follow it.
bool ThaiClusterBoundary(char32_t before, char32_t c) {
    if (c == 0xE30 || c == 0xE32 || c == 0xE33 || c == 0xE45) return false;
    if (before >= 0xE40 && before <= 0xE44) return false;
    return true;
}

// Whether a line may break between para[i - 1] and para[i] (spaces aside).
bool CanBreakBefore(const std::u32string& para, size_t i) {
    char32_t before = para[i - 1], c = para[i];
    if (UnicodeScript::IsMark(c) || UnicodeScript::IsBidiControl(before)) return false;
    if (NoBreakBefore(c) || NoBreakAfter(before)) return false;
    if (Utf8::IsWide(before) || Utf8::IsWide(c)) return true;
    if (IsThai(before) || IsThai(c)) return ThaiClusterBoundary(before, c);
    return false;
}

// Pieces between break opportunities; spaces are pieces of their own. Latin, Cyrillic,
// Devanagari and Arabic words are never cut; CJK breaks between characters, Thai between
// clusters.
std::vector<std::u32string> Pieces(const std::u32string& para) {
    std::vector<std::u32string> out;
    std::u32string cur;
    auto flush = [&] {
        if (!cur.empty()) out.push_back(std::move(cur)), cur.clear();
    };
    for (size_t i = 0; i < para.size(); ++i) {
        char32_t c = para[i];
        if (c == ' ' || c == '\t') {
            flush();
            out.push_back(std::u32string(1, ' '));
            continue;
        }
        if (!cur.empty() && CanBreakBefore(para, i)) flush();
        cur.push_back(c);
    }
    flush();
    return out;
}

std::string TrimRight(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

}  // namespace

std::string TextLayout::StripRichText(std::string_view text) {
    static const char* names[] = {"b", "i", "color", "size", "material"};
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                std::string_view tag = text.substr(i + 1, close - i - 1);
                if (!tag.empty() && tag[0] == '/') tag.remove_prefix(1);
                size_t eq = tag.find('=');
                std::string_view name = eq == std::string_view::npos ? tag : tag.substr(0, eq);
                bool known = false;
                for (const char* n : names) known = known || name == n;
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        out.push_back(text[i++]);
    }
    return out;
}

TextLayoutResult TextLayout::Layout(std::string_view text, int fontSize, int style, float wrapWidth,
                                    float lineSpacing) {
    TextLayoutResult r;
    r.lineHeight = FontLibrary::LineHeight(fontSize) * (lineSpacing > 0 ? lineSpacing : 1.0f);
    std::u32string all = Utf8::Decode(text);
    std::vector<std::u32string> paragraphs(1);
    for (char32_t c : all) {
        if (c == '\n')
            paragraphs.emplace_back();
        else if (c != '\r')
            paragraphs.back().push_back(c);
    }
    auto width = [&](const std::string& s) { return FontLibrary::Width(s, fontSize, style); };
    auto emit = [&](std::string line) {
        line = TrimRight(std::move(line));
        r.lines.push_back({line, width(line)});
    };
    for (auto& para : paragraphs) {
        if (wrapWidth <= 0) {
            std::string s = Utf8::Encode(para);
            r.lines.push_back({s, width(s)});
            continue;
        }
        // A right-to-left paragraph keeps its direction on every line it wraps onto.
        const bool rightToLeft = Bidi::IsRightToLeft(para);
        std::string mark;
        Utf8::Append(mark, Bidi::RightToLeftMark);
        const size_t firstLine = r.lines.size();
        auto emitLine = [&](std::string line) {
            if (rightToLeft && r.lines.size() > firstLine && line.compare(0, mark.size(), mark) != 0)
                line = mark + line;
            emit(std::move(line));
        };
        std::string line;
        for (auto& piece32 : Pieces(para)) {
            std::string piece = Utf8::Encode(piece32);
            if (line.empty() && piece == " ") continue;  // no leading space after a break
            std::string candidate = line + piece;
            if (width(TrimRight(candidate)) <= wrapWidth) {
                line = std::move(candidate);
                continue;
            }
            if (!line.empty()) {
                emitLine(line);
                line.clear();
                if (piece == " ") continue;
            }
            // A word wider than the line stays whole and overflows it.
            line = piece;
        }
        emitLine(line);
    }
    for (auto& l : r.lines) r.width = std::max(r.width, l.width);
    r.height = r.lineHeight * static_cast<float>(r.lines.size());
    return r;
}

}  // namespace engine
