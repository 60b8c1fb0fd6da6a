#include "engine/crypto/Base64.h"

#include <array>
#include <cstdio>

namespace engine {
namespace {

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int8_t, 256> MakeTable() {
    std::array<int8_t, 256> t{};
    for (auto& v : t) v = -1;
    for (int i = 0; i < 64; ++i) t[static_cast<uint8_t>(Alphabet[i])] = static_cast<int8_t>(i);
    return t;
}
constexpr std::array<int8_t, 256> Table = MakeTable();

std::string CharName(char c) {
    auto u = static_cast<unsigned char>(c);
    if (u >= 0x21 && u < 0x7f) return std::string("'") + c + "'";
    char buf[8];
    std::snprintf(buf, sizeof buf, "0x%02X", u);
    return buf;
}

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    return Encode(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

std::string Base64::Encode(std::span<const uint8_t> bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        uint32_t v = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        out += Alphabet[(v >> 18) & 63];
        out += Alphabet[(v >> 12) & 63];
        out += Alphabet[(v >> 6) & 63];
        out += Alphabet[v & 63];
    }
    size_t rest = bytes.size() - i;
    if (rest == 1) {
        uint32_t v = uint32_t{bytes[i]} << 16;
        out += Alphabet[(v >> 18) & 63];
        out += Alphabet[(v >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        uint32_t v = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8);
        out += Alphabet[(v >> 18) & 63];
        out += Alphabet[(v >> 12) & 63];
        out += Alphabet[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

std::optional<Bytes> Base64::TryDecode(std::string_view text, std::string* error) {
    auto fail = [&](std::string why) -> std::optional<Bytes> {
        if (error) *error = "Invalid Base64 text: " + why;
        return std::nullopt;
    };
    if (text.size() % 4 != 0)
        return fail("length " + std::to_string(text.size()) + " is not a multiple of 4");

    size_t padding = 0;
    if (!text.empty() && text.back() == '=') padding = (text[text.size() - 2] == '=') ? 2 : 1;
    const size_t digits = text.size() - padding;

    Bytes out;
    out.reserve(text.size() / 4 * 3);
    uint32_t acc = 0;
    int bits = 0;
    for (size_t i = 0; i < digits; ++i) {
        int8_t v = Table[static_cast<unsigned char>(text[i])];
        if (v < 0) {
            if (text[i] == '=')
                return fail("padding '=' at position " + std::to_string(i) + " before the end");
            return fail("character " + CharName(text[i]) + " at position " + std::to_string(i));
        }
        acc = (acc << 6) | static_cast<uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<uint8_t>((acc >> bits) & 0xFF));
        }
    }
    // With one "=" the last digit carries 2 spare bits, with two "=" 4; they must be zero,
    // or two different texts would decode to the same bytes.
    if (bits > 0 && (acc & ((1u << bits) - 1)) != 0)
        return fail("the last digit before the padding has bits that belong to no byte");
    return out;
}

Bytes Base64::Decode(std::string_view text) {
    std::string error;
    auto bytes = TryDecode(text, &error);
    if (!bytes) throw Base64Error(error);
    return std::move(*bytes);
}

}  // namespace engine
