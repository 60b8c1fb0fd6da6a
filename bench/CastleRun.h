#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace bench {

// Runs the castle executable with these arguments, output thrown away and no shell in between;
// its exit status (-1 when it did not exit normally).
int RunCastle(const std::vector<std::string>& args);

// A fresh folder under the temp folder; the benchmark removes it.
std::filesystem::path MakeTempDir();

}  // namespace bench
