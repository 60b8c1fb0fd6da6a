#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Sprite;

// One corner of a triangle, in window pixels (origin at the top-left, y down).
struct DrawVertex {
    float x = 0, y = 0;
    float u = 0, v = 0;  // 0..1 over the sprite or the text block
    uint8_t r = 255, g = 255, b = 255, a = 255;
};

enum class DrawTexture : uint8_t { None, Sprite, Text };

// Lines of text the backend rasterises into one white texture; vertex colours tint it.
struct TextBlock {
    std::string text;  // lines joined by '\n'
    int pixelSize = 14;
    int style = 0;              // 0 normal, 1 bold, 2 italic, 3 both
    int align = 0;              // 0 left, 1 centre, 2 right
    float lineAdvance = 14;     // pixels from one line's top to the next
    int width = 1, height = 1;  // texture size in pixels
    bool operator==(const TextBlock&) const = default;
};

struct ClipRect {
    bool enabled = false;
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const ClipRect&) const = default;
};

struct DrawCommand {
    DrawTexture texture = DrawTexture::None;
    const Sprite* sprite = nullptr;
    uint32_t textIndex = 0;
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;  // a triangle list
    ClipRect clip;
};

// What a frame draws, bottom first, independent of the backend. Valid until the scene changes.
class DrawList {
public:
    void Clear(int screenWidth, int screenHeight);
    int ScreenWidth() const { return _screenWidth; }
    // What the frame is cleared to (the main camera's background).
    Color clearColor{0.149f, 0.204f, 0.275f, 1};
    int ScreenHeight() const { return _screenHeight; }

    // Starts a command; push its vertices with Push, in threes.
    void Begin(DrawTexture texture, const Sprite* sprite, uint32_t textIndex, const ClipRect& clip);
    // A point in world space of the screen (pixels, y up) becomes a window pixel.
    void Push(float worldX, float worldY, float u, float v, Color c);
    void PushWindow(float x, float y, float u, float v, Color c);
    void End();
    uint32_t AddText(TextBlock block);

    // Screen-space (y up) rectangle to window clip.
    ClipRect ClipFromWorld(float xMin, float yMin, float xMax, float yMax) const;

    const std::vector<DrawVertex>& Vertices() const { return _vertices; }
    const std::vector<DrawCommand>& Commands() const { return _commands; }
    const std::vector<TextBlock>& Texts() const { return _texts; }

private:
    std::vector<DrawVertex> _vertices;
    std::vector<DrawCommand> _commands;
    std::vector<TextBlock> _texts;
    int _screenWidth = 0, _screenHeight = 0;
    bool _open = false;
};

}  // namespace engine
