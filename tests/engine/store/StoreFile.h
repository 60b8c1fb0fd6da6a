#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace engine::test {

// The value stored under key in a store file, read straight from the file (read-only), as
// another process finds it; nothing when the file or the key is not there.
std::optional<std::string> ReadStoredKey(const std::filesystem::path& db, const std::string& key);

}  // namespace engine::test
