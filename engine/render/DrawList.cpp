/*
 * Collects a frame's triangles, commands and texts in flat lists. Clear comes first, because the
 * screen height it stores is what flips y. Each command then runs Begin, its pushes and End: Begin
 * notes where the vertices start, and End works out their count.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
uint8_t Channel(float v) {
    // Clamping first keeps values outside 0..1 from wrapping in the byte; 0.5 gives 127.5, which
    // rounds to 128.
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

void DrawList::Clear(int screenWidth, int screenHeight) {
    _vertices.clear();
    _commands.clear();
    _texts.clear();
    _screenWidth = screenWidth;
    _screenHeight = screenHeight;
    _open = false;
}

void DrawList::Begin(DrawTexture texture, const Sprite* sprite, uint32_t textIndex, const ClipRect& clip) {
    DrawCommand c;
    c.texture = texture;
    c.sprite = sprite;
    c.textIndex = textIndex;
    c.firstVertex = static_cast<uint32_t>(_vertices.size());
    c.clip = clip;
    _commands.push_back(c);
    _open = true;
}

void DrawList::PushWindow(float x, float y, float u, float v, Color c) {
    DrawVertex d;
    d.x = x;
    d.y = y;
    d.u = u;
    d.v = v;
    d.r = Channel(c.r);
    d.g = Channel(c.g);
    d.b = Channel(c.b);
    d.a = Channel(c.a);
    _vertices.push_back(d);
}

void DrawList::Push(float worldX, float worldY, float u, float v, Color c) {
    PushWindow(worldX, static_cast<float>(_screenHeight) - worldY, u, v, c);
}

void DrawList::End() {
    if (!_open) return;
    _open = false;
    DrawCommand& c = _commands.back();
    c.vertexCount = static_cast<uint32_t>(_vertices.size()) - c.firstVertex;
    // Drops an unfinished last triangle, so 8 vertices become 6. The resize then removes the spare
    // ones, and the next command starts right after this one.
    c.vertexCount -= c.vertexCount % 3;
    _vertices.resize(c.firstVertex + c.vertexCount);
    if (c.vertexCount == 0) _commands.pop_back();
}

uint32_t DrawList::AddText(TextBlock block) {
    _texts.push_back(std::move(block));
    return static_cast<uint32_t>(_texts.size() - 1);
}

ClipRect DrawList::ClipFromWorld(float xMin, float yMin, float xMax, float yMax) const {
    ClipRect c;
    c.enabled = true;
    c.x = static_cast<int>(std::floor(xMin));
    // Flipping y makes yMax the top edge. Floor and ceil widen the clip to whole pixels: with a
    // height of 750, y from 100.5 to 200.5 gives a top of 549 and a bottom of 650, so h is 101.
    // Reversed edges end up with size 0, not a negative one.
    c.y = static_cast<int>(std::floor(static_cast<float>(_screenHeight) - yMax));
    c.w = std::max(0, static_cast<int>(std::ceil(xMax)) - c.x);
    c.h = std::max(0, static_cast<int>(std::ceil(static_cast<float>(_screenHeight) - yMin)) - c.y);
    return c;
}

}  // namespace engine
