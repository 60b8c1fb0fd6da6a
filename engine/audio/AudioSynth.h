#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

// Our own sounds, described as data and rendered to samples:
//   {"kind": "effect", "duration": 0.12, "gain": 0.8,
//    "voices": [{"wave": "square", "duty": 0.25, "start": 0, "length": 0.08, "freq": 880,
//                "freqEnd": 440, "volume": 0.6, "attack": 0.005, "decay": 0.03, "sustain": 0.5,
//                "release": 0.04, "vibratoRate": 0, "vibratoDepth": 0, "lowpass": 1}],
//    "melodies": [{"wave": "triangle", "bpm": 120, "start": 0, "gate": 0.9, "volume": 0.5,
//                  "notes": "C5:1 E5:1 G5:2 -:1", ...envelope as above}]}
// Waves: sine, square, triangle, saw, noise. The mix is scaled so its peak is exactly `gain`
// (at most 0.9), so a clip is never silent and never clips.
class AudioSynth {
public:
    // The clip rendered now; null (with a warning) for a bad description or one that renders
    // to silence.
    static std::shared_ptr<AudioClip> Render(const nlohmann::ordered_json& description,
                                             const std::string& name);
    // The clip with its length, rendered when its samples are first asked for; null (with a
    // warning) for a bad description. Silence shows only then: a warning and no samples.
    static std::shared_ptr<AudioClip> Describe(const nlohmann::ordered_json& description,
                                               const std::string& name);
    // Frequency of a note name such as "A4", "C#5" or "Bb3"; 0 when it is not one.
    static float NoteFrequency(const std::string& note);
};

}  // namespace engine
