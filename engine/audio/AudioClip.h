#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound in memory: mono 16-bit samples.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<int16_t> samples;
    bool music = false;  // authored as a looping track

    float Length() const { return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0.0f; }
};

}  // namespace engine
