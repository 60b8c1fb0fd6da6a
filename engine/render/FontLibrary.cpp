#include "engine/render/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {
struct State {
    std::string path = FontLibrary::DefaultFontPath;
    bool tried = false;
    bool available = false;
    bool weInitialised = false;
    std::map<std::pair<int, int>, TTF_Font*> fonts;
    std::map<std::tuple<std::string, int, int>, float> widths;
};
// Never destroyed: open fonts stay reachable until the process ends instead of being dropped
// by static destruction.
State& S() {
    static State* s = new State;
    return *s;
}
int ClampSize(int s) {
    return std::clamp(s, 1, 512);
}

float ApproximateWidth(std::string_view text, int size) {
    float w = 0;
    for (char32_t c : Utf8::Decode(text)) {
        if (c == ' ')
            w += 0.3f * size;
        else if (Utf8::IsWide(c))
            w += 1.0f * size;
        else
            w += 0.55f * size;
    }
    return w;
}
}  // namespace

const std::string& FontLibrary::FontPath() {
    return S().path;
}

void FontLibrary::SetFontPath(std::string path) {
    Reset();
    S().path = std::move(path);
}

bool FontLibrary::Available() {
    State& s = S();
    if (s.tried) return s.available;
    s.tried = true;
    if (!TTF_WasInit()) {
        if (TTF_Init() != 0) {
            Log::Warning(std::string("[Font] The font renderer did not start; text sizes are estimated: ") +
                         TTF_GetError());
            return false;
        }
        s.weInitialised = true;
    }
    TTF_Font* probe = TTF_OpenFont(s.path.c_str(), 16);
    if (!probe) {
        Log::Warning("[Font] Could not open " + s.path + "; text sizes are estimated: " + TTF_GetError());
        return false;
    }
    s.fonts[{16, 0}] = probe;
    s.available = true;
    return true;
}

TTF_Font* FontLibrary::Get(int pixelSize, int style) {
    if (!Available()) return nullptr;
    pixelSize = ClampSize(pixelSize);
    State& s = S();
    auto key = std::make_pair(pixelSize, style);
    if (auto it = s.fonts.find(key); it != s.fonts.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(s.path.c_str(), pixelSize);
    if (!f) return nullptr;
    int ttfStyle = TTF_STYLE_NORMAL;
    if (style & 1) ttfStyle |= TTF_STYLE_BOLD;
    if (style & 2) ttfStyle |= TTF_STYLE_ITALIC;
    TTF_SetFontStyle(f, ttfStyle);
    s.fonts[key] = f;
    return f;
}

float FontLibrary::Width(std::string_view text, int pixelSize, int style) {
    if (text.empty()) return 0;
    pixelSize = ClampSize(pixelSize);
    State& s = S();
    auto key = std::make_tuple(std::string(text), pixelSize, style);
    if (auto it = s.widths.find(key); it != s.widths.end()) return it->second;
    float w;
    TTF_Font* f = Get(pixelSize, style);
    int iw = 0, ih = 0;
    if (f && TTF_SizeUTF8(f, std::get<0>(key).c_str(), &iw, &ih) == 0)
        w = static_cast<float>(iw);
    else
        w = ApproximateWidth(text, pixelSize);
    if (s.widths.size() > 50000) s.widths.clear();
    s.widths.emplace(std::move(key), w);
    return w;
}

float FontLibrary::LineHeight(int pixelSize) {
    pixelSize = ClampSize(pixelSize);
    if (TTF_Font* f = Get(pixelSize, 0)) return static_cast<float>(TTF_FontLineSkip(f));
    return std::round(pixelSize * 1.2f);
}

bool FontLibrary::HasGlyph(char32_t c) {
    TTF_Font* f = Get(16, 0);
    return f && TTF_GlyphIsProvided32(f, static_cast<Uint32>(c)) != 0;
}

void FontLibrary::Reset() {
    State& s = S();
    for (auto& [k, f] : s.fonts) TTF_CloseFont(f);
    s.fonts.clear();
    s.widths.clear();
    s.tried = false;
    s.available = false;
    if (s.weInitialised) TTF_Quit();
    s.weInitialised = false;
}

}  // namespace engine

namespace engine {
namespace {
[[maybe_unused]] const bool kResetRegistered =
    World::OnReset("engine::FontLibrary::Reset", World::Layer::Engine, [] { FontLibrary::Reset(); });
}  // namespace
}  // namespace engine
