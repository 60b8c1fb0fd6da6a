#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextLine {
    std::string text;
    float width = 0;
};

struct TextLayoutResult {
    std::vector<TextLine> lines;
    float lineHeight = 0;  // advance from one line's top to the next
    float width = 0;       // widest line
    float height = 0;      // lines × advance
};

// Breaks text into lines at the given size. Lines break at '\n', and when wrapWidth > 0 also at
// spaces and on either side of CJK characters; a word wider than the line is split by characters.
class TextLayout {
public:
    static TextLayoutResult Layout(std::string_view text, int fontSize, int style, float wrapWidth,
                                   float lineSpacing);
    // Removes the markup tags b, i, color, size and material; other text stays as written.
    static std::string StripRichText(std::string_view text);
};

}  // namespace engine
