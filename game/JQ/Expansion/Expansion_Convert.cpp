#include "JQ/Expansion/Expansion_Convert.h"

#include <regex>
#include <stdexcept>

namespace JQ {
namespace Expansion {

std::vector<std::string_view> detail::SplitKeepEmpty(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

bool IsStartWith(std::string_view text, std::string_view pattern) {
    if (text == pattern) return true;
    const std::string subject(text);
    const std::regex re{std::string(pattern)};
    if (!std::regex_search(subject, re)) return false;
    static const std::regex suffix("^_?[0-9]+$");
    return std::regex_match(std::regex_replace(subject, re, ""), suffix);
}

engine::Vector3 ToVector3(std::string_view text) {
    std::string clean;
    for (char c : text)
        if (c != '(' && c != ')') clean += c;
    auto parts = detail::SplitKeepEmpty(clean, ',');
    if (parts.size() < 3)
        throw std::invalid_argument("A vector text needs three comma-separated parts, such as (1.5, 2, -3)");
    return {StructData::ParseSingle(parts[0]), StructData::ParseSingle(parts[1]),
            StructData::ParseSingle(parts[2])};
}

}  // namespace Expansion
}  // namespace JQ
