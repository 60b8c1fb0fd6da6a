/*
 * Turns the command line into an AppOptions, or into a message and an exit code. ReadCommandLine
 * drops the program name and hands the rest to ParseArguments, which walks it once from left to
 * right and returns either a full set of options or nothing plus an error text. Printing and exit
 * codes belong to ReadCommandLine alone, so ParseArguments can be called without touching the
 * output streams.
 */
#include "Cli.h"

#include <cstdio>
#include <string>

namespace app {
namespace {

// Accepts the text only if stoll consumes all of it: "12x" stops after 2 of 3 characters and
// fails. Empty or out-of-range text makes stoll throw, which also ends as false, with out left
// unchanged.
bool ParseInt(const std::string& text, int64_t& out) {
    try {
        size_t used = 0;
        long long v = std::stoll(text, &used);
        if (used != text.size()) return false;
        out = v;
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

std::string UsageText() {
    return "Usage: castle [options]\n"
           "  --headless        run without a window\n"
           "  --frames N        run N frames, then quit as a player closing the game would\n"
           "  --seed N          seed the random streams\n"
           "  --data-dir DIR    where progress is kept (default: $XDG_DATA_HOME/castle)\n"
           "  --screenshot FILE write a PNG of the window after the last frame\n"
           "  --help            show this text\n";
}

std::optional<AppOptions> ParseArguments(const std::vector<std::string>& args, std::string& error) {
    AppOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const char* name) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = std::string(name) + " needs a value";
                return nullptr;
            }
            // Moves the loop's own index on, so the value isn't read as an option next.
            return &args[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after --help, so a bad argument later in the line still ends as an
            // error.
            o.help = true;
        } else if (a == "--frames") {
            auto* v = value("--frames");
            if (!v) return std::nullopt;
            // The sign check keeps the negative default, which means no frame limit, from being
            // given by hand; 0 is accepted.
            if (!ParseInt(*v, o.frames) || o.frames < 0) {
                error = "--frames needs a whole number of at least 0";
                return std::nullopt;
            }
        } else if (a == "--seed") {
            auto* v = value("--seed");
            int64_t s = 0;
            if (!v) return std::nullopt;
            if (!ParseInt(*v, s)) {
                error = "--seed needs a whole number";
                return std::nullopt;
            }
            // A negative seed wraps round: -1 becomes 2^64 - 1.
            o.seed = static_cast<uint64_t>(s);
            o.seedGiven = true;
        } else if (a == "--data-dir") {
            auto* v = value("--data-dir");
            if (!v) return std::nullopt;
            o.dataDir = *v;
        } else if (a == "--screenshot") {
            auto* v = value("--screenshot");
            if (!v) return std::nullopt;
            o.screenshot = *v;
        } else {
            error = "unknown option " + a;
            return std::nullopt;
        }
    }
    return o;
}

std::optional<AppOptions> ReadCommandLine(int argc, char** argv, int& exitCode) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = ParseArguments(args, error);
    if (!options) {
        std::fprintf(stderr, "castle: %s\n%s", error.c_str(), UsageText().c_str());
        exitCode = 2;
        return std::nullopt;
    }
    if (options->help) {
        std::fputs(UsageText().c_str(), stdout);
        exitCode = 0;
        return std::nullopt;
    }
    return options;
}

}  // namespace app
