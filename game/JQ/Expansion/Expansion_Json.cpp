#include "JQ/Expansion/Expansion_Json.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"

namespace JQ {
namespace Expansion {
namespace detail {
namespace {
int lenientDepth = 0;
}

bool LenientJson() {
    return lenientDepth > 0;
}
LenientJsonScope::LenientJsonScope() {
    ++lenientDepth;
}
LenientJsonScope::~LenientJsonScope() {
    --lenientDepth;
}

void LogJsonMemberError(std::string_view member, const std::exception& e) {
    engine::Log::Error("[JQ] JSON member \"" + std::string(member) + "\": " + e.what());
}

void LogJsonDocumentError(const std::string& path, const std::exception& e) {
    engine::Log::Error("[JQ] " + path + " is not a readable record: " + e.what());
}

void ThrowNotAnObject(const nlohmann::ordered_json& j) {
    throw nlohmann::ordered_json::type_error::create(
        302, "type must be object, but is " + std::string(j.type_name()), &j);
}

std::string ReadAllText(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::is_directory(path, ec))
        throw fs::filesystem_error("Cannot read a directory", path,
                                   std::make_error_code(std::errc::is_a_directory));
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw fs::filesystem_error("Cannot open file", path, std::error_code(errno, std::generic_category()));
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad())
        throw fs::filesystem_error("Cannot read file", path, std::make_error_code(std::errc::io_error));
    std::string s = std::move(text).str();
    if (s.starts_with("\xEF\xBB\xBF")) s.erase(0, 3);
    return s;
}

}  // namespace detail
}  // namespace Expansion
}  // namespace JQ
