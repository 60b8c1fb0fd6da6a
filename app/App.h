#pragma once
#include "Cli.h"

namespace app {

// Runs the game to the end and returns the process exit code.
int Run(const AppOptions& options);

}  // namespace app
