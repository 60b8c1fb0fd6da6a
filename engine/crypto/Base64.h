#pragma once
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/crypto/SecureBytes.h"

namespace engine {

class Base64Error : public std::invalid_argument {
public:
    explicit Base64Error(const std::string& message) : std::invalid_argument(message) {}
};

// Standard Base64 (A-Z a-z 0-9 + /, "=" padding, no line breaks). Decoding is strict: only the
// canonical text of some byte string is accepted, so a damaged text is caught here and not
// later as garbage bytes. No whitespace, no missing padding, no stray bits in the last digit.
class Base64 {
public:
    static std::string Encode(std::span<const uint8_t> bytes);
    static std::string Encode(std::string_view bytes);
    // Throws Base64Error naming what is wrong and where.
    static Bytes Decode(std::string_view text);
    // The same rules; on failure gives nothing and, when asked, the reason.
    static std::optional<Bytes> TryDecode(std::string_view text, std::string* error = nullptr);
};

}  // namespace engine
