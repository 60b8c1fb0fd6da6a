#pragma once
#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextMaterial.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// A UTF-8 text in its rectangle: wrapped, aligned and optionally shrunk to fit. Simple markup
// tags (b, i, color, size) are removed when rich text is on; the whole text takes one style.
class Text : public Graphic {
public:
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    bool supportRichText = true;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    // Its own style material; none means the font's default.
    std::shared_ptr<TextMaterial> fontSharedMaterial;

    const std::string& GetText() const { return _text; }
    // Malformed UTF-8 is repaired (U+FFFD) so it never reaches the font renderer.
    void SetText(std::string_view text);

    // The size actually drawn: fontSize, or the best fit within its bounds.
    int ResolvedFontSize();
    // The lines as drawn in the current rectangle.
    const TextLayoutResult& Layout();
    // Size the text wants at fontSize: unwrapped width; height wrapped at the current width.
    float PreferredWidth() override;
    float PreferredHeight() override;

    void Populate(std::vector<UIVertex>& mesh, GraphicTexture& texture, float canvasScale) override;

private:
    struct Key {
        std::string text;
        int fontSize, style, min, max;
        float width, height, lineSpacing;
        bool wrap, truncate, bestFit, rich;
        bool operator==(const Key&) const = default;
    };
    Key CurrentKey() const;
    std::string Visible() const;
    void Recompute();

    std::string _text;
    Key _key{};
    bool _valid = false;
    int _resolvedSize = 14;
    TextLayoutResult _layout;
};

}  // namespace engine
