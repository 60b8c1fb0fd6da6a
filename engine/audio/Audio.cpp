/*
 * Holds the process's one backend and passes it at most one update per run of calls with the same
 * frame number. Backend() makes a null backend on demand, so it has one to return before
 * SetBackend and after Reset.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/core/World.h"

namespace engine {

namespace {
struct State {
    std::unique_ptr<IAudioBackend> backend;
    int64_t lastFrame = -1;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

IAudioBackend& Audio::Backend() {
    if (!S().backend) S().backend = std::make_unique<NullAudioBackend>();
    return *S().backend;
}

void Audio::SetBackend(std::unique_ptr<IAudioBackend> backend) {
    S().backend = std::move(backend);
    // Lets the new backend update even in a frame the old one already had.
    S().lastFrame = -1;
}

void Audio::TickFrame(int64_t frame, float seconds) {
    if (frame == S().lastFrame) return;
    S().lastFrame = frame;
    Backend().Update(seconds);
}

void Audio::Reset() {
    S() = State{};
}

}  // namespace engine

namespace engine {
namespace {
[[maybe_unused]] const bool kResetRegistered =
    World::OnReset("engine::Audio::Reset", World::Layer::Engine, [] { Audio::Reset(); });
}  // namespace
}  // namespace engine
