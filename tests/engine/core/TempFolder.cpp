/*
 * Makes a uniquely named folder under the system's temporary directory and removes it on
 * destruction, unless the environment asked at construction to keep it.
 */
#include "tests/engine/core/TempFolder.h"

#include <stdlib.h>

#include <cstdio>
#include <stdexcept>

namespace engine::test {

TempFolder::TempFolder(const std::string& prefix, const char* keepEnv)
    : _keep(keepEnv && std::getenv(keepEnv)) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    // mkdtemp overwrites the X's in place, so pattern then holds the real path.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("could not make a folder from " + pattern);
    _path = pattern;
}

TempFolder::~TempFolder() {
    if (_keep) {
        std::fprintf(stderr, "kept %s\n", _path.c_str());
        return;
    }
    // A destructor must not throw, so a failed removal is ignored.
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
}

}  // namespace engine::test
