#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/UnicodeScript.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// One stretch of a line drawn with one font, in one script and one direction.
struct FontRun {
    std::string text;  // UTF-8 in reading order, without direction marks
    int face = 0;      // index into FontLibrary::Faces()
    Script script = Script::Common;
    bool rightToLeft = false;
};

// The game's fonts, opened per face, pixel size and style through SDL_ttf, which shapes with
// HarfBuzz. Each script has its own chain of faces; a character takes the first face of its
// chain that has it. The font renderer needs no window, so headless runs measure with the same
// fonts; when the main face cannot be opened, widths are approximated from the character classes.
class FontLibrary {
public:
    static constexpr const char* DefaultFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    struct Face {
        std::string name;
        std::string path;
        std::string boldPath;  // empty: bold is drawn from the regular face
    };
    // Faces in a fixed order; the first is the main face (its line height is the game's).
    static const std::vector<Face>& Faces();
    // Indexes into Faces(), first choice first, for a script in a language (a language code such
    // as "ja"; Han characters follow the language).
    static std::vector<int> Chain(Script script, std::string_view language);

    static const std::string& FontPath();
    // Replaces the main face's file (tests).
    static void SetFontPath(std::string path);
    // The language the next texts are in, for the faces Han characters take.
    static void SetLanguage(std::string language);
    static const std::string& Language();

    // Whether the main face is open (tries once per path).
    static bool Available();
    // Null when the face is not available. style: 1 bold, 2 italic.
    static TTF_Font* Get(int pixelSize, int style = 0);
    static TTF_Font* Get(int face, int pixelSize, int style);
    // The face a character is drawn with in the current language, or -1 when none has it.
    static int FaceFor(char32_t c);
    static int FaceFor(char32_t c, Script script, std::string_view language);
    // A line of valid UTF-8 cut into runs, left to right as drawn.
    static std::vector<FontRun> Runs(std::string_view line);
    // Sets a face's shaping for a run (script and direction); false without HarfBuzz.
    static bool PrepareForRun(TTF_Font* font, const FontRun& run);
    // Width of one line of valid UTF-8, in pixels at that size.
    static float Width(std::string_view text, int pixelSize, int style = 0);
    // Distance between two lines' tops at that size.
    static float LineHeight(int pixelSize);
    // Whether some face draws the character.
    static bool HasGlyph(char32_t c);
    // Closes every font; the next use opens them again.
    static void Reset();
};

}  // namespace engine
