// The `castle` command. It reads the arguments and answers --help and mistakes itself; only a
// real run starts the game beside it, whose window, sound and image libraries take longer to
// load than all of this.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Cli.h"

namespace {

std::string GameBinary() {
    std::string self(4096, '\0');
    ssize_t n = readlink("/proc/self/exe", self.data(), self.size() - 1);
    if (n <= 0) return "castle-game";
    self.resize(static_cast<size_t>(n));
    return self.substr(0, self.rfind('/') + 1) + "castle-game";
}

}  // namespace

int main(int argc, char** argv) {
    int exitCode = 0;
    if (!app::ReadCommandLine(argc, argv, exitCode)) return exitCode;
    // Same process, same arguments: signals and the exit status reach the caller unchanged.
    std::string game = GameBinary();
    argv[0] = game.data();
    execv(game.c_str(), argv);
    std::fprintf(stderr, "castle: cannot start %s: %s\n", game.c_str(), std::strerror(errno));
    return 127;
}
