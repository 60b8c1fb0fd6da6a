#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

struct ClipRect;
struct DrawVertex;
struct Sprite;
struct TextBlock;

// Draws a list with an SDL renderer. Sprites are rasterised from their SVG on first use and
// packed into shared atlas pages, so neighbouring draws of one sheet become one call; text blocks
// are rendered once and kept while they are in use.
class SdlRenderBackend final : public IRenderBackend {
public:
    explicit SdlRenderBackend(SDL_Renderer* renderer);
    ~SdlRenderBackend() override;
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    void Draw(const DrawList& list) override;

    int PageCount() const { return static_cast<int>(_pages.size()); }
    int CachedTextCount() const { return static_cast<int>(_texts.size()); }
    int DrawCallsLastFrame() const { return _drawCalls; }

private:
    struct Region {
        SDL_Texture* texture = nullptr;
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
        int textureWidth = 1, textureHeight = 1;
    };
    struct Page {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        int shelfX = 0, shelfY = 0, shelfHeight = 0;
    };
    struct TextEntry {
        SDL_Texture* texture = nullptr;
        uint64_t lastUsed = 0;
    };
    Region SpriteRegion(const Sprite& s);
    Region TextRegion(const TextBlock& b);
    Region White();
    template <class Flush>
    bool DrawRectangle(const DrawVertex* v, const Region& r, bool flat, const ClipRect& clip, Flush& flush);
    bool Pack(int w, int h, Region& out, const void* pixels, int pitch);
    void WarnOnce(const std::string& what);

    SDL_Renderer* _renderer;
    std::vector<Page> _pages;
    std::map<std::string, Region> _sprites;  // an empty texture marks a sprite that failed to load
    std::map<std::string, TextEntry> _texts;
    std::set<std::string> _told;
    Region _white;
    bool _hasWhite = false;
    uint64_t _frame = 0;
    int _drawCalls = 0;
    int _pageSize = 2048;
};

}  // namespace engine
