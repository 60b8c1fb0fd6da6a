#pragma once
#include <cstdint>
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

// The process's audio backend. Until one is set (the windowed app sets SDL_mixer), a recording
// null backend takes every sound, which is what headless runs and tests use.
class Audio {
public:
    static IAudioBackend& Backend();
    static void SetBackend(std::unique_ptr<IAudioBackend> backend);
    // Advances the backend once per frame, however many sources ask.
    static void TickFrame(int64_t frame, float seconds);
    static void Reset();
};

}  // namespace engine
