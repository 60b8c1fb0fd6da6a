#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// A sound in memory: mono 16-bit samples. A clip made from a description knows its length at
// once but renders its samples the first time something needs them (Samples()), so a sound
// nobody plays, or that only a backend without a device "plays", costs nothing.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    // Filled when the clip renders; read them through Samples().
    mutable std::vector<int16_t> samples;
    bool music = false;  // authored as a looping track
    // Until the clip renders: its sample count and what renders it.
    size_t frames = 0;
    mutable std::function<std::vector<int16_t>()> render;

    size_t FrameCount() const { return render ? frames : samples.size(); }
    float Length() const { return sampleRate > 0 ? static_cast<float>(FrameCount()) / sampleRate : 0.0f; }
    bool Rendered() const { return !render; }
    const std::vector<int16_t>& Samples() const {
        if (render) {
            auto once = std::move(render);
            render = nullptr;
            samples = once();
        }
        return samples;
    }
};

}  // namespace engine
