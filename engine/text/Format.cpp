/*
 * Expands a composite format string in one pass from left to right: plain characters are copied,
 * doubled braces collapse to one, and each placeholder is parsed, matched to its argument and
 * replaced by the text that FormatArg::ToString gives. Alignment is applied here, while the text
 * after the colon goes on unread to the argument. The result grows in a local string, so a throw
 * partway leaves the caller with no partial output.
 */
#include "engine/text/Format.h"

namespace engine {
namespace {

[[noreturn]] void Malformed(std::string_view format, size_t pos, std::string_view why) {
    throw FormatError("Malformed format string at " + std::to_string(pos) + " (" + std::string(why) +
                      "): \"" + std::string(format) + "\"");
}

// UTF-8 continuation bytes have the form 10xxxxxx, so counting the other bytes counts characters:
// the two bytes C3 A9 count as one.
size_t CodePoints(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::string FormatArgs(std::string_view f, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(f.size() + 16);
    size_t i = 0;
    const size_t n = f.size();
    while (i < n) {
        char c = f[i];
        if (c == '}') {
            if (i + 1 < n && f[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            Malformed(f, i, "unmatched '}'");
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < n && f[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // `start` stays on the opening brace, so the syntax errors below point there and not at
        // the character that failed.
        const size_t start = i++;
        if (i >= n || !IsDigit(f[i])) Malformed(f, start, "a placeholder needs an index");
        size_t index = 0;
        while (i < n && IsDigit(f[i])) {
            index = index * 10 + static_cast<size_t>(f[i++] - '0');
            // Checked after each digit, so a long run of digits is refused well before `index`
            // could overflow.
            if (index >= 1'000'000) Malformed(f, start, "index too large");
        }
        while (i < n && f[i] == ' ') ++i;
        long alignment = 0;
        if (i < n && f[i] == ',') {
            ++i;
            while (i < n && f[i] == ' ') ++i;
            bool left = false;
            if (i < n && f[i] == '-') {
                left = true;
                ++i;
            }
            if (i >= n || !IsDigit(f[i])) Malformed(f, start, "alignment needs a number");
            while (i < n && IsDigit(f[i])) {
                alignment = alignment * 10 + (f[i++] - '0');
                if (alignment >= 1'000'000) Malformed(f, start, "alignment too large");
            }
            if (left) alignment = -alignment;
            while (i < n && f[i] == ' ') ++i;
        }
        std::string_view spec;
        if (i < n && f[i] == ':') {
            size_t s = ++i;
            while (i < n && f[i] != '}') {
                if (f[i] == '{') Malformed(f, start, "'{' inside a format");
                ++i;
            }
            // The first '}' ends the format text, so a doubled brace is no escape in here.
            spec = f.substr(s, i - s);
        }
        if (i >= n || f[i] != '}') Malformed(f, start, "placeholder not closed");
        ++i;
        if (index >= args.size())
            throw FormatError("Index " + std::to_string(index) + " is past the " +
                              std::to_string(args.size()) + " arguments of \"" + std::string(f) + "\"");
        std::string text = args[index].ToString(spec);
        size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
        size_t len = CodePoints(text);
        // Text that is wider than the alignment is kept whole. "ab" under an alignment of -5 is
        // followed by three spaces.
        if (len < width) {
            if (alignment > 0) out.append(width - len, ' ');
            out += text;
            if (alignment < 0) out.append(width - len, ' ');
        } else {
            out += text;
        }
    }
    return out;
}

}  // namespace engine
