#include <cstdio>

#include "App.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = app::ParseArguments(args, error);
    if (!options) {
        std::fprintf(stderr, "castle: %s\n%s", error.c_str(), app::UsageText().c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(app::UsageText().c_str(), stdout);
        return 0;
    }
    return app::Run(*options);
}
