/*
 * Starts the castle executable as a child process and makes temporary folders for the benchmarks.
 */
#include "CastleRun.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

int RunCastle(const std::vector<std::string>& args) {
    pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        int devNull = open("/dev/null", O_WRONLY);
        dup2(devNull, 1);
        dup2(devNull, 2);
        std::vector<char*> argv{const_cast<char*>(CASTLE_BINARY)};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(CASTLE_BINARY, argv.data());
        // Reached only if execv fails; _exit skips the exit handlers and stdio buffers copied from
        // the parent.
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::filesystem::path MakeTempDir() {
    // mkdtemp overwrites the XXXXXX in place, so it needs a writable buffer.
    std::string tmpl = (std::filesystem::temp_directory_path() / "castle-bench-XXXXXX").string();
    return ::mkdtemp(tmpl.data());
}

}  // namespace bench
