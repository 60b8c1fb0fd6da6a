/*
 * Exercises sound from JSON description to playing voice: the synth renders a description into
 * samples, the clip library hands clips out by name or path, and AudioSource components play them
 * through a backend. NullAudioBackend plays without a device and records play, stop and volume
 * events, which the fixture's tests read back. Those tests step a Runtime, because the end of a
 * one-shot, a written field and a destroyed source are checked after a frame has run. Tests that
 * touch the clip library reset it at the end, so that no clip it keeps reaches the next test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"

using namespace engine;

namespace {

std::shared_ptr<const AudioClip> Beep(float seconds = 0.5f) {
    auto d = nlohmann::ordered_json::parse(R"({"duration": 0.5, "voices": [{"wave": "sine", "freq": 440}]})");
    // Replaces the 0.5 in the text, so Beep(0.1f) renders a tenth of a second of the same 440 Hz
    // sine.
    d["duration"] = seconds;
    auto clip = AudioSynth::Render(d, "beep");
    return clip;
}

// Root mean square of the samples, scaled so that full scale is about 1: a clip of constant 16384
// gives 0.5. The sum is a double because squares of 16-bit samples soon outgrow an int. The clip
// must not be empty, or the division is 0 / 0.
double Rms(const AudioClip& c) {
    double sum = 0;
    for (int16_t s : c.samples) sum += static_cast<double>(s) * s;
    return std::sqrt(sum / static_cast<double>(c.samples.size())) / 32768.0;
}

TEST(AudioSynthTest, EveryAuthoredSoundRendersToItsLengthAudibleAndUnclipped) {
    LogCapture logs;
    int count = 0;
    for (const auto& file : std::filesystem::directory_iterator(Application::AssetsDir() + "/audio")) {
        if (file.path().extension() != ".json") continue;
        std::string name = file.path().stem().string();
        SCOPED_TRACE(name);
        std::ifstream in(file.path());
        auto json = nlohmann::ordered_json::parse(in);
        auto clip = AudioClipLibrary::Get(name);
        ASSERT_NE(clip, nullptr);
        // The tolerance is the length of one sample, as a clip holds a whole number of them.
        EXPECT_NEAR(clip->Length(), json["duration"].get<double>(), 1.0 / clip->sampleRate);
        EXPECT_GT(Rms(*clip), 0.02);
        int16_t peak = 0;
        for (int16_t s : clip->samples) peak = std::max<int16_t>(peak, static_cast<int16_t>(std::abs(s)));
        // The limit works out at 29491, which is 0.9 of full scale with one step of room for
        // rounding.
        EXPECT_LE(peak, static_cast<int16_t>(0.9 * 32767 + 1));
        EXPECT_GT(peak, 1000);
        ++count;
    }
    // Keeps the loop from passing on a folder that is empty or nearly so.
    EXPECT_GE(count, 15);
    EXPECT_EQ(logs.Count(LogLevel::Warning), 0);
    AudioClipLibrary::Reset();
}

// A sound costs nothing until something needs its samples: a backend without a device plays
// it by its length alone.
TEST(AudioSynthTest, DescribedClipsRenderWhenTheirSamplesAreFirstNeeded) {
    auto clip = AudioClipLibrary::FromPath("audio/Main.json", "Main");
    ASSERT_NE(clip, nullptr);
    EXPECT_FALSE(clip->Rendered());
    // Taken before rendering, so the comparison further down checks the length worked out from the
    // description against the samples really made.
    const size_t frames = clip->FrameCount();
    EXPECT_GT(clip->Length(), 1.0f);

    NullAudioBackend null;
    EXPECT_NE(null.Play(clip, 1, 1, true), 0);
    EXPECT_FALSE(clip->Rendered());

    const auto& samples = clip->Samples();
    EXPECT_TRUE(clip->Rendered());
    EXPECT_EQ(samples.size(), frames);
    // Compares addresses, not contents: a second rendering into a new buffer would fail here even
    // with equal samples.
    EXPECT_EQ(&clip->Samples(), &samples);  // rendered once, then kept
    EXPECT_EQ(AudioClipLibrary::FromPath("audio/Main.json", "Main"), clip);

    // The same sound rendered at once gives the same samples.
    std::ifstream in(Application::AssetsDir() + "/audio/Main.json");
    EXPECT_EQ(AudioSynth::Render(nlohmann::ordered_json::parse(in), "Main")->samples, samples);
    AudioClipLibrary::Reset();
}

TEST(AudioSynthTest, NotesBadDescriptionsAndUnsafeNames) {
    EXPECT_NEAR(AudioSynth::NoteFrequency("A4"), 440.0f, 1e-3f);
    // C5 lies three semitones above A4, 440 * 2^(3/12) = 523.251, and Bb3 eleven below, 440 *
    // 2^(-11/12) = 233.082. A name that is no note gives 0.
    EXPECT_NEAR(AudioSynth::NoteFrequency("C5"), 523.251f, 1e-2f);
    EXPECT_NEAR(AudioSynth::NoteFrequency("Bb3"), 233.082f, 1e-2f);
    EXPECT_EQ(AudioSynth::NoteFrequency("H2"), 0.0f);
    LogCapture logs;
    EXPECT_EQ(AudioSynth::Render(nlohmann::ordered_json::parse(R"({"duration": 0})"), "x"), nullptr);
    EXPECT_EQ(AudioSynth::Render(nlohmann::ordered_json::parse(R"({"duration": 1, "voices": []})"), "silent"),
              nullptr);
    EXPECT_EQ(AudioClipLibrary::Get("../audio/Button"), nullptr);
    EXPECT_EQ(AudioClipLibrary::Get("NoSuchSound"), nullptr);
    // The two refused descriptions and the two refused names make four. The bad note above came
    // before the capture and is not counted.
    EXPECT_EQ(logs.Count(LogLevel::Warning), 4);
    AudioClipLibrary::Reset();
}

// Puts a recording backend in place for each test. Audio owns it after the move; rec is only a
// view and is valid until the backend is replaced or reset. TearDown runs after the test body, so
// a Runtime local to the body is gone before the backend is.
struct AudioFixture : ::testing::Test {
    NullAudioBackend* rec = nullptr;
    void SetUp() override {
        auto b = std::make_unique<NullAudioBackend>();
        rec = b.get();
        Audio::SetBackend(std::move(b));
    }
    void TearDown() override { Audio::Reset(); }
};

TEST_F(AudioFixture, NullBackendRecordsMusicMuteAndOneShots) {
    Runtime rt;
    SceneObject* o = rt.CreateObject("sound");
    auto* music = o->AddComponent<AudioSource>();
    auto* sfx = o->AddComponent<AudioSource>();
    music->loop = true;
    music->clip = Beep();
    music->SetVolume(0.5f);
    music->Play();
    music->SetMute(true);  // keeps playing, silently
    sfx->SetMute(true);
    sfx->PlayOneShot(Beep(0.1f), 1.0f);
    EXPECT_TRUE(music->IsPlaying());
    music->SetMute(false);

    auto plays = rec->EventsOf(AudioEventKind::Play);
    // Muting does not drop a play, so both sources show up, in the order they were started.
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].clip, "beep");
    EXPECT_TRUE(plays[0].loop);
    EXPECT_FLOAT_EQ(plays[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(plays[1].volume, 0.0f);  // muted effects still play
    auto volumes = rec->EventsOf(AudioEventKind::Volume);
    // Only the music's mute and unmute while it sounds are recorded. Its SetVolume came before
    // Play and the effect was muted before it had a voice, so neither adds an event.
    ASSERT_EQ(volumes.size(), 2u);
    EXPECT_FLOAT_EQ(volumes[0].volume, 0.0f);
    EXPECT_FLOAT_EQ(volumes[1].volume, 0.5f);
    EXPECT_TRUE(rec->EventsOf(AudioEventKind::Stop).empty());

    // The one-shot ends after its length; the loop goes on until stopped.
    for (int i = 0; i < 10; ++i) rt.Step();
    // The ten frames must cover the 0.1 s of the one-shot; what is left is the looping music.
    EXPECT_EQ(rec->PlayingCount(), 1u);
    music->Stop();
    EXPECT_EQ(rec->PlayingCount(), 0u);
}

TEST_F(AudioFixture, VolumesAreClampedAndADestroyedSourceStopsItsVoices) {
    Runtime rt;
    SceneObject* o = rt.CreateObject("burn");
    auto* src = o->AddComponent<AudioSource>();
    src->clip = Beep();
    src->loop = true;
    // Written to the field, past any setter, so the clamp has to happen on the way to the backend:
    // 3 arrives as 1, and the one-shot's -0.5 as 0.
    src->volume = 3;
    src->Play();
    src->PlayOneShot(Beep(0.2f), -0.5f);
    auto plays = rec->EventsOf(AudioEventKind::Play);
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_FLOAT_EQ(plays[0].volume, 1.0f);
    EXPECT_FLOAT_EQ(plays[1].volume, 0.0f);
    src->volume = 0.25f;  // a field write reaches the voice in the next frame
    rt.Step();
    EXPECT_FLOAT_EQ(rec->VolumeOf(plays[0].voice), 0.25f);
    Destroy(o);
    // The voices are counted after one more frame, which leaves room for a destruction that is
    // carried out during the step.
    rt.Step();
    EXPECT_EQ(rec->PlayingCount(), 0u);
}

TEST(SdlMixerBackendTest, PlaysOnTheDummyDevice) {
    // Has to come before the backend is created, because SDL reads the variable when it picks its
    // audio driver.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    LogCapture logs;
    auto backend = CreateSdlMixerBackend();
    if (!backend) GTEST_SKIP() << "no SDL audio driver here";
    int voice = backend->Play(Beep(), 0.5f, 1.0f, true);
    ASSERT_NE(voice, 0);
    EXPECT_TRUE(backend->IsPlaying(voice));
    int pitched = backend->Play(Beep(0.2f), 1.0f, 1.5f, false);
    EXPECT_NE(pitched, 0);
    backend->SetVolume(voice, 0.1f);
    backend->Stop(voice);
    EXPECT_FALSE(backend->IsPlaying(voice));
    // Nothing is asserted here: the update only has to get through with one voice stopped by hand
    // and another that was started at 1.5 times the pitch.
    backend->Update(0.1f);
}

}  // namespace
