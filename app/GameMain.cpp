#include <unistd.h>

#include <cstdio>

#include "App.h"

int main(int argc, char** argv) {
    int exitCode = 0;
    auto options = app::ReadCommandLine(argc, argv, exitCode);
    exitCode = options ? app::Run(*options) : exitCode;
#ifndef CASTLE_FULL_EXIT
    // Run has saved and closed everything; the static destructors left would only hand memory
    // back, which the process's end does at once. The sanitizer builds keep the full exit, so
    // their leak and lifetime checks still see it.
    std::fflush(nullptr);
    _exit(exitCode);
#else
    return exitCode;
#endif
}
