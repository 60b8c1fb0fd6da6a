/*
 * Turns a colour text into four floats from 0 to 1. Names and hex digits are both brought to one
 * packed 32-bit value first, red in the top byte and alpha in the lowest, and FromRgba splits
 * that. `out` is written only after the whole text has been accepted.
 */
#include "engine/text/HtmlColor.h"

#include <cstdint>

namespace engine {
namespace {

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct Named {
    std::string_view name;
    uint32_t rgba;
};
constexpr Named Names[] = {
    {"red", 0xFF0000FF},       {"cyan", 0x00FFFFFF},    {"blue", 0x0000FFFF},   {"darkblue", 0x0000A0FF},
    {"lightblue", 0xADD8E6FF}, {"purple", 0x800080FF},  {"yellow", 0xFFFF00FF}, {"lime", 0x00FF00FF},
    {"fuchsia", 0xFF00FFFF},   {"white", 0xFFFFFFFF},   {"silver", 0xC0C0C0FF}, {"grey", 0x808080FF},
    {"black", 0x000000FF},     {"orange", 0xFFA500FF},  {"brown", 0xA52A2AFF},  {"maroon", 0x800000FF},
    {"green", 0x008000FF},     {"olive", 0x808000FF},   {"navy", 0x000080FF},   {"teal", 0x008080FF},
    {"aqua", 0x00FFFFFF},      {"magenta", 0xFF00FFFF},
};

Color FromRgba(uint32_t v) {
    return {static_cast<float>((v >> 24) & 0xFF) / 255.0f, static_cast<float>((v >> 16) & 0xFF) / 255.0f,
            static_cast<float>((v >> 8) & 0xFF) / 255.0f, static_cast<float>(v & 0xFF) / 255.0f};
}

}  // namespace

bool TryParseHtmlColor(std::string_view text, Color& out) {
    if (text.empty()) return false;
    if (text[0] != '#') {
        // The comparison is exact, so "Red" is not found.
        for (const auto& n : Names)
            if (n.name == text) {
                out = FromRgba(n.rgba);
                return true;
            }
        return false;
    }
    std::string_view h = text.substr(1);
    if (h.size() != 3 && h.size() != 4 && h.size() != 6 && h.size() != 8) return false;
    // All digits are checked before the first is used, since a -1 from Hex would spill over the
    // other channels.
    for (char c : h)
        if (Hex(c) < 0) return false;
    uint32_t v = 0;
    if (h.size() <= 4) {
        // Times 17 repeats a hex digit: 0xF becomes 0xFF and 8 becomes 0x88. "#F80" thus builds
        // 0xFF8800, and the next line appends an opaque alpha.
        for (char c : h) v = v << 8 | static_cast<uint32_t>(Hex(c) * 17);
        if (h.size() == 3) v = v << 8 | 0xFF;
    } else {
        for (char c : h) v = v << 4 | static_cast<uint32_t>(Hex(c));
        if (h.size() == 6) v = v << 8 | 0xFF;
    }
    out = FromRgba(v);
    return true;
}

}  // namespace engine
