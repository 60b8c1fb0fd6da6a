/*
 * Draws a DrawList through an SDL renderer. Draw resolves each command to a texture region:
 * sprites are loaded once and packed into shared pages, texts are rendered to textures of their
 * own, and plain shapes sample a small white patch. Upright single-colour rectangles go straight
 * to the blitter, and other triangles are batched for as long as texture and clip stay the same.
 * Commands are painted in list order, so pending triangles have to be flushed before anything is
 * drawn outside the batch.
 */
#include "engine/render/SdlRenderBackend.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <set>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/SdlImageLibrary.h"
#include "engine/resources/Sprite.h"

namespace engine {
namespace {
// Empty pixels on each side of a packed picture, so that linear filtering at its edge does not
// pick up a neighbour.
constexpr int Pad = 1;

// The suffix must be given in lower case, since only the string's characters are lowered: "A.SVG"
// matches ".svg".
bool EndsWith(const std::string& s, const char* suffix) {
    size_t n = std::strlen(suffix);
    if (s.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != suffix[i]) return false;
    return true;
}

}  // namespace

// Each missing picture is reported once, not every frame.
void SdlRenderBackend::WarnOnce(const std::string& what) {
    if (_told.insert(what).second) Log::Warning(what);
}

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer) : _renderer(renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        // A reported maximum of 0 means that the renderer states no limit, so the page size is
        // left alone.
        if (info.max_texture_width > 0) _pageSize = std::min(_pageSize, info.max_texture_width);
        if (info.max_texture_height > 0) _pageSize = std::min(_pageSize, info.max_texture_height);
    }
}

SdlRenderBackend::~SdlRenderBackend() {
    // Many sprites can share one page texture. Collecting the pages first lets the loop destroy
    // only the textures of oversized sprites, and each page is then destroyed once.
    std::set<SDL_Texture*> own;
    for (auto& p : _pages) own.insert(p.texture);
    for (auto& [k, r] : _sprites)
        if (r.texture && !own.count(r.texture)) SDL_DestroyTexture(r.texture);
    for (auto& p : _pages) SDL_DestroyTexture(p.texture);
    for (auto& [k, t] : _texts) SDL_DestroyTexture(t.texture);
}

// Pages fill in shelves, left to right and then downward. A 100x50 picture needs 102x52 with its
// padding; the next one starts 102 pixels further right, or on a new shelf below the tallest
// picture of the current one. Returns false, with out unchanged, when no texture could be created.
bool SdlRenderBackend::Pack(int w, int h, Region& out, const void* pixels, int pitch) {
    int need_w = w + 2 * Pad, need_h = h + 2 * Pad;
    if (need_w > _pageSize || need_h > _pageSize) {
        // Too big to share a page: a texture of its own.
        SDL_Texture* t =
            SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!t) return false;
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        SDL_UpdateTexture(t, nullptr, pixels, pitch);
        out = {t, 0, 0, 1, 1, w, h};
        return true;
    }
    Page* page = nullptr;
    for (auto& p : _pages) {
        // The position is tried on copies, so a page that turns out to be too full keeps its own
        // shelf.
        int x = p.shelfX, y = p.shelfY, sh = p.shelfHeight;
        if (x + need_w > p.width) x = 0, y += sh, sh = 0;
        if (y + need_h <= p.height) {
            p.shelfX = x, p.shelfY = y, p.shelfHeight = sh;
            page = &p;
            break;
        }
    }
    if (!page) {
        Page p;
        p.width = p.height = _pageSize;
        p.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, p.width,
                                      p.height);
        if (!p.texture) return false;
        SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeLinear);
        // A new static texture has undefined contents, so it is cleared to make the padding
        // transparent.
        std::vector<uint32_t> clear(static_cast<size_t>(p.width) * static_cast<size_t>(p.height), 0);
        SDL_UpdateTexture(p.texture, nullptr, clear.data(), p.width * 4);
        _pages.push_back(p);
        // Taken after push_back, which may move the pages in memory.
        page = &_pages.back();
    }
    SDL_Rect dst{page->shelfX + Pad, page->shelfY + Pad, w, h};
    SDL_UpdateTexture(page->texture, &dst, pixels, pitch);
    page->shelfX += need_w;
    page->shelfHeight = std::max(page->shelfHeight, need_h);
    float pw = static_cast<float>(page->width), ph = static_cast<float>(page->height);
    out = {page->texture,
           static_cast<float>(dst.x) / pw,
           static_cast<float>(dst.y) / ph,
           static_cast<float>(dst.x + w) / pw,
           static_cast<float>(dst.y + h) / ph,
           page->width,
           page->height};
    return true;
}

SdlRenderBackend::Region SdlRenderBackend::White() {
    if (_hasWhite) return _white;
    // Set before packing, so a failure is not retried for every plain shape.
    _hasWhite = true;
    std::vector<uint32_t> px(16, 0xFFFFFFFFu);
    Region r;
    if (Pack(4, 4, r, px.data(), 16)) {
        // Sample the middle only, away from the padding.
        float du = (r.u1 - r.u0) / 2, dv = (r.v1 - r.v0) / 2;
        // Both corners are the same point, so any texture coordinate lands on the white centre.
        _white = {r.texture, r.u0 + du, r.v0 + dv, r.u0 + du, r.v0 + dv, r.textureWidth, r.textureHeight};
    }
    return _white;
}

// The size is part of the key because an SVG is rasterised at the sprite's size, and each size
// needs its own picture.
SdlRenderBackend::Region SdlRenderBackend::SpriteRegion(const Sprite& s) {
    std::string key = s.sheet + "/" + s.file + "@" + std::to_string(s.width) + "x" + std::to_string(s.height);
    if (auto it = _sprites.find(key); it != _sprites.end()) return it->second;
    // The empty slot is stored before loading. A failed load therefore stays cached as a region
    // without a texture, which Draw skips, and the file is not opened again every frame.
    Region& slot = _sprites[key];
    std::string path = Application::AssetsDir() + "/sprites/" + s.file;
    const SdlImageLibrary* img = SdlImageLibrary::Get();
    if (!img) return slot;
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) {
        WarnOnce("[Sprite] " + s.name + ": no picture at " + path);
        return slot;
    }
    SDL_Surface* loaded = EndsWith(s.file, ".svg") && s.width > 0 && s.height > 0
                              ? img->LoadSizedSVG_RW(rw, s.width, s.height)
                              : img->Load_RW(rw, 0);
    // Neither loader takes ownership of the stream: Load_RW is passed 0 for freesrc, so it is
    // closed here for both.
    SDL_RWclose(rw);
    if (!loaded) {
        WarnOnce("[Sprite] " + s.name + ": could not read " + path + ": " + SDL_GetError());
        return slot;
    }
    // Pack uploads raw pixels, so they must be in the same format as its textures.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) return slot;
    Region r;
    if (Pack(argb->w, argb->h, r, argb->pixels, argb->pitch)) slot = r;
    SDL_FreeSurface(argb);
    return slot;
}

// Renders a block line by line into one surface and caches the texture. The text comes last in the
// key, after the numeric fields, so a "|" inside it cannot be confused with a separator. Failures
// are not cached, so the next frame tries again.
SdlRenderBackend::Region SdlRenderBackend::TextRegion(const TextBlock& b) {
    std::string key = std::to_string(b.pixelSize) + "|" + std::to_string(b.style) + "|" +
                      std::to_string(b.align) + "|" + std::to_string(b.lineAdvance) + "|" +
                      std::to_string(b.width) + "x" + std::to_string(b.height) + "|" + b.text;
    if (auto it = _texts.find(key); it != _texts.end()) {
        // Refreshing the frame number here is what keeps a text from being released at the end of
        // Draw.
        it->second.lastUsed = _frame;
        return {it->second.texture, 0, 0, 1, 1, b.width, b.height};
    }
    TTF_Font* mainFont = FontLibrary::Get(b.pixelSize, b.style);
    if (!mainFont) {
        WarnOnce("[Font] No font to draw texts with");
        return {};
    }
    SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, b.width, b.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!block) return {};
    SDL_FillRect(block, nullptr, 0);
    // Every face sits on the main face's baseline.
    const int baseline = TTF_FontAscent(mainFont);
    size_t start = 0;
    int line = 0;
    // The comparison includes the end, so "a\n" gives two lines, the second one empty.
    while (start <= b.text.size()) {
        size_t end = b.text.find('\n', start);
        if (end == std::string::npos) end = b.text.size();
        std::string text = b.text.substr(start, end - start);
        std::vector<std::pair<SDL_Surface*, int>> pieces;  // surface, its top against the line's
        int lineWidth = 0;
        for (const FontRun& run : FontLibrary::Runs(text)) {
            TTF_Font* font = FontLibrary::Get(run.face, b.pixelSize, b.style);
            if (!font || run.text.empty()) continue;
            FontLibrary::PrepareForRun(font, run);
            // Glyphs are rendered in white and take their colour from the vertices when drawn, so
            // one texture serves every colour of the same text.
            if (SDL_Surface* s =
                    TTF_RenderUTF8_Blended(font, run.text.c_str(), SDL_Color{255, 255, 255, 255})) {
                // With a main ascent of 20, a face with ascent 18 starts 2 pixels lower and one
                // with ascent 24 starts 4 pixels higher, which puts both on the same baseline.
                pieces.emplace_back(s, baseline - TTF_FontAscent(font));
                lineWidth += s->w;
            }
        }
        // For a block 200 wide and a line of 120, align 0 gives x = 0, 1 gives 40 and other values
        // give 80.
        int x = b.align == 0 ? 0 : b.align == 1 ? (b.width - lineWidth) / 2 : b.width - lineWidth;
        // Rounded from the full product so that errors do not add up: an advance of 19.2 puts the
        // lines at 0, 19, 38 and 58.
        const int top = static_cast<int>(std::lround(line * b.lineAdvance));
        for (auto& [s, dy] : pieces) {
            SDL_Rect dst{x, top + dy, s->w, s->h};
            // Copies colour and alpha unchanged. Blending onto the transparent block would darken
            // the soft glyph edges, which are blended again when the texture is drawn.
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
            SDL_BlitSurface(s, nullptr, block, &dst);
            x += s->w;
            SDL_FreeSurface(s);
        }
        ++line;
        start = end + 1;
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(_renderer, block);
    SDL_FreeSurface(block);
    if (!t) return {};
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    _texts[key] = {t, _frame};
    return {t, 0, 0, 1, 1, b.width, b.height};
}

// An upright rectangle of one colour (what most images and texts are) goes through the
// renderer's blitter, far faster than triangles on the software renderer.
template <class Flush>
bool SdlRenderBackend::DrawRectangle(const DrawVertex* v, const Region& r, bool flat, const ClipRect& clip,
                                     Flush& flush) {
    // Expects two triangles in the order bl, tl, tr and bl, tr, br. True means that the command is
    // dealt with, even if nothing was visible; false sends it to the triangle batch.
    const DrawVertex &bl = v[0], &tl = v[1], &tr = v[2], &br = v[5];
    if (!(v[3].x == bl.x && v[3].y == bl.y && v[4].x == tr.x && v[4].y == tr.y)) return false;
    if (bl.x != tl.x || tl.y != tr.y || tr.x != br.x || br.y != bl.y) return false;
    for (int i = 1; i < 6; ++i)
        if (v[i].r != bl.r || v[i].g != bl.g || v[i].b != bl.b || v[i].a != bl.a) return false;
    // Tested before the flush, so an invisible rectangle does not break up the batch.
    if (bl.a == 0) return true;
    // Triangles collected earlier lie underneath and must be drawn first. The flush also sets its
    // own clip, so this rectangle's clip has to be set after it.
    flush();
    if (clip.enabled) {
        SDL_Rect cr{clip.x, clip.y, clip.w, clip.h};
        SDL_RenderSetClipRect(_renderer, &cr);
    } else {
        SDL_RenderSetClipRect(_renderer, nullptr);
    }
    float x0 = std::min(bl.x, tr.x), x1 = std::max(bl.x, tr.x);
    float y0 = std::min(bl.y, tr.y), y1 = std::max(bl.y, tr.y);
    SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
    ++_drawCalls;
    if (flat) {
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(_renderer, bl.r, bl.g, bl.b, bl.a);
        SDL_RenderFillRectF(_renderer, &dst);
        return true;
    }
    // uv of the left/right and top/bottom edges, in texture pixels.
    auto px = [&](float u, float vv) {
        // For a picture 100 wide packed at pixel 1 of a page, u = 0 gives 1 and u = 1 gives 101.
        return SDL_FPoint{(r.u0 + u * (r.u1 - r.u0)) * static_cast<float>(r.textureWidth),
                          (r.v0 + vv * (r.v1 - r.v0)) * static_cast<float>(r.textureHeight)};
    };
    SDL_FPoint a = px(bl.u, tl.v), b = px(tr.u, bl.v);
    int flip = SDL_FLIP_NONE;
    // The source rectangle has no direction, so mirroring becomes a flip. It is needed when
    // texture and screen run opposite ways; if both are reversed, they cancel out.
    if ((a.x > b.x) != (bl.x > tr.x)) flip |= SDL_FLIP_HORIZONTAL;
    if ((a.y > b.y) != (tl.y > bl.y)) flip |= SDL_FLIP_VERTICAL;
    SDL_Rect src{static_cast<int>(std::lround(std::min(a.x, b.x))),
                 static_cast<int>(std::lround(std::min(a.y, b.y))),
                 static_cast<int>(std::lround(std::abs(b.x - a.x))),
                 static_cast<int>(std::lround(std::abs(b.y - a.y)))};
    if (src.w <= 0 || src.h <= 0) return true;
    SDL_SetTextureColorMod(r.texture, bl.r, bl.g, bl.b);
    SDL_SetTextureAlphaMod(r.texture, bl.a);
    SDL_RenderCopyExF(_renderer, r.texture, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    // Colour and alpha modulation belong to the texture, which other sprites on the page share, so
    // they are set back to neutral.
    SDL_SetTextureColorMod(r.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(r.texture, 255);
    return true;
}

void SdlRenderBackend::Draw(const DrawList& list) {
    ++_frame;
    _drawCalls = 0;
    // Out-of-range channels are clamped before scaling, and 0.5 becomes 128.
    auto ch = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, ch(list.clearColor.r), ch(list.clearColor.g), ch(list.clearColor.b),
                           255);
    SDL_RenderClear(_renderer);

    // Static, so the memory of the vertex buffer is reused from frame to frame.
    static std::vector<SDL_Vertex> batch;
    batch.clear();
    SDL_Texture* batchTexture = nullptr;
    ClipRect batchClip;
    auto flush = [&] {
        if (batch.empty()) return;
        if (batchClip.enabled) {
            SDL_Rect r{batchClip.x, batchClip.y, batchClip.w, batchClip.h};
            SDL_RenderSetClipRect(_renderer, &r);
        } else {
            SDL_RenderSetClipRect(_renderer, nullptr);
        }
        SDL_RenderGeometry(_renderer, batchTexture, batch.data(), static_cast<int>(batch.size()), nullptr, 0);
        ++_drawCalls;
        batch.clear();
    };
    const auto& verts = list.Vertices();
    for (const DrawCommand& c : list.Commands()) {
        Region r;
        bool flat = false;
        if (c.texture == DrawTexture::Sprite && c.sprite)
            r = SpriteRegion(*c.sprite);
        else if (c.texture == DrawTexture::Text && c.textIndex < list.Texts().size())
            r = TextRegion(list.Texts()[c.textIndex]);
        else
            r = White(), flat = true;
        // A picture or text that could not be made is left out, whereas a command without a sprite
        // or with an invalid text index has already fallen back to the white patch.
        if (!r.texture) continue;
        if (c.vertexCount == 6 && DrawRectangle(verts.data() + c.firstVertex, r, flat, c.clip, flush))
            continue;
        // Different sprites on the same page have the same texture here and therefore stay in one
        // batch.
        if (r.texture != batchTexture || !(c.clip == batchClip)) {
            flush();
            batchTexture = r.texture;
            batchClip = c.clip;
        }
        for (uint32_t i = c.firstVertex; i < c.firstVertex + c.vertexCount; ++i) {
            const DrawVertex& v = verts[i];
            SDL_Vertex s;
            s.position = {v.x, v.y};
            s.color = {v.r, v.g, v.b, v.a};
            // Sprite and text coordinates run from 0 to 1 within the region and are mapped to its
            // part of the texture; plain shapes ignore theirs.
            s.tex_coord = flat ? SDL_FPoint{r.u0, r.v0}
                               : SDL_FPoint{r.u0 + v.u * (r.u1 - r.u0), r.v0 + v.v * (r.v1 - r.v0)};
            batch.push_back(s);
        }
    }
    flush();
    SDL_RenderSetClipRect(_renderer, nullptr);
    // Texts not drawn for a while give their textures back.
    if (_frame % 60 == 0) {
        for (auto it = _texts.begin(); it != _texts.end();) {
            // A text last drawn in frame 100 is 260 frames old at the check in frame 360 and
            // stays; in frame 420 it is 320 frames old and is released.
            if (_frame - it->second.lastUsed > 300) {
                SDL_DestroyTexture(it->second.texture);
                it = _texts.erase(it);
            } else {
                ++it;
            }
        }
    }
}

}  // namespace engine
