#include "App.h"

int main(int argc, char** argv) {
    int exitCode = 0;
    auto options = app::ReadCommandLine(argc, argv, exitCode);
    return options ? app::Run(*options) : exitCode;
}
