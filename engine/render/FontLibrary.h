#pragma once
#include <string>
#include <string_view>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// The game's one font, opened per pixel size and style through SDL_ttf (HarfBuzz shaping). The
// font renderer needs no window, so headless runs measure with the same font; when it cannot be
// opened, widths are approximated from the character classes.
class FontLibrary {
public:
    static constexpr const char* DefaultFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    static const std::string& FontPath();
    static void SetFontPath(std::string path);
    // Whether the font file is open (tries once per path).
    static bool Available();
    // Null when the font is not available. style: 1 bold, 2 italic.
    static TTF_Font* Get(int pixelSize, int style = 0);
    // Width of one line of valid UTF-8, in pixels at that size.
    static float Width(std::string_view text, int pixelSize, int style = 0);
    // Distance between two lines' tops at that size.
    static float LineHeight(int pixelSize);
    static bool HasGlyph(char32_t c);
    // Closes every font; the next use opens them again.
    static void Reset();
};

}  // namespace engine
