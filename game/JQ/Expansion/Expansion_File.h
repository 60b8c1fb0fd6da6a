#pragma once
#include <filesystem>
#include <string>

#include "engine/task/Task.h"

namespace JQ {
namespace Expansion {

// Desktop file tools. They raise std::filesystem::filesystem_error for what the file system
// refuses.

// Deletes an empty directory at path (one with content throws), then a file at path.
void DeleteAtPath(const std::filesystem::path& path);
// Deletes the directory with everything in it, then creates it (and missing parents) empty.
void CreateNewDirectory(const std::filesystem::path& path);
// Makes dest a copy of source, files then subdirectories. dest must be absent, a file or an
// empty directory. A dest inside source (or source itself) throws std::invalid_argument
// before anything changes, as the copy would copy itself without end.
void ReplaceDirectory(const std::filesystem::path& source, const std::filesystem::path& dest);
// Stand-ins kept for callers: Save writes nothing and Load reads the empty text.
void Save(const std::filesystem::path& path, const std::string& data);
std::string Load(const std::filesystem::path& path);

// Runs the program exeName found directly in folder path (exeName must be a plain file name:
// no separators, no "." or ".."), with path as its working folder and no shell, so nothing in
// the texts is ever read as a command. arguments, when not empty, is written with a line break
// to the program's input; the input is then closed either way. The output and error output are
// read as the program writes them, checked once per frame, and logged as "Output: ..." and
// "Error: ..." once both are closed; the task completes when the program has exited. Any
// failure is logged as "启动exe失败: <message>" and the task completes normally.
engine::Task<void> RunProcess(std::string path, std::string exeName, std::string arguments = "");

}  // namespace Expansion
}  // namespace JQ
