#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

namespace engine::test {

// A folder of its own for one test, so tests running side by side (ctest -j, two checkouts)
// never share a file; removed with everything in it at the end. keepEnv names an environment
// variable that, when set, keeps it for a look (its path is printed).
class TempFolder {
public:
    explicit TempFolder(const std::string& prefix = "castle", const char* keepEnv = nullptr);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::string File(const std::string& name) const { return (_path / name).string(); }

private:
    std::filesystem::path _path;
    bool _keep = false;
};

}  // namespace engine::test
