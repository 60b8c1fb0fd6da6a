#pragma once
#include <string>
#include <string_view>

namespace engine {

// Standard Base64 (RFC 4648 alphabet, '=' padding) over raw bytes.
std::string Base64Encode(std::string_view bytes);
// Strict: the length must be a multiple of four, padding only at the end, no white space.
// Throws FormatError otherwise.
std::string Base64Decode(std::string_view text);

}  // namespace engine
