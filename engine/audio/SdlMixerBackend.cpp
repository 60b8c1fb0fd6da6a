/*
 * Plays clips through SDL_mixer, with its functions looked up at run time. Play converts a clip to
 * the device's format, starts it on a free channel and hands out a new voice id. The mixer reuses
 * channels, so _owner records which id each one belongs to, and calls with an older id leave the
 * new sound alone. Converted data is shared between the cache and the voices, and Reap, run by
 * Play and Update, lets go of voices that have ended.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// SDL_mixer, loaded when a window run opens sound: a headless run never needs it, and its codec
// libraries would take longer to load than the rest of the game.
struct MixerLibrary {
    int (*OpenAudio)(int frequency, Uint16 format, int channels, int chunksize) = nullptr;
    int (*QuerySpec)(int* frequency, Uint16* format, int* channels) = nullptr;
    int (*AllocateChannels)(int numchans) = nullptr;
    int (*HaltChannel)(int channel) = nullptr;
    void (*CloseAudio)() = nullptr;
    int (*PlayChannel)(int channel, Mix_Chunk* chunk, int loops) = nullptr;
    int (*Volume)(int channel, int volume) = nullptr;
    int (*Playing)(int channel) = nullptr;
    Mix_Chunk* (*QuickLoad_RAW)(Uint8* mem, Uint32 len) = nullptr;
    void (*FreeChunk)(Mix_Chunk* chunk) = nullptr;

    // Null, with a warning, when the library or one of its functions is missing.
    static const MixerLibrary* Get() {
        // The static initialiser runs once, so a failed load is remembered as null and neither
        // retried nor warned about again.
        static const MixerLibrary* loaded = []() -> const MixerLibrary* {
            // RTLD_NOW resolves symbols here, so an unresolved one fails the load instead of a
            // later call. The handle is never closed, which keeps the function pointers valid for
            // the rest of the process.
            void* lib = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
            if (!lib) {
                const char* why = dlerror();
                Log::Warning(std::string("[Audio] SDL_mixer could not be loaded: ") + (why ? why : "?"));
                return nullptr;
            }
            static MixerLibrary api;
            bool ok = true;
            auto bind = [&](auto& fn, const char* name) {
                // The cast takes its type from the member passed in, so each declaration above
                // must match the library's real signature; the compiler cannot check it.
                fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(lib, name));
                ok = ok && fn;
            };
            bind(api.OpenAudio, "Mix_OpenAudio");
            bind(api.QuerySpec, "Mix_QuerySpec");
            bind(api.AllocateChannels, "Mix_AllocateChannels");
            bind(api.HaltChannel, "Mix_HaltChannel");
            bind(api.CloseAudio, "Mix_CloseAudio");
            bind(api.PlayChannel, "Mix_PlayChannel");
            bind(api.Volume, "Mix_Volume");
            bind(api.Playing, "Mix_Playing");
            bind(api.QuickLoad_RAW, "Mix_QuickLoad_RAW");
            bind(api.FreeChunk, "Mix_FreeChunk");
            if (!ok) {
                Log::Warning("[Audio] SDL_mixer lacks a function the game uses");
                return nullptr;
            }
            return &api;
        }();
        return loaded;
    }
};

// A clip converted to the device's format, with the chunk that points into it.
struct Chunk {
    // Mix_QuickLoad_RAW does not copy, so these bytes must outlive the chunk and must not be
    // reallocated while it exists. The destructor body runs before members are destroyed, which
    // frees the chunk first.
    std::vector<Uint8> bytes;
    Mix_Chunk* chunk = nullptr;
    ~Chunk() {
        if (chunk) MixerLibrary::Get()->FreeChunk(chunk);
    }
};

class SdlMixerBackend final : public IAudioBackend {
public:
    // Each completed step sets its flag, so after a failure partway the destructor undoes only
    // what was done.
    bool Open() {
        if (!_mix) return false;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warning(std::string("[Audio] no audio device: ") + SDL_GetError());
            return false;
        }
        _sdlInit = true;
        if (_mix->OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
            Log::Warning(std::string("[Audio] the mixer did not open: ") + SDL_GetError());
            return false;
        }
        _mixOpen = true;
        // The device may open with another rate or channel count than requested. Convert targets
        // the values read back here.
        _mix->QuerySpec(&_freq, &_format, &_channels);
        _mix->AllocateChannels(kChannels);
        _owner.assign(kChannels, 0);
        return true;
    }

    ~SdlMixerBackend() override {
        // The order matters: channels stop before the chunks they read are freed, and the chunks
        // go before the mixer and then SDL audio are closed.
        if (_mixOpen) _mix->HaltChannel(-1);
        _voices.clear();
        _cache.clear();
        if (_mixOpen) _mix->CloseAudio();
        if (_sdlInit) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    int Play(const std::shared_ptr<const AudioClip>& clip, float volume, float pitch, bool loop) override {
        // Samples() must come before Convert, because it renders a clip that has no samples yet
        // and Convert reads the samples field directly.
        if (!clip || clip->Samples().empty()) return 0;
        Reap();
        std::shared_ptr<Chunk> chunk;
        // Pitches within 0.001 of 1 share one cached conversion per clip. Others are converted for
        // each play and live only as long as their voice.
        if (std::fabs(pitch - 1.0f) < 1e-3f) {
            // The key is a bare address, so the entry also holds the clip: while it does, no other
            // clip can appear at that address. A failed conversion leaves a null chunk and is
            // tried again on the next play.
            auto& cached = _cache[clip.get()];
            if (!cached.second) cached = {clip, Convert(*clip, 1.0f)};
            chunk = cached.second;
        } else {
            chunk = Convert(*clip, pitch);
        }
        if (!chunk || !chunk->chunk) return 0;
        // Channel -1 asks for any free one, and -1 loops means forever. With all channels busy the
        // call returns -1 and Play reports 0.
        int channel = _mix->PlayChannel(-1, chunk->chunk, loop ? -1 : 0);
        if (channel < 0 || channel >= kChannels) return 0;
        // A mixer channel keeps the volume of its previous sound, so it is set for every new
        // voice.
        _mix->Volume(channel, ToMix(volume));
        int id = _next++;
        _owner[static_cast<size_t>(channel)] = id;
        _voices[id] = {channel, chunk};
        return id;
    }

    void Stop(int voice) override {
        auto it = _voices.find(voice);
        if (it == _voices.end()) return;
        // If the channel has passed to a newer voice, only the old record is dropped and the newer
        // sound plays on.
        if (Owns(it->second.channel, voice)) {
            _mix->HaltChannel(it->second.channel);
            _owner[static_cast<size_t>(it->second.channel)] = 0;
        }
        _voices.erase(it);
    }

    void SetVolume(int voice, float volume) override {
        auto it = _voices.find(voice);
        if (it != _voices.end() && Owns(it->second.channel, voice))
            _mix->Volume(it->second.channel, ToMix(volume));
    }

    bool IsPlaying(int voice) const override {
        auto it = _voices.find(voice);
        return it != _voices.end() && Owns(it->second.channel, voice) && _mix->Playing(it->second.channel);
    }

    void Update(float) override { Reap(); }
    std::string Name() const override { return "SDL_mixer"; }

private:
    static constexpr int kChannels = 32;
    struct Voice {
        int channel;
        std::shared_ptr<Chunk> chunk;
    };

    // Maps 0 to 1 onto the mixer's integer scale, where MIX_MAX_VOLUME is 128: 0.5 becomes 64.
    static int ToMix(float v) {
        return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    }
    bool Owns(int channel, int voice) const {
        return channel >= 0 && channel < kChannels && _owner[static_cast<size_t>(channel)] == voice;
    }

    // Drops voices whose channel went quiet, with the pitched copies they held.
    void Reap() {
        for (auto it = _voices.begin(); it != _voices.end();) {
            // A voice goes when its channel belongs to another id or has finished. Only in the
            // second case is the channel's owner cleared, since otherwise the newer voice would
            // lose it.
            if (!Owns(it->second.channel, it->first) || !_mix->Playing(it->second.channel)) {
                if (Owns(it->second.channel, it->first)) _owner[static_cast<size_t>(it->second.channel)] = 0;
                it = _voices.erase(it);
            } else {
                ++it;
            }
        }
    }

    std::shared_ptr<Chunk> Convert(const AudioClip& clip, float pitch) {
        // Pitch by resampling: a higher pitch plays fewer, faster samples.
        std::vector<int16_t> src;
        const std::vector<int16_t>* in = &clip.samples;
        if (pitch > 0 && std::fabs(pitch - 1.0f) >= 1e-3f) {
            // At pitch 2, 44100 samples become 22050. The result keeps at least one sample, even
            // at a very high pitch.
            size_t n = static_cast<size_t>(static_cast<double>(clip.samples.size()) / pitch);
            src.resize(std::max<size_t>(n, 1));
            for (size_t i = 0; i < src.size(); ++i) {
                // Linear interpolation between neighbours: at pitch 1.5, output sample 1 reads
                // position 1.5, the mean of samples 1 and 2. Both indexes are capped at the last
                // sample.
                double pos = static_cast<double>(i) * pitch;
                size_t a = std::min(static_cast<size_t>(pos), clip.samples.size() - 1);
                size_t b = std::min(a + 1, clip.samples.size() - 1);
                double f = pos - static_cast<double>(a);
                src[i] = static_cast<int16_t>(std::lround(clip.samples[a] * (1 - f) + clip.samples[b] * f));
            }
            in = &src;
        }
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, clip.sampleRate, _format, static_cast<Uint8>(_channels),
                              _freq) < 0) {
            Log::Warning(std::string("[Audio] cannot convert ") + clip.name + ": " + SDL_GetError());
            return nullptr;
        }
        auto chunk = std::make_shared<Chunk>();
        int len = static_cast<int>(in->size() * sizeof(int16_t));
        // SDL converts in place and may need up to len_mult times the input size on the way, so
        // the buffer is enlarged before the samples are copied in.
        chunk->bytes.resize(static_cast<size_t>(len) * static_cast<size_t>(std::max(1, cvt.len_mult)));
        std::memcpy(chunk->bytes.data(), in->data(), static_cast<size_t>(len));
        if (cvt.needed) {
            cvt.len = len;
            cvt.buf = chunk->bytes.data();
            if (SDL_ConvertAudio(&cvt) != 0) {
                Log::Warning(std::string("[Audio] cannot convert ") + clip.name + ": " + SDL_GetError());
                return nullptr;
            }
            len = cvt.len_cvt;
        }
        chunk->bytes.resize(static_cast<size_t>(len));
        // Taken after the last resize, because the chunk keeps this pointer.
        chunk->chunk = _mix->QuickLoad_RAW(chunk->bytes.data(), static_cast<Uint32>(len));
        return chunk;
    }

    const MixerLibrary* _mix = MixerLibrary::Get();
    bool _sdlInit = false, _mixOpen = false;
    int _freq = 44100, _channels = 2;
    Uint16 _format = AUDIO_S16SYS;
    // 0 marks a channel without a voice, which works because ids start at 1.
    std::vector<int> _owner;  // voice on each channel
    std::map<int, Voice> _voices;
    std::map<const AudioClip*, std::pair<std::shared_ptr<const AudioClip>, std::shared_ptr<Chunk>>> _cache;
    int _next = 1;
};

}  // namespace

namespace {
// ALSA prints its own complaints straight to stderr (e.g. on a machine without a sound card),
// which would break the one-format log. Drop them: SDL reports the failure and we log that.
extern "C" void QuietAlsaError(const char*, int, const char*, int, const char*, ...) {}
void SilenceAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    // RTLD_NOLOAD finds a copy already in the process; only if there is none is the library
    // loaded. The handle stays open because the handler is set inside that copy.
    void* lib = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!lib) lib = dlopen("libasound.so.2", RTLD_LAZY);
    if (!lib) return;
    if (auto set = reinterpret_cast<SetHandler>(dlsym(lib, "snd_lib_error_set_handler")))
        set(&QuietAlsaError);
}
}  // namespace

// ALSA is quieted first, since opening the device is what can make it print. If Open fails,
// destroying the backend releases whatever it had acquired.
std::unique_ptr<IAudioBackend> CreateSdlMixerBackend() {
    SilenceAlsa();
    auto backend = std::make_unique<SdlMixerBackend>();
    if (!backend->Open()) return nullptr;
    return backend;
}

}  // namespace engine
