/*
 * Lays out a string for its rectangle and hands the result to the renderer as one textured quad.
 * Layout and ResolvedFontSize first call Recompute, which works again only when a key of the
 * layout's inputs has changed. Populate takes that layout in canvas units, scales it to whole
 * pixels and positions the block by alignment. The preferred sizes are measured separately and
 * leave the cached layout alone.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/text/Bidi.h"
#include "engine/text/Utf8.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Text::SetText(std::string_view text) {
    _text = Utf8::Sanitize(text);
}

std::string Text::Visible() const {
    return supportRichText ? TextLayout::StripRichText(_text) : _text;
}

Text::Key Text::CurrentKey() const {
    Rect r = GetRectTransform() ? GetRectTransform()->GetRect() : Rect{};
    // Whatever affects line breaks or size belongs in this key, or a change to it would leave a
    // stale layout. Alignment and colour are absent because only Populate uses them.
    return {_text,
            fontSize,
            static_cast<int>(fontStyle),
            resizeTextMinSize,
            resizeTextMaxSize,
            r.width,
            r.height,
            lineSpacing,
            horizontalOverflow == HorizontalWrapMode::Wrap,
            verticalOverflow == VerticalWrapMode::Truncate,
            resizeTextForBestFit,
            supportRichText};
}

void Text::Recompute() {
    Key k = CurrentKey();
    if (_valid && k == _key) return;
    _key = k;
    _valid = true;
    std::string visible = Visible();
    int style = k.style;
    // Zero means no wrapping, so an empty rectangle wraps at 1 instead.
    float wrap = k.wrap ? std::max(k.width, 1.0f) : 0;
    auto fits = [&](const TextLayoutResult& l) {
        if (l.height > k.height + 0.01f) return false;
        for (auto& line : l.lines)
            if (line.width > k.width + 0.01f) return false;
        return true;
    };
    int size = std::max(1, fontSize);
    if (resizeTextForBestFit) {
        // Swapped bounds collapse to the smaller one: a minimum of 40 with a maximum of 10
        // searches only size 10.
        int lo = std::max(1, std::min(resizeTextMinSize, resizeTextMaxSize));
        int hi = std::max(lo, resizeTextMaxSize);
        // Largest size that fits; the smallest when none does.
        int best = lo;
        while (lo <= hi) {
            // Halving relies on larger sizes fitting no better than smaller ones. From 10 to 40 it
            // tries 25, then 33 if that fits or 17 if not.
            int mid = (lo + hi) / 2;
            if (fits(TextLayout::Layout(visible, mid, style, wrap, lineSpacing))) {
                best = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        size = best;
    }
    _resolvedSize = size;
    _layout = TextLayout::Layout(visible, size, style, wrap, lineSpacing);
    if (k.truncate && _layout.lineHeight > 0) {
        // Lines that start below the rectangle are dropped.
        size_t keep = 0;
        while (keep < _layout.lines.size() &&
               static_cast<float>(keep) * _layout.lineHeight < k.height - 0.01f)
            ++keep;
        _layout.lines.resize(keep);
        // The dropped lines may have been the widest, so the width is measured again.
        _layout.width = 0;
        for (auto& l : _layout.lines) _layout.width = std::max(_layout.width, l.width);
        _layout.height = _layout.lineHeight * static_cast<float>(keep);
    }
}

int Text::ResolvedFontSize() {
    Recompute();
    return _resolvedSize;
}

const TextLayoutResult& Text::Layout() {
    Recompute();
    return _layout;
}

float Text::PreferredWidth() {
    // Uses fontSize even with best fit on, so the wanted size does not depend on the fitted one.
    return TextLayout::Layout(Visible(), std::max(1, fontSize), static_cast<int>(fontStyle), 0, lineSpacing)
        .width;
}

float Text::PreferredHeight() {
    Rect r = GetRectTransform() ? GetRectTransform()->GetRect() : Rect{};
    float wrap = horizontalOverflow == HorizontalWrapMode::Wrap ? std::max(r.width, 1.0f) : 0;
    return TextLayout::Layout(Visible(), std::max(1, fontSize), static_cast<int>(fontStyle), wrap,
                              lineSpacing)
        .height;
}

void Text::Populate(std::vector<UIVertex>& mesh, GraphicTexture& texture, float canvasScale) {
    const TextLayoutResult& l = Layout();
    // Also guards the reading of the first line below.
    if (l.lines.empty() || l.width <= 0) return;
    RectTransform* rt = GetRectTransform();
    Rect r = rt->GetRect();
    int pixelSize = std::max(1, static_cast<int>(std::lround(_resolvedSize * canvasScale)));
    // The real ratio after rounding, not canvasScale: size 14 at scale 1.25 becomes 18 pixels, a
    // ratio of about 1.286.
    float px = static_cast<float>(pixelSize) / static_cast<float>(_resolvedSize);
    TextBlock b;
    // The lines are joined with explicit breaks, so the drawn text keeps the breaks found by the
    // layout.
    for (size_t i = 0; i < l.lines.size(); ++i) {
        if (i) b.text.push_back('\n');
        b.text += l.lines[i].text;
    }
    // The anchors are listed in rows of three: MiddleRight is 5, giving column 2 and row 1.
    int col = static_cast<int>(alignment) % 3;
    // Right-to-left text starts at the right: a left-aligned one is drawn right-aligned.
    if (col != 1 && Bidi::IsRightToLeft(Utf8::Decode(l.lines[0].text))) col = 2 - col;
    int row = static_cast<int>(alignment) / 3;
    b.pixelSize = pixelSize;
    b.style = static_cast<int>(fontStyle);
    b.align = col;
    b.lineAdvance = l.lineHeight * px;
    b.width = std::max(1, static_cast<int>(std::ceil(l.width * px)) + 2);
    b.height = std::max(1, static_cast<int>(std::ceil(l.height * px)));
    // Converted back from whole pixels, so the quad has the size of the text block rather than of
    // the unrounded layout.
    float w = static_cast<float>(b.width) / px, h = static_cast<float>(b.height) / px;
    float x = col == 0 ? r.x : col == 1 ? r.Center().x - w / 2 : r.XMax() - w;
    float top = row == 0 ? r.YMax() : row == 1 ? r.Center().y + h / 2 : r.y + h;
    texture.kind = DrawTexture::Text;
    texture.text = std::move(b);
    AddQuad(mesh, {x, top - h}, {x + w, top}, {0, 0}, {1, 1}, color);
}

}  // namespace engine
