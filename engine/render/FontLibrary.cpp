/*
 * Chooses a font face for each character, cuts lines into runs that a single face can shape, and
 * measures them, opening SDL_ttf fonts on demand. Width takes its pieces from Runs, Runs asks
 * FaceFor about the characters, and FaceFor walks the Chain until Provides finds the glyph in an
 * opened face. Fonts, widths and face choices are cached in one shared State until Reset. Fonts
 * returned by Get belong to that cache: callers must not close them, nor keep them past Reset or
 * SetFontPath.
 */
#include "engine/render/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/text/Bidi.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {
// The values index Faces(), so both must keep the same order and a new face has to be added to
// both.
enum FaceIndex { MainFace, JapaneseFace, DevanagariFace, ThaiFace, ArabicFace, DejaVuFace };

// Tried without available means that opening failed; FaceAvailable then answers false without
// another attempt until Reset.
struct FaceState {
    bool tried = false;
    bool available = false;
};

// Fonts are keyed by (face, pixel size, style) and widths by (text, pixel size, style, language).
// A face of -1 in faceOf records that no face has the character, so the search is not repeated.
struct State {
    std::string path = FontLibrary::DefaultFontPath;
    std::string language;
    bool weInitialised = false;
    std::map<int, FaceState> faces;
    std::map<std::tuple<int, int, int>, TTF_Font*> fonts;
    std::map<std::tuple<std::string, int, int, std::string>, float> widths;
    std::map<std::pair<char32_t, int>, int> faceOf;  // (character, chain key) -> face
};
// Never destroyed: open fonts stay reachable until the process ends instead of being dropped
// by static destruction.
State& S() {
    static State* s = new State;
    return *s;
}
// Sizes are clamped before they enter a cache key, so 0 and 1 share an entry, as do 512 and 900.
int ClampSize(int s) {
    return std::clamp(s, 1, 512);
}

// Direction controls and combining marks add nothing. At size 20, "a b" gives 11 + 6 + 11 = 28,
// and one wide character gives 20.
float ApproximateWidth(std::string_view text, int size) {
    float w = 0;
    for (char32_t c : Utf8::Decode(text)) {
        if (UnicodeScript::IsBidiControl(c) || UnicodeScript::IsMark(c))
            continue;
        else if (c == ' ')
            w += 0.3f * size;
        else if (Utf8::IsWide(c))
            w += 1.0f * size;
        else
            w += 0.55f * size;
    }
    return w;
}

bool StartRenderer() {
    State& s = S();
    // When SDL_ttf is already running, weInitialised stays as it is, so Reset stops the renderer
    // only if it was started here.
    if (TTF_WasInit()) return true;
    if (TTF_Init() != 0) {
        Log::Warning(std::string("[Font] The font renderer did not start; text sizes are estimated: ") +
                     TTF_GetError());
        return false;
    }
    s.weInitialised = true;
    return true;
}

// SetFontPath stores the new file in State::path and not in Faces(), so the main face's file has
// to be looked up through here.
const std::string& PathOf(int face) {
    return face == MainFace ? S().path : FontLibrary::Faces()[static_cast<size_t>(face)].path;
}

// Opens a face once at 16 px to learn whether it is there.
bool FaceAvailable(int face) {
    State& s = S();
    FaceState& f = s.faces[face];
    if (f.tried) return f.available;
    // Set before the attempt, so a missing file costs one open and one warning instead of one for
    // each character looked up.
    f.tried = true;
    if (face < 0 || face >= static_cast<int>(FontLibrary::Faces().size()) || !StartRenderer()) return false;
    TTF_Font* probe = TTF_OpenFont(PathOf(face).c_str(), 16);
    if (!probe) {
        const std::string what =
            face == MainFace ? "; text sizes are estimated: " : "; its scripts fall back: ";
        Log::Warning("[Font] Could not open " + PathOf(face) + what + TTF_GetError());
        return false;
    }
    // The probe stays open as the regular 16 px font: Get returns it for that size and style, and
    // Provides looks up glyphs in it.
    s.fonts[{face, 16, 0}] = probe;
    f.available = true;
    return true;
}

bool Provides(int face, char32_t c) {
    if (!FaceAvailable(face)) return false;
    TTF_Font* f = S().fonts[{face, 16, 0}];
    return f && TTF_GlyphIsProvided32(f, static_cast<Uint32>(c)) != 0;
}

bool IsJapanese(std::string_view language) {
    return language == "ja";
}

}  // namespace

const std::vector<FontLibrary::Face>& FontLibrary::Faces() {
    static const std::vector<Face> faces = {
        {"WenQuanYi Micro Hei", DefaultFontPath, ""},
        {"VL Gothic", "/usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf", ""},
        {"Noto Sans Devanagari UI", "/usr/share/fonts/truetype/noto/NotoSansDevanagariUI-Regular.ttf",
         "/usr/share/fonts/truetype/noto/NotoSansDevanagariUI-Bold.ttf"},
        {"Noto Sans Thai UI", "/usr/share/fonts/truetype/noto/NotoSansThaiUI-Regular.ttf",
         "/usr/share/fonts/truetype/noto/NotoSansThaiUI-Bold.ttf"},
        {"Noto Sans Arabic UI", "/usr/share/fonts/truetype/noto/NotoSansArabicUI-Regular.ttf",
         "/usr/share/fonts/truetype/noto/NotoSansArabicUI-Bold.ttf"},
        {"DejaVu Sans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
         "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
    };
    return faces;
}

std::vector<int> FontLibrary::Chain(Script script, std::string_view language) {
    // With the general faces appended, Han in "ja" gives JapaneseFace, MainFace, DejaVuFace, and
    // Thai gives ThaiFace, MainFace, DejaVuFace, JapaneseFace.
    std::vector<int> chain;
    switch (script) {
        case Script::Han:
            chain = IsJapanese(language) ? std::vector<int>{JapaneseFace, MainFace}
                                         : std::vector<int>{MainFace, JapaneseFace};
            break;
        case Script::Hiragana:
        case Script::Katakana:
            chain = {JapaneseFace, MainFace};
            break;
        case Script::Devanagari:
            chain = {DevanagariFace};
            break;
        case Script::Thai:
            chain = {ThaiFace};
            break;
        case Script::Arabic:
            chain = {ArabicFace, DejaVuFace};
            break;
        case Script::Hebrew:
            chain = {DejaVuFace};
            break;
        default:
            chain = {MainFace, DejaVuFace};
            break;
    }
    // Whatever a script's own faces lack, the general ones may still have.
    for (int f : {MainFace, DejaVuFace, JapaneseFace})
        if (std::find(chain.begin(), chain.end(), f) == chain.end()) chain.push_back(f);
    return chain;
}

const std::string& FontLibrary::FontPath() {
    return S().path;
}

void FontLibrary::SetFontPath(std::string path) {
    // Reset empties the language too, so a caller that needs one must set it again after changing
    // the path.
    Reset();
    S().path = std::move(path);
}

void FontLibrary::SetLanguage(std::string language) {
    State& s = S();
    if (s.language == language) return;
    s.language = std::move(language);
    // The faceOf cache can stay, because its key already tells Japanese from the other languages.
    s.widths.clear();
}

const std::string& FontLibrary::Language() {
    return S().language;
}

bool FontLibrary::Available() {
    return FaceAvailable(MainFace);
}

TTF_Font* FontLibrary::Get(int pixelSize, int style) {
    return Get(MainFace, pixelSize, style);
}

TTF_Font* FontLibrary::Get(int face, int pixelSize, int style) {
    // This also rejects an index outside Faces(), which keeps the indexing further down in range.
    if (!FaceAvailable(face)) return nullptr;
    pixelSize = ClampSize(pixelSize);
    State& s = S();
    auto key = std::make_tuple(face, pixelSize, style);
    if (auto it = s.fonts.find(key); it != s.fonts.end()) return it->second;
    const Face& info = Faces()[static_cast<size_t>(face)];
    const bool ownBold = (style & 1) && !info.boldPath.empty();
    TTF_Font* f = nullptr;
    if (ownBold) f = TTF_OpenFont(info.boldPath.c_str(), pixelSize);
    if (!f) f = TTF_OpenFont(PathOf(face).c_str(), pixelSize);
    if (!f) return nullptr;
    int ttfStyle = TTF_STYLE_NORMAL;
    // SDL_ttf thickens the glyphs only for a face that lists no bold file; a real bold cut would
    // otherwise be emboldened twice.
    if ((style & 1) && !ownBold) ttfStyle |= TTF_STYLE_BOLD;
    if (style & 2) ttfStyle |= TTF_STYLE_ITALIC;
    TTF_SetFontStyle(f, ttfStyle);
    s.fonts[key] = f;
    return f;
}

int FontLibrary::FaceFor(char32_t c) {
    return FaceFor(c, UnicodeScript::Of(c), S().language);
}

int FontLibrary::FaceFor(char32_t c, Script script, std::string_view language) {
    State& s = S();
    // The language changes a chain only when it is Japanese, so one bit is enough: a script of
    // value 3 gives key 7 for "ja" and 6 for any other language.
    const int chainKey = static_cast<int>(script) * 2 + (IsJapanese(language) ? 1 : 0);
    auto key = std::make_pair(c, chainKey);
    if (auto it = s.faceOf.find(key); it != s.faceOf.end()) return it->second;
    int chosen = -1;
    for (int f : Chain(script, language))
        if (Provides(f, c)) {
            chosen = f;
            break;
        }
    // Past the limit the whole cache is dropped, and this is done before the insertion so that the
    // newest result is kept.
    if (s.faceOf.size() > 100000) s.faceOf.clear();
    s.faceOf.emplace(key, chosen);
    return chosen;
}

std::vector<FontRun> FontLibrary::Runs(std::string_view line) {
    std::u32string u = Utf8::Decode(line);
    const size_t n = u.size();
    // Digits, punctuation and spaces take the script around them; marks that of their letter.
    std::vector<Script> script(n);
    for (size_t i = 0; i < n; ++i) {
        script[i] = UnicodeScript::Of(u[i]);
        // A mark copies the script already settled for the character before it, so several marks
        // in a row follow the same letter. A mark that opens the line has nothing to follow and
        // counts as Common.
        if (script[i] == Script::Inherited) script[i] = i ? script[i - 1] : Script::Common;
    }
    // Going forward, neutral characters take the script before them: digits after a Thai letter
    // become Thai.
    Script last = Script::Common;
    for (size_t i = 0; i < n; ++i) {
        if (script[i] != Script::Common)
            last = script[i];
        else
            script[i] = last;
    }
    // Going backward reaches what is still Common, namely the characters before the first letter,
    // such as an opening bracket. A line without letters stays Common throughout.
    last = Script::Common;
    for (size_t i = n; i > 0; --i) {
        if (script[i - 1] != Script::Common)
            last = script[i - 1];
        else
            script[i - 1] = last;
    }
    const std::string& language = S().language;
    std::vector<int> face(n, MainFace);
    for (size_t i = 0; i < n; ++i) {
        // A mark keeps its letter's face even when another face would have been chosen for it,
        // because a mark placed in a different run could not be shaped onto its letter.
        if (i && UnicodeScript::IsMark(u[i])) {
            face[i] = face[i - 1];
            continue;
        }
        int f = FaceFor(u[i], script[i], language);
        // Runs never carry -1, so their face can index Faces() directly.
        face[i] = f < 0 ? MainFace : f;
    }

    std::vector<FontRun> out;
    for (const Bidi::Run& run : Bidi::VisualRuns(u)) {
        std::vector<FontRun> pieces;
        for (size_t i = run.begin; i < run.end; ++i) {
            if (UnicodeScript::IsBidiControl(u[i])) continue;
            if (pieces.empty() || pieces.back().face != face[i] || pieces.back().script != script[i])
                pieces.push_back({"", face[i], script[i], run.rightToLeft});
            Utf8::Append(pieces.back().text, u[i]);
        }
        // The text inside a piece stays in reading order for the shaper. In a right-to-left run
        // the piece read first stands rightmost, so only the order of the pieces is turned round.
        if (run.rightToLeft) std::reverse(pieces.begin(), pieces.end());
        for (auto& p : pieces) out.push_back(std::move(p));
    }
    return out;
}

// Direction and script remain set on the font, which the cache shares between runs, so this has to
// be called before each run is measured or drawn.
bool FontLibrary::PrepareForRun(TTF_Font* font, const FontRun& run) {
    if (!font) return false;
    bool ok = TTF_SetFontDirection(font, run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR) == 0;
    return TTF_SetFontScriptName(font, UnicodeScript::Tag(run.script)) == 0 && ok;
}

float FontLibrary::Width(std::string_view text, int pixelSize, int style) {
    if (text.empty()) return 0;
    pixelSize = ClampSize(pixelSize);
    State& s = S();
    auto key = std::make_tuple(std::string(text), pixelSize, style, s.language);
    if (auto it = s.widths.find(key); it != s.widths.end()) return it->second;
    float w = 0;
    if (!Available()) {
        w = ApproximateWidth(text, pixelSize);
    } else {
        for (const FontRun& run : Runs(text)) {
            TTF_Font* f = Get(run.face, pixelSize, style);
            int iw = 0, ih = 0;
            PrepareForRun(f, run);
            // A run whose font is missing or cannot be measured is estimated on its own, while the
            // other runs keep their measured widths.
            if (f && TTF_SizeUTF8(f, run.text.c_str(), &iw, &ih) == 0)
                w += static_cast<float>(iw);
            else
                w += ApproximateWidth(run.text, pixelSize);
        }
    }
    if (s.widths.size() > 50000) s.widths.clear();
    s.widths.emplace(std::move(key), w);
    return w;
}

float FontLibrary::LineHeight(int pixelSize) {
    pixelSize = ClampSize(pixelSize);
    if (TTF_Font* f = Get(pixelSize, 0)) return static_cast<float>(TTF_FontLineSkip(f));
    // Without a font, size 20 gives a line height of 24.
    return std::round(pixelSize * 1.2f);
}

bool FontLibrary::HasGlyph(char32_t c) {
    if (FaceFor(c) >= 0) return true;
    // Marks and shared signs are drawn with the face of the letters around them.
    for (int f = 0; f < static_cast<int>(Faces().size()); ++f)
        if (Provides(f, c)) return true;
    return false;
}

void FontLibrary::Reset() {
    State& s = S();
    // Fonts must be closed before TTF_Quit takes down the library they depend on. The font path is
    // left alone, so a replaced main face is still in force after a reset.
    for (auto& [k, f] : s.fonts) TTF_CloseFont(f);
    s.fonts.clear();
    s.widths.clear();
    s.faceOf.clear();
    s.faces.clear();
    s.language.clear();
    if (s.weInitialised) TTF_Quit();
    s.weInitialised = false;
}

}  // namespace engine

namespace engine {
namespace {
// The initialiser runs at program start, so the reset is enrolled without any explicit call.
[[maybe_unused]] const bool kResetRegistered =
    World::OnReset("engine::FontLibrary::Reset", World::Layer::Engine, [] { FontLibrary::Reset(); });
}  // namespace
}  // namespace engine
