#pragma once
#include <memory>
#include <string>

#include "engine/platform/Platform.h"

namespace engine {

struct WindowOptions {
    int width = 1334;
    int height = 750;
    std::string title = "Castle Defence";
    bool vsync = true;
    // Hold the fixed step's pace; tests and benchmarks run frames as fast as they can.
    bool paceFrames = true;
};

// An SDL2 window with a renderer. Returns null (and logs) when no window can be opened.
std::unique_ptr<IPlatform> CreateSdlPlatform(const WindowOptions& options);

}  // namespace engine
