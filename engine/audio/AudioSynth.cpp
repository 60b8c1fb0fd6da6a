/*
 * Turns a JSON description into an AudioClip whose samples are computed by a stored closure.
 * Describe parses voices and melodies into one flat list of Voice, a melody giving one per note,
 * and the closure owns that list, so the JSON is not needed afterwards. When run, it adds each
 * voice into a mix of doubles, scales the peak to the gain and rounds to 16 bits. Render is
 * Describe followed at once by a request for the samples.
 */
#include "engine/audio/AudioSynth.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kMaxGain = 0.9;

// Times are in seconds and frequencies in Hz. A freqEnd of 0 means no glide, and a lowpass of 1
// leaves the wave unfiltered.
struct Voice {
    std::string wave = "sine";
    double start = 0, length = 0.1;
    double freq = 440, freqEnd = 0;
    double volume = 1, duty = 0.5;
    double attack = 0.005, decay = 0, sustain = 1, release = 0.01;
    double vibratoRate = 0, vibratoDepth = 0;
    double lowpass = 1;
};

// The values already in v are the defaults for absent keys, which is how ReadMelody's longer
// release survives. A value of the wrong type throws, and Describe catches it.
void ReadEnvelope(const nlohmann::ordered_json& j, Voice& v) {
    v.wave = j.value("wave", v.wave);
    v.volume = j.value("volume", v.volume);
    v.duty = std::clamp(j.value("duty", v.duty), 0.05, 0.95);
    v.attack = std::max(0.0, j.value("attack", v.attack));
    v.decay = std::max(0.0, j.value("decay", v.decay));
    v.sustain = std::clamp(j.value("sustain", v.sustain), 0.0, 1.0);
    v.release = std::max(0.0, j.value("release", v.release));
    v.vibratoRate = j.value("vibratoRate", v.vibratoRate);
    v.vibratoDepth = j.value("vibratoDepth", v.vibratoDepth);
    v.lowpass = std::clamp(j.value("lowpass", v.lowpass), 0.001, 1.0);
}

// Gain at t seconds into the voice. With length 0.08, attack 0.005, decay 0.03, sustain 0.5 and
// release 0.04, t = 0.02 is halfway through the decay and gives 0.75. At t = 0.06 the sustain of
// 0.5 is halved by the release to 0.25. Without a decay the level stays at 1 and sustain is not
// used.
double Envelope(const Voice& v, double t) {
    double a;
    if (v.attack > 0 && t < v.attack)
        a = t / v.attack;
    else if (v.decay > 0 && t < v.attack + v.decay)
        a = 1.0 - (1.0 - v.sustain) * (t - v.attack) / v.decay;
    else
        a = v.decay > 0 ? v.sustain : 1.0;
    // The release is a factor on top of the other stages and ends exactly at length, so it
    // shortens the held part instead of adding a tail.
    if (v.release > 0) a *= std::clamp((v.length - t) / v.release, 0.0, 1.0);
    return a;
}

void RenderVoice(const Voice& v, std::vector<double>& mix, int rate, uint32_t seed) {
    if (v.length <= 0 || v.freq < 0) return;
    size_t first = static_cast<size_t>(std::llround(v.start * rate));
    size_t count = static_cast<size_t>(std::llround(v.length * rate));
    double phase = 0, filtered = 0;
    // The xorshift below would stay at 0 forever if it started there, so a zero seed is replaced.
    uint32_t noise = seed ? seed : 0x9E3779B9u;
    bool glide = v.freqEnd > 0 && v.freq > 0;
    for (size_t i = 0; i < count && first + i < mix.size(); ++i) {
        double t = static_cast<double>(i) / rate;
        // The glide is exponential, covering equal musical intervals in equal times: 880 to 440
        // passes about 622 Hz halfway, not 660.
        double f = glide ? v.freq * std::pow(v.freqEnd / v.freq, t / v.length) : v.freq;
        if (v.vibratoDepth > 0) f *= 1.0 + v.vibratoDepth * std::sin(kTwoPi * v.vibratoRate * t);
        // Phase counts cycles and is summed sample by sample, so a glide or vibrato bends the wave
        // without jumps. Dropping the whole part keeps it in 0 to 1, as the wave shapes below
        // expect.
        phase += f / rate;
        phase -= std::floor(phase);
        double s;
        if (v.wave == "square")
            s = phase < v.duty ? 1.0 : -1.0;
        else if (v.wave == "triangle")
            s = 1.0 - 4.0 * std::fabs(phase - 0.5);
        else if (v.wave == "saw")
            s = 2.0 * phase - 1.0;
        else if (v.wave == "noise") {
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            s = static_cast<double>(noise) / 2147483648.0 - 1.0;
        } else
            s = std::sin(kTwoPi * phase);
        // One-pole low-pass: at 1 the output equals s, at 0.25 it moves a quarter of the way
        // towards s each sample.
        filtered += v.lowpass * (s - filtered);
        mix[first + i] += filtered * v.volume * Envelope(v, t);
    }
}

// "C5:1 E5:0.5 -:1" into voices, one per note.
void ReadMelody(const nlohmann::ordered_json& j, std::vector<Voice>& out, const std::string& name) {
    Voice base;
    base.release = 0.05;
    ReadEnvelope(j, base);
    double bpm = j.value("bpm", 120.0);
    // Seconds per beat, 0.5 at 120 bpm. A tempo of zero or less falls back to the same 0.5.
    double beat = bpm > 0 ? 60.0 / bpm : 0.5;
    double gate = std::clamp(j.value("gate", 0.9), 0.05, 1.0);
    double at = j.value("start", 0.0);
    int transpose = j.value("transpose", 0);
    std::istringstream notes(j.value("notes", std::string()));
    std::string token;
    while (notes >> token) {
        auto colon = token.find(':');
        // Without a colon, find returns npos and substr takes the whole token, so "C5" is a note
        // of one beat.
        std::string note = token.substr(0, colon);
        double beats = 1;
        if (colon != std::string::npos) {
            try {
                beats = std::stod(token.substr(colon + 1));
            } catch (...) {
                Log::Warning("[Audio] " + name + ": bad note length in \"" + token + "\"");
            }
        }
        if (note != "-") {
            float f = AudioSynth::NoteFrequency(note);
            if (f <= 0)
                Log::Warning("[Audio] " + name + ": unknown note \"" + note + "\"");
            else {
                Voice v = base;
                v.start = at;
                // The gate shortens only the sounding part. At 120 bpm and gate 0.9, "E5:0.5"
                // sounds for 0.225 s while the next note starts after 0.25 s.
                v.length = beats * beat * gate;
                v.freq = f * std::pow(2.0, transpose / 12.0);
                out.push_back(v);
            }
        }
        // Time moves on for rests and unknown notes too, so a bad name leaves a gap and the later
        // notes keep their places.
        at += beats * beat;
    }
}

}  // namespace

float AudioSynth::NoteFrequency(const std::string& note) {
    // Semitones from the A of the same octave.
    static const std::map<char, int> kSteps{{'C', -9}, {'D', -7}, {'E', -5}, {'F', -4},
                                            {'G', -2}, {'A', 0},  {'B', 2}};
    if (note.size() < 2) return 0;
    auto it = kSteps.find(note[0]);
    if (it == kSteps.end()) return 0;
    int semis = it->second;
    size_t i = 1;
    if (note[i] == '#')
        semis += 1, ++i;
    else if (note[i] == 'b')
        semis -= 1, ++i;
    // The octave must be one digit and the last character, so "C" with an accidental but no
    // octave, or "C10", gives 0.
    if (i >= note.size() || !std::isdigit(static_cast<unsigned char>(note[i])) || i + 1 != note.size())
        return 0;
    int octave = note[i] - '0';
    // C5 is -9 + 12 = 3 semitones above A4, about 523.25 Hz.
    return static_cast<float>(440.0 * std::pow(2.0, (semis + (octave - 4) * 12) / 12.0));
}

std::shared_ptr<AudioClip> AudioSynth::Describe(const nlohmann::ordered_json& d, const std::string& name) {
    if (!d.is_object()) {
        Log::Warning("[Audio] " + name + ": the description is not a JSON object");
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->music = d.value("kind", std::string("effect")) == "music";
    clip->sampleRate = std::clamp(d.value("sampleRate", 44100), 8000, 96000);
    double duration = d.value("duration", 0.0);
    // Written as a negation so that NaN is refused too.
    if (!(duration > 0) || duration > 600) {
        Log::Warning("[Audio] " + name + ": the duration must be between 0 and 600 seconds");
        return nullptr;
    }
    std::vector<Voice> voices;
    double gain = 0;
    try {
        if (d.contains("voices"))
            for (const auto& j : d["voices"]) {
                Voice v;
                ReadEnvelope(j, v);
                v.start = std::max(0.0, j.value("start", 0.0));
                v.length = j.value("length", duration - v.start);
                v.freq = j.value("freq", 440.0);
                v.freqEnd = j.value("freqEnd", 0.0);
                voices.push_back(v);
            }
        if (d.contains("melodies"))
            for (const auto& j : d["melodies"]) ReadMelody(j, voices, name);
        gain = std::clamp(d.value("gain", 0.8), 0.05, kMaxGain);
    } catch (const std::exception& e) {
        Log::Warning("[Audio] " + name + ": " + e.what());
        return nullptr;
    }
    clip->frames = static_cast<size_t>(std::llround(duration * clip->sampleRate));
    // The closure copies the frame count and rate instead of holding the clip. A shared pointer to
    // the clip inside its own render function would be a cycle that never frees.
    clip->render = [voices = std::move(voices), frames = clip->frames, rate = clip->sampleRate, gain, name] {
        std::vector<double> mix(frames, 0.0);
        uint32_t seed = 1;
        // Each voice gets its own seed, so two noise voices differ, yet a description gives the
        // same noise each time it is rendered.
        for (const auto& v : voices) RenderVoice(v, mix, rate, seed++ * 2654435761u);
        double peak = 0;
        for (double s : mix) peak = std::max(peak, std::fabs(s));
        std::vector<int16_t> samples;
        // Checked before the division below, which a peak near zero would blow up.
        if (peak <= 1e-9) {
            Log::Warning("[Audio] " + name + ": the description renders to silence");
            return samples;
        }
        // A peak of 2.0 with gain 0.8 gives a scale of 0.4, so the loudest sample becomes 26214.
        double scale = gain / peak;
        samples.resize(mix.size());
        for (size_t i = 0; i < mix.size(); ++i)
            samples[i] = static_cast<int16_t>(std::lround(std::clamp(mix[i] * scale, -1.0, 1.0) * 32767.0));
        return samples;
    };
    return clip;
}

std::shared_ptr<AudioClip> AudioSynth::Render(const nlohmann::ordered_json& d, const std::string& name) {
    auto clip = Describe(d, name);
    if (!clip || clip->Samples().empty()) return nullptr;
    return clip;
}

}  // namespace engine
