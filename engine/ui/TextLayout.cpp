#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/render/FontLibrary.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

// Pieces between break opportunities; spaces are pieces of their own.
std::vector<std::u32string> Pieces(const std::u32string& para) {
    std::vector<std::u32string> out;
    std::u32string cur;
    auto flush = [&] {
        if (!cur.empty()) out.push_back(std::move(cur)), cur.clear();
    };
    for (char32_t c : para) {
        if (c == ' ' || c == '\t') {
            flush();
            out.push_back(std::u32string(1, ' '));
        } else if (Utf8::IsWide(c)) {
            // Closing punctuation stays with the character before it.
            bool closing = c == 0x3001 || c == 0x3002 || c == 0xFF0C || c == 0xFF01 || c == 0xFF1F ||
                           c == 0xFF1A || c == 0xFF1B || c == 0x300D || c == 0xFF09;
            if (closing && !out.empty() && cur.empty()) {
                out.back().push_back(c);
                continue;
            }
            flush();
            cur.push_back(c);
            flush();
        } else {
            cur.push_back(c);
        }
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
        // Emits all but the last run of a word wider than the line; returns that last run.
        auto splitLong = [&](const std::u32string& word) {
            std::string part;
            for (char32_t c : word) {
                std::string next = part;
                Utf8::Append(next, c);
                if (!part.empty() && width(next) > wrapWidth) {
                    emit(part);
                    part.clear();
                    Utf8::Append(part, c);
                } else {
                    part = std::move(next);
                }
            }
            return part;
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
                emit(line);
                line.clear();
                if (piece == " ") continue;
            }
            line = width(piece) <= wrapWidth ? piece : splitLong(piece32);
        }
        emit(line);
    }
    for (auto& l : r.lines) r.width = std::max(r.width, l.width);
    r.height = r.lineHeight * static_cast<float>(r.lines.size());
    return r;
}

}  // namespace engine
